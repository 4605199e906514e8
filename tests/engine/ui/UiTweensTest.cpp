/*
 * Runs tweens on interface elements inside a simulated world and compares the properties halfway,
 * at the end and after the target is gone. The tweens advance with the world's time and write
 * straight to the element, so the tests read the element itself and not the tween.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

class UiTweensTest : public UiFixture {
protected:
    Canvas& canvas = MakeCanvas();
};

TEST_F(UiTweensTest, TweenInterfacePropertiesToTheirTargets) {
    RectTransform& knob = Element("Knob", canvas, {0.5f, 0.5f}, {-60, 0}, {50, 50});
    Image& bar = ImageOn(Element("Bar", canvas));
    bar.SetType(Image::Type::Filled);
    bar.SetFillAmount(0.0f);
    auto* group = knob.gameObject().AddComponent<CanvasGroup>();

    UiTweens::AnchorPos(knob, {60, 0}, 0.4f).SetEase(Ease::Linear);
    UiTweens::FillAmount(bar, 1.0f, 0.4f).SetEase(Ease::Linear);
    UiTweens::Fade(*group, 0.0f, 0.4f).SetEase(Ease::Linear);
    // This runs on the same image as the fill tween, and neither may stop the other.
    UiTweens::Color(bar, {1, 0, 0, 1}, 0.4f).SetEase(Ease::Linear);
    // Half of 0.4 s puts x midway between -60 and 60, at 0. The tolerances leave room for frames
    // that do not land exactly on 0.2 s.
    world.RunFor(0.2);
    EXPECT_NEAR(knob.anchoredPosition().x, 0.0f, 4.0f);
    EXPECT_NEAR(bar.fillAmount(), 0.5f, 0.05f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    // At 0.5 s the tweens are over, and exact comparisons hold because they end on the target
    // value itself.
    world.RunFor(0.3);
    EXPECT_EQ(knob.anchoredPosition(), glm::vec2(60, 0));
    EXPECT_EQ(glm::vec2(knob.transform().position()), glm::vec2(600, 960));
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(bar.color(), glm::vec4(1, 0, 0, 1));

    // Fading an image changes only its alpha, so the red from the earlier colour tween has to
    // remain.
    UiTweens::Fade(bar, 0.25f, 0.1f);
    world.RunFor(0.2);
    EXPECT_EQ(bar.color(), glm::vec4(1, 0, 0, 0.25f));
}

TEST_F(UiTweensTest, ATweenOfADestroyedElementEndsSilently) {
    Image& bar = ImageOn(Element("Bar", canvas));
    const Tween fill = UiTweens::FillAmount(bar, 0.0f, 0.5f);
    world.RunFor(0.1);
    // Destroyed 0.1 s into a 0.5 s tween, so the tween still has work left when its target goes
    // away.
    Destroy(&bar.gameObject());
    world.RunFor(0.6);  // the sanitizers see any touch of the freed image
    EXPECT_FALSE(fill.IsActive());
}

}  // namespace
}  // namespace Engine::UI
