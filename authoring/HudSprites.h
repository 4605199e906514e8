#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "framework/core/CandyObjectType.h"

namespace Engine {
class Sprite;
}

// The HUD's and settings overlay's icons, drawn in code like UiSprites:
// white shapes with soft edges on a square texture, tinted by their Image.
// The switch icons come with a slash for their off picture.
class HudSprites {
public:
    // The skill icons' own colours (they are not tinted).
    struct IconColors {
        glm::vec3 body;
        glm::vec3 trim;   // the bomb's fuse; the rocket's nose and fins
        glm::vec3 flame;  // the bomb's spark; the rocket's exhaust
    };

    // A task's picture in greys, tinted by the task's colour. A standard
    // candy shows its emblem: its silhouette on the board, outlined; the
    // special tasks a gift box, a crate, a balloon and a plate. Null for a
    // kind that is never a task.
    static std::shared_ptr<Engine::Sprite> TaskPicture(CandyObjectType kind, int pixels);
    // The skill bar's icons, in their own colours.
    static std::shared_ptr<Engine::Sprite> Bomb(int pixels, const IconColors& colors);
    static std::shared_ptr<Engine::Sprite> Rocket(int pixels, const IconColors& colors);
    // A five-pointed star, for confetti.
    static std::shared_ptr<Engine::Sprite> Star(int pixels);

    static std::shared_ptr<Engine::Sprite> Tick(int pixels);
    static std::shared_ptr<Engine::Sprite> Cross(int pixels);
    static std::shared_ptr<Engine::Sprite> Speaker(int pixels, bool slashed);
    static std::shared_ptr<Engine::Sprite> Note(int pixels, bool slashed);
    // A phone between two pairs of shake marks.
    static std::shared_ptr<Engine::Sprite> Vibration(int pixels, bool slashed);
    // A light bulb, for the hints switch.
    static std::shared_ptr<Engine::Sprite> Bulb(int pixels, bool slashed);
    // A globe, for the language setting.
    static std::shared_ptr<Engine::Sprite> Globe(int pixels);
};
