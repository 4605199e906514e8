#pragma once
#include "framework/core/PoolID.h"

// What a rocket shoots: the pooled bullet, how fast it flies and how far,
// both in node distances so a bullet crosses a board in the same time at
// every spacing.
struct BulletData {
    PoolID BulletID = PoolID::RocketBullet;
    // Node distances per second.
    float Speed = 10.0f;
    // The distance flown, in node distances; at least the longest board side
    // reaches the far edge from any node.
    float TargetPositionMultiplier = 100.0f;
};
