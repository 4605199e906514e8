/*
 * Turns queued pointer, key and wheel events into per-frame state and calls on interface handlers.
 * BeginFrame resets that state, then passes each event through Apply, which sends pointer events
 * on to Press, Drag or Release. A press raycasts and remembers the object it hit; drags and the
 * release go to that object, whatever lies under the pointer by then. Send does the delivery,
 * climbing to the nearest object that listens for the event.
 */
#include "engine/input/Input.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerRaycaster.h"

namespace Engine {

namespace {

bool Listening(const Component& c) { return !c.IsDestroyed() && c.isActiveAndEnabled(); }

// The nearest object from start up through its parents with a listening
// handler of the kind.
template <typename Handler>
GameObject* HandlerObject(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        // A destroyed object ends the climb, so its parents are not tried either.
        if (t->gameObject().IsDestroyed()) return nullptr;
        for (const auto& c : t->gameObject().components())
            if (Listening(*c) && dynamic_cast<Handler*>(c.get())) return &t->gameObject();
    }
    return nullptr;
}

template <typename Handler, typename Call>
void Send(GameObject* start, Call call) {
    const Ref<GameObject> target(HandlerObject<Handler>(start));
    // By index, re-checked each time: handlers may change the object.
    for (std::size_t i = 0; target && i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        if (!Listening(*c)) continue;
        if (auto* handler = dynamic_cast<Handler*>(c)) call(*handler);
    }
}

}  // namespace

Input::Input() = default;
Input::~Input() = default;

void Input::QueuePointerDown(const glm::vec2& pixel) { queue_.push_back({Kind::Down, pixel}); }
void Input::QueuePointerMove(const glm::vec2& pixel) { queue_.push_back({Kind::Move, pixel}); }
void Input::QueuePointerUp(const glm::vec2& pixel) { queue_.push_back({Kind::Up, pixel}); }
void Input::QueueKeyDown(Key key, bool shift) { queue_.push_back({Kind::Key, glm::vec2(0.0f), {key, shift}}); }

void Input::QueueWheel(float steps) { queue_.push_back({Kind::Wheel, glm::vec2(0.0f), {Key::Enter, false}, steps}); }

bool Input::KeyDownThisFrame(Key key) const {
    for (const KeyPress& press : keys_)
        if (press.key == key) return true;
    return false;
}

void Input::BeginFrame() {
    downThisFrame_ = false;
    upThisFrame_ = false;
    keys_.clear();
    wheel_ = 0.0f;
    // Handlers may queue events while the loop runs; after the swap those land in queue_, so the
    // vector being iterated never grows under the loop.
    applying_.swap(queue_);
    for (const Event& event : applying_) Apply(event);
    applying_.clear();
}

void Input::Apply(const Event& event) {
    switch (event.kind) {
        case Kind::Down:
            // An ignored down leaves position_ alone too, so the next move's delta still counts
            // from the last applied event.
            if (!held_) Press(event.pixel);
            break;
        case Kind::Move:
            Drag(event.pixel);
            break;
        case Kind::Up:
            if (held_) Release(event.pixel);
            break;
        case Kind::Key:
            keys_.push_back(event.key);
            keyMode_ = true;
            break;
        case Kind::Wheel:
            wheel_ += event.wheel;
            break;
    }
}

void Input::Press(const glm::vec2& pixel) {
    delta_ = pixel - position_;
    position_ = pixel;
    pressPosition_ = pixel;
    held_ = true;
    downThisFrame_ = true;
    keyMode_ = false;
    pressed_ = Hit(pixel);
    // Kept apart from pressed_, which Release clears: a down and up within one frame must still
    // report the press as taken.
    pressTaken_ = static_cast<bool>(pressed_);
    const PointerEventData data = Data();
    Send<IPointerDownHandler>(pressed_.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void Input::Drag(const glm::vec2& pixel) {
    delta_ = pixel - position_;
    position_ = pixel;
    // The position follows the pointer even when nothing is held; only the drag call needs a press
    // and real movement.
    if (!held_ || delta_ == glm::vec2(0.0f)) return;
    const PointerEventData data = Data();
    Send<IDragHandler>(pressed_.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void Input::Release(const glm::vec2& pixel) {
    delta_ = pixel - position_;
    position_ = pixel;
    held_ = false;
    upThisFrame_ = true;
    // The members are reset before any handler runs, so handlers already see the pointer as
    // released; the local copy keeps the target.
    const Ref<GameObject> pressed = pressed_;
    pressed_ = nullptr;
    const PointerEventData data = Data();
    Send<IPointerUpHandler>(pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clicked = HandlerObject<IPointerClickHandler>(pressed.Get());
    // Compares the objects that handle the click, not the raw hits: pressing one child of a button
    // and releasing over another still clicks the button. The null test stops two misses from
    // matching.
    if (clicked && clicked == HandlerObject<IPointerClickHandler>(Hit(pixel)))
        Send<IPointerClickHandler>(clicked, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void Input::Activate(GameObject& element, const glm::vec2& pixel) {
    const PointerEventData data{pixel, pixel, glm::vec2(0.0f)};
    // No raycast and no change to held_ or the frame flags.
    const Ref<GameObject> target(&element);
    Send<IPointerDownHandler>(target.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    Send<IPointerUpHandler>(target.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    Send<IPointerClickHandler>(target.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

// Without a raycaster every press misses, so no handler is called.
GameObject* Input::Hit(const glm::vec2& pixel) const { return raycaster_ ? raycaster_->RaycastPointer(pixel) : nullptr; }

PointerEventData Input::Data() const { return {position_, pressPosition_, delta_}; }

}  // namespace Engine
