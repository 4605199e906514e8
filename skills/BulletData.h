#pragma once
#include "framework/core/PoolID.h"

// What a rocket shoots: the pooled bullet, how fast it flies and how far.
struct BulletData {
    PoolID BulletID = PoolID::RocketBullet;
    // World units per second.
    float Speed = 10.0f;
    // The distance flown.
    float TargetPositionMultiplier = 100.0f;
};
