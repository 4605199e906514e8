#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace Engine::UI {

// A World and a portrait screen at the reference resolution (one pixel per
// canvas unit), put back to the defaults afterwards.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Screen::SetResolution(1080, 1920);
        SafeArea::Reset();
    }
    ~UiFixture() override {
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
        SafeArea::Reset();
    }

    Canvas& MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        return *canvas;
    }

    // An element at a point anchor: pivot and anchor at `anchor`, offset by
    // `position`, `size` big.
    static RectTransform& Element(const std::string& name, Component& parent, glm::vec2 anchor = {0.5f, 0.5f},
                                  glm::vec2 position = {0, 0}, glm::vec2 size = {100, 100}) {
        GameObject* object = GameObject::Create(name, &parent.transform());
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    static Image& ImageOn(RectTransform& rect, glm::vec4 color = glm::vec4(1.0f)) {
        auto* image = rect.gameObject().AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }

    World world;
};

}  // namespace Engine::UI
