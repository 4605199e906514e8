/*
 * Builds tweens that drive one property of an interface component towards a target. Each function
 * hands Tweens::To a getter, a setter, the target and the duration, then ties the tween to the
 * component with SetTarget. The lambdas hold a raw pointer to the component, so that tie is what
 * keeps them from touching it after its destruction.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Tween UiTweens::AnchorPos(RectTransform& rect, const glm::vec2& target, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->anchoredPosition(); },
                      [r](const glm::vec2& v) { r->SetAnchoredPosition(v); }, target, duration)
        .SetTarget(rect);
}

Tween UiTweens::FillAmount(Image& image, float target, float duration) {
    Image* i = &image;
    return Tweens::To([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, target, duration)
        .SetTarget(image);
}

Tween UiTweens::Fade(CanvasGroup& group, float target, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, target, duration)
        .SetTarget(group);
}

Tween UiTweens::Fade(Graphic& graphic, float target, float duration) {
    Graphic* g = &graphic;
    return Tweens::To([g] { return g->color().a; },
                      [g](float v) {
                          // The colour is read afresh at each step and only its alpha replaced, so
                          // a change made elsewhere to red, green or blue meanwhile is kept.
                          glm::vec4 c = g->color();
                          c.a = v;
                          g->SetColor(c);
                      },
                      target, duration)
        .SetTarget(graphic);
}

Tween UiTweens::Color(Graphic& graphic, const glm::vec4& target, float duration) {
    Graphic* g = &graphic;
    return Tweens::To([g] { return g->color(); }, [g](const glm::vec4& v) { g->SetColor(v); }, target, duration)
        .SetTarget(graphic);
}

}  // namespace Engine::UI

