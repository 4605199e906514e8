#include "ui/panels/LevelMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenes/LevelList.h"
#include "rules/StarRating.h"

namespace {

// The scene index the stored level plays, as the level manager picks it.
int CurrentScene(const Engine::PlayerStore& store, int count) {
    Zu::Managers::Scene::LevelList order;
    std::string problem;
    if (!Zu::Managers::Scene::LevelList::FromJson(store.GetString("LevelList", "{}"), &order, &problem))
        order.levels.clear();
    return order.LevelFor(store.GetInt("Level", 0), count);
}

}  // namespace

void LevelMap::Show() {
    const Engine::PlayerStore& store = Engine::World::Current().store();
    const int count = static_cast<int>(entries.size());
    const int stored = store.GetInt("Level", 0);
    const int current = CurrentScene(store, count);
    for (int i = 0; i < count; ++i) {
        const int stars = StarRating::Best(store, levelNames[static_cast<std::size_t>(i)]);
        // The first pass plays the levels in order; after it every level has been won.
        const bool won = stars > 0 || i < stored || stored >= count;
        const State state = i == current ? State::Current : won ? State::Won : State::Locked;
        Paint(entries[static_cast<std::size_t>(i)], state, stars);
    }
    shown = true;
    dragged = 0.0f;
    ScrollTo(EntryY(current) - viewportHeight * 0.5f);
}

void LevelMap::Paint(Entry& entry, State state, int stars) const {
    entry.state = state;
    entry.disc->SetColor(state == State::Won ? wonColor : state == State::Current ? currentColor : lockedColor);
    entry.object->transform().SetLocalScale(glm::vec3(state == State::Current ? 1.2f : 1.0f));
    if (entry.lockMark) entry.lockMark->SetActive(state == State::Locked);
    for (std::size_t s = 0; s < entry.stars.size(); ++s) {
        entry.stars[s]->gameObject().SetActive(state != State::Locked);
        entry.stars[s]->SetColor(static_cast<int>(s) < stars ? starLit : starDim);
    }
}

float LevelMap::MaxScroll() const {
    const float height = EntryY(static_cast<int>(entries.size()) - 1) + margin;
    return std::max(0.0f, height - viewportHeight);
}

void LevelMap::ScrollTo(float units) {
    scroll = std::clamp(units, 0.0f, MaxScroll());
    if (content) content->SetAnchoredPosition({content->anchoredPosition().x, -scroll});
    // The mask trims the levels at the view's edges; one whose centre is
    // beyond them goes altogether, since ray casts pass the mask and a level
    // out of sight must not take a tap meant for the play button. A locked
    // level takes no tap either: it does nothing.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool inView = InView(static_cast<int>(i));
        entries[i].object->SetActive(inView);
        entries[i].disc->SetRaycastTarget(inView && entries[i].state != State::Locked);
    }
}

int LevelMap::CurrentIndex() const {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].state == State::Current) return static_cast<int>(i);
    return -1;
}

bool LevelMap::InView(int index) const {
    const float y = EntryY(index) - scroll;
    return y >= 0.0f && y <= viewportHeight;
}

void LevelMap::Tap(int index) {
    // A press that scrolled the map chose nothing; nor does a level scrolled out of sight.
    const bool drag = dragged > kDragSlop;
    dragged = 0.0f;
    if (drag || !InView(index)) return;
    const State state = entries[static_cast<std::size_t>(index)].state;
    if (state == State::Current && onPlay) onPlay();
    if (state == State::Won && onReplay) onReplay(index);
}

void LevelMap::Update() {
    if (!shown) return;
    const Engine::Input& input = Engine::World::Current().input();
    // A new press still held: a new gesture, which may become a drag.
    if (input.PrimaryDownThisFrame() && input.PrimaryHeld()) dragged = 0.0f;
    float by = input.WheelThisFrame() * wheelStep;
    if (input.KeyDownThisFrame(Engine::Key::Up)) by += keyStep;
    if (input.KeyDownThisFrame(Engine::Key::Down)) by -= keyStep;
    if (by != 0.0f) ScrollTo(scroll + by);
}

// The map follows the finger: dragging up brings the later levels down into view.
void LevelMap::OnDrag(const Engine::PointerEventData& data) {
    dragged += std::abs(data.delta.y) + std::abs(data.delta.x);
    ScrollTo(scroll - data.delta.y / PixelsPerUnit());
}

float LevelMap::PixelsPerUnit() const {
    glm::vec3 corners[4];
    Engine::UI::RectTransform::Of(gameObject()).GetWorldCorners(corners);
    const float pixels = corners[1].y - corners[0].y;
    return pixels > 0.0f && viewportHeight > 0.0f ? pixels / viewportHeight : 1.0f;
}
