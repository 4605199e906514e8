#pragma once

namespace Engine {
class GameObject;
}

class WinRewardedController;

struct WinRewardEmitters {
    int coinEmitters = 8;
    int coinsPerEmitter = 3;
};

// Builds the win reward sequence's emitters on the manager scene's canvas:
//
//   WinRewardBuilder::Build(*menuCanvasObject, coinCounterTarget);
//
// adds "WinReward" (a WinRewardedController, initialised once by the menu
// manager) with a full-screen burst of star confetti "Confetti" and
// `coinEmitters` coin emitters "Coin<i>" (hidden until used). Each coin emitter bursts
// `coinsPerEmitter` coins that fly into `coinTarget` (the coin counter's
// landing point; without one they fade where they are), and every coin that
// completes pays its coins through CoinParticleCompleted, so a used emitter
// pays coinsPerEmitter x SpecialCandyCoinValue.
class WinRewardBuilder {
public:
    static WinRewardedController& Build(Engine::GameObject& parent, Engine::GameObject* coinTarget,
                                        WinRewardEmitters emitters = WinRewardEmitters());
};
