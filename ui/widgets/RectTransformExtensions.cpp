/*
 * Rewrites one component of the minimum or maximum offset and passes the other back as read, so
 * different edges can be set in any order.
 */
#include "ui/widgets/RectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

void RectTransformExtensions::SetLeft(Engine::UI::RectTransform& rt, float left) {
    rt.SetOffsetMin({left, rt.offsetMin().y});
}

void RectTransformExtensions::SetRight(Engine::UI::RectTransform& rt, float right) {
    // A right inset of 20 is stored as -20.
    rt.SetOffsetMax({-right, rt.offsetMax().y});
}

void RectTransformExtensions::SetTop(Engine::UI::RectTransform& rt, float top) {
    rt.SetOffsetMax({rt.offsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(Engine::UI::RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.offsetMin().x, bottom});
}
