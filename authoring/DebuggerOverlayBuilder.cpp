/*
 * Adds a scene-loaded listener to the world that builds the overlay each time the manager scene
 * loads and ignores other scenes. Build makes the canvas, then a pinned panel, and puts the feed
 * and the debugger canvas on that one panel object. The feed is told which canvas to draw on
 * before the construction bracket closes, and Build hands it back to the caller.
 */
#include "authoring/DebuggerOverlayBuilder.h"

#include <glm/glm.hpp>

#include "authoring/GameBoot.h"
#include "authoring/UiBuild.h"
#include "authoring/UiSprites.h"
#include "devtools/DebugStatsFeed.h"
#include "devtools/ZuDebuggerCanvas.h"
#include "devtools/ZuDebuggerProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

// Canvas units from the top-left corner: clear of the coin row and the
// level's top panel.
constexpr glm::vec2 kPanelPosition{12.0f, -440.0f};
constexpr float kPanelRadius = 16.0f;
constexpr glm::vec4 kPanelColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kTextColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void DebuggerOverlayBuilder::Install(Engine::World& world) {
    world.scenes().AddSceneLoadedListener([](Engine::Scene& scene, Engine::LoadSceneMode) {
        if (scene.name() == GameBoot::kManagerScene) Build(scene);
    });
}

DebugStatsFeed* DebuggerOverlayBuilder::Build(Engine::Scene& scene) {
    Engine::World& world = Engine::World::Current();
    // Pairs with EndConstruction below; an early return between the two would leave the bracket
    // open.
    world.BeginConstruction();
    Engine::GameObject& root = *Engine::GameObject::CreateIn(scene, "DebuggerCanvas");
    root.AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    Engine::UI::RectTransform::Of(root);
    auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);

    Engine::UI::RectTransform& panel =
        UiBuild::Pinned("DebuggerPanel", root, {0.0f, 1.0f}, {0.0f, 1.0f}, kPanelPosition, glm::vec2(0.0f));
    // The feed comes first because the panel, pinned with zero size, takes its size from
    // PanelSize. The same value shapes the rounded sprite, so the rectangle and its corners agree.
    auto* feed = panel.gameObject().AddComponent<DebugStatsFeed>();
    feed->textColor = kTextColor;
    const glm::vec2 size = feed->PanelSize();
    panel.SetSizeDelta(size);
    UiBuild::Picture(panel, UiSprites::RoundedRect(size, kPanelRadius), kPanelColor);
    auto* debugger = panel.gameObject().AddComponent<Zu::Utility::Debugger::ZuDebuggerCanvas>();
    debugger->progressPrefab = Zu::Utility::Debugger::ZuDebuggerProgress::DefaultTemplate();
    feed->canvas = debugger;
    world.EndConstruction();
    return feed;
}
