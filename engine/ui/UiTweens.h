#pragma once
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace Engine::UI {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of interface properties, made like every tween (engine/tween: game
// time, the default ease, settings chained on the handle). Each is tied to
// its component: once that is destroyed the tween ends silently.
class UiTweens {
public:
    static Tween AnchorPos(RectTransform& rect, const glm::vec2& target, float duration);
    static Tween FillAmount(Image& image, float target, float duration);
    // A canvas group's alpha.
    static Tween Fade(CanvasGroup& group, float target, float duration);
    // A graphic's colour alpha, or its whole colour.
    static Tween Fade(Graphic& graphic, float target, float duration);
    static Tween Color(Graphic& graphic, const glm::vec4& target, float duration);
};

}  // namespace Engine::UI
