#pragma once
#include <memory>

namespace Engine {
class Sprite;
}

// The HUD's and settings overlay's icons, drawn in code like UiSprites:
// white shapes with soft edges on a square texture, tinted by their Image.
// The switch icons come with a slash for their off picture.
class HudSprites {
public:
    static std::shared_ptr<Engine::Sprite> Tick(int pixels);
    static std::shared_ptr<Engine::Sprite> Cross(int pixels);
    static std::shared_ptr<Engine::Sprite> Speaker(int pixels, bool slashed);
    static std::shared_ptr<Engine::Sprite> Note(int pixels, bool slashed);
    // A phone between two pairs of shake marks.
    static std::shared_ptr<Engine::Sprite> Vibration(int pixels, bool slashed);
};
