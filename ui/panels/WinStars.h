#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"

namespace Engine::UI {
class Image;
}

class ZuButton;

// The win panel's row of stars: all start dim when the panel appears, then
// the earned ones light up one after another, each with a punch and the
// star sound. Runs in unscaled time, like the panel's fade.
class WinStars : public Engine::Behaviour {
public:
    static constexpr double kStarInterval = 0.35;  // seconds between stars, the first after one interval

    void SetEarned(int stars) { earned = stars; }
    int Earned() const { return earned; }
    // Dims every star and starts lighting the earned ones.
    void Play();
    int Lit() const { return lit; }

    // Authored: the stars from left to right, each with its punch.
    std::vector<Engine::UI::Image*> Stars;
    std::vector<ZuButton*> Punches;
    glm::vec4 litColor{1.0f, 0.82f, 0.2f, 1.0f};
    glm::vec4 dimColor{0.0f, 0.0f, 0.0f, 0.15f};

private:
    void LightNext();

    Engine::Subscription lighting;
    int earned = 0;
    int lit = 0;
};
