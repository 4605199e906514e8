#pragma once
#include "authoring/BoardLook.h"
#include "engine/core/Template.h"

// The pooled explosion effects: one-shot particle bursts that deactivate
// themselves when done, which hands them back to the pool.
class EffectTemplates {
public:
    static Engine::Template NodeExplosionFx(const BoardLook::EffectLook& look);
    static Engine::Template BombExplosion(const BoardLook::EffectLook& look);
};
