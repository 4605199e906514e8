#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

// Small steps for laying out interface objects in code, shared by the HUD
// interface builders (menu canvas, skill bar, tutorial overlay, win reward).
class UiBuild {
public:
    // An element at a point anchor of parent, its pivot `pivot`, `position`
    // from the anchor.
    static Engine::UI::RectTransform& Pinned(const std::string& name, Engine::GameObject& parent,
                                             const glm::vec2& anchor, const glm::vec2& pivot,
                                             const glm::vec2& position, const glm::vec2& size);
    // An element at a point anchor of parent, centred on its pivot.
    static Engine::UI::RectTransform& Element(const std::string& name, Engine::GameObject& parent,
                                              const glm::vec2& anchor, const glm::vec2& position,
                                              const glm::vec2& size);
    // Covers the parent, less an inset on every side.
    static Engine::UI::RectTransform& Stretched(const std::string& name, Engine::GameObject& parent,
                                                float inset = 0.0f);
    static Engine::UI::Image& Picture(Engine::UI::RectTransform& rect, std::shared_ptr<Engine::Sprite> sprite,
                                      const glm::vec4& color, bool raycastTarget = false);
    // Centred, never a ray-cast target; bold unless told otherwise.
    static Engine::UI::Text& Label(Engine::UI::RectTransform& rect, const std::string& text, float size,
                                   const glm::vec4& color, bool bold = true);
    // A Label showing the message `key` in the player's language, shrunk to
    // fit its rectangle when a language's words are longer (down to
    // kSmallestFit of its size).
    static Engine::UI::Text& MessageLabel(Engine::UI::RectTransform& rect, const std::string& key, float size,
                                          const glm::vec4& color, bool bold = true);
    static constexpr float kSmallestFit = 0.5f;
    // Room kept between a label and the edge of the pill or ribbon it sits on.
    static constexpr float kPillInset = 24.0f;
};
