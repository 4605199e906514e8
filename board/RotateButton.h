#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"
#include "engine/tween/Tween.h"
#include "framework/core/AudioID.h"
#include "rules/HapticPreset.h"

namespace Engine {
class Transform;
}

class Node;

// The player's move: a button at the centre of four nodes that moves their
// candies one step along Nodes (the candy of Nodes[k] goes to Nodes[k+1],
// the last to the first). It turns only while open and while all four nodes
// hold a candy, so a turn never moves a gap and costs no move when refused.
// It is closed (shrunk away) while one of its nodes holds a special-task
// object. A bomb or rocket on its nodes explodes 0.3 s after a turn; a
// second turn within that time replaces the pending explosion.
//
// The collider that a tap finds carries the tag "RotateButton".
class RotateButton : public Engine::Behaviour {
public:
    // Its animTween, rotateSpriteTween and openCloseTween, each holding one
    // tween at a time.
    static constexpr std::size_t kTweenHandles = 3;

    static constexpr double kSpecialCandyExplosionDelay = 0.3;

    // Hides the tutorial sprite once the player is past the first levels.
    void Awake() override;

    // Used by the layout builder.
    void AddNode(Node* newNode) { Nodes.push_back(newNode); }
    // The turn: PlayerMove, the candies move, sound and haptic, the 0.3 s
    // special candy timer, StartCountDownToCheckMatch, the punch.
    void ChangeNode();
    // Closes the button when a node holds a special-task object, else opens it.
    void ActiveCheck();
    void OpenButton();
    void CloseButton();
    // ActiveCheck when active, else CloseButton.
    void ChangeActive(bool active);
    void RotateAnim();
    // A tap that found this button closed: it shakes, so the miss shows.
    void Refuse();

    bool ButtonActive() const { return buttonActive; }
    // A tap would turn it now: open, and all four nodes hold a candy.
    bool Turnable() const { return buttonActive && AllNodesFilled(); }

    std::vector<Node*> Nodes;
    // Authored on the button template.
    AudioID clickTargetAudioID = AudioID::Put;
    HapticPreset hapticType = HapticPreset::LightImpact;
    Engine::Transform* rotateSpriteTransform = nullptr;
    Engine::Transform* allObjectParent = nullptr;

private:
    bool AllNodesFilled() const;
    void MoveCandies();
    void PlayTurnFeedback() const;
    void StartSpecialCandyTimer();
    void ExplodeSpecialCandies();

    Engine::Subscription waitDisposable;
    Engine::Tween animTween;
    Engine::Tween rotateSpriteTween;
    Engine::Tween openCloseTween;
    bool buttonActive = false;
};
