/*
 * Sets up the particle emitters of the win reward and wires them to one controller on their common
 * root. Build creates the controller first, because each coin emitter's listener needs it, then
 * stores the confetti and the coin emitters in it. Money flows back the other way: a finished coin
 * particle calls the controller.
 */
#include "authoring/WinRewardBuilder.h"

#include <string>

#include "authoring/HudSprites.h"
#include "authoring/UiBuild.h"
#include "authoring/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"
#include "rules/WinRewardedController.h"

namespace {

using Engine::GameObject;
using Engine::UI::UiParticleEmitter;

constexpr std::uint64_t kConfettiSeed = 7;
// Base of a run of seeds: emitter i uses 31 + i, so the default eight take 31 to 38 and their
// bursts differ from one another.
constexpr std::uint64_t kCoinSeed = 31;
const glm::vec4 kCoin{0.99f, 0.80f, 0.22f, 1.0f};
const glm::vec4 kCoinRim{0.85f, 0.58f, 0.10f, 1.0f};
const glm::vec4 kConfetti{1.0f, 0.90f, 0.50f, 1.0f};

UiParticleEmitter& Confetti(GameObject& root) {
    GameObject& object = UiBuild::Element("Confetti", root, {0.5f, 0.75f}, {0.0f, 0.0f}, {10.0f, 10.0f}).gameObject();
    auto* emitter = object.AddComponent<UiParticleEmitter>();
    UiParticleEmitter::Settings settings;
    // As large as the burst, so the whole burst fits at once; raise the two together.
    settings.maxParticles = 120;
    settings.burstCount = 120;
    settings.lifetime = {1.2f, 2.0f};
    settings.speed = {500.0f, 1300.0f};
    settings.size = {18.0f, 34.0f};
    settings.seed = kConfettiSeed;
    emitter->SetSettings(settings);
    emitter->SetSprite(HudSprites::Star(48));
    emitter->SetColor(kConfetti);
    return *emitter;
}

UiParticleEmitter& Coin(GameObject& root, int index, GameObject* target, int coins,
                        WinRewardedController& controller) {
    GameObject& object =
        UiBuild::Element("Coin" + std::to_string(index), root, {0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 10.0f})
            .gameObject();
    auto* emitter = object.AddComponent<UiParticleEmitter>();
    UiParticleEmitter::Settings settings;
    settings.maxParticles = coins;
    settings.burstCount = coins;
    settings.lifetime = {0.8f, 1.0f};
    settings.speed = {200.0f, 420.0f};
    settings.size = {56.0f, 64.0f};
    // No fall, so that gravity does not pull the coins off their way to the target.
    settings.gravity = glm::vec2(0.0f);
    settings.endAlpha = 1.0f;
    settings.seed = kCoinSeed + static_cast<std::uint64_t>(index);
    emitter->SetSettings(settings);
    emitter->SetSprite(UiSprites::Coin(64, kCoin, kCoinRim));
    emitter->SetAttractor(target);
    // The listener holds the controller by reference, so the controller must outlive the emitter's
    // particles; both live under the same root. With the defaults, 8 emitters of 3 coins make 24
    // calls.
    emitter->onParticleComplete().AddListener([&controller] { controller.CoinParticleCompleted(); });
    // Hidden last, once fully set up; the confetti object, by contrast, is left active.
    object.SetActive(false);
    return *emitter;
}

}  // namespace

WinRewardedController& WinRewardBuilder::Build(GameObject& parent, GameObject* coinTarget, WinRewardEmitters emitters) {
    GameObject& root = UiBuild::Stretched("WinReward", parent).gameObject();
    auto* controller = root.AddComponent<WinRewardedController>();
    controller->ConfettiBurst = &Confetti(root);
    // A count of zero or less adds no coin emitters, and the controller's list gains nothing.
    for (int i = 0; i < emitters.coinEmitters; ++i)
        controller->CoinParticles.push_back(&Coin(root, i, coinTarget, emitters.coinsPerEmitter, *controller));
    return *controller;
}
