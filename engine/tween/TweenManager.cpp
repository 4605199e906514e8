#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace Engine {

namespace {

// Serials are unique across Worlds, so a handle kept past its World (a
// static, say) never matches a tween of the next one.
std::uint64_t g_nextSerial = 1;
constexpr double kEpsilon = 1e-9;
constexpr float kTwoPi = 6.28318530717959f;

glm::quat ToQuat(const glm::vec4& v) { return {v.w, v.x, v.y, v.z}; }
glm::vec4 FromQuat(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

// The punch's shape: vibrato swings in a linearly decaying envelope, the
// swings back past rest scaled by elasticity.
float Swing(float t, float vibrato, float elasticity) {
    const float wave = std::sin(kTwoPi * vibrato * t);
    return (1.0f - t) * (wave < 0.0f ? wave * elasticity : wave);
}

// Height of the jump arcs at `x` jumps into the flight: 0 at every landing.
float Arc(float x) {
    const float f = x - std::floor(x);
    return 4.0f * f * (1.0f - f);
}

// The arc from start to end, measured once when the tween starts. The start
// is flipped to the end's hemisphere (the same rotation), so the turn goes
// the shorter way and the end value stays exactly as given.
void PrepareArc(TweenSlot& slot) {
    float cosine = glm::dot(slot.start, slot.end);
    if (cosine < 0.0f) {
        slot.start = -slot.start;
        cosine = -cosine;
    }
    const float angle = std::acos(std::min(cosine, 1.0f));
    slot.param0 = angle;
    slot.param1 = angle > 1e-4f ? 1.0f / std::sin(angle) : 0.0f;
}

glm::vec4 Slerp(const TweenSlot& slot, float e) {
    if (slot.param1 == 0.0f) return glm::normalize(slot.start * (1.0f - e) + slot.end * e);
    const float a = std::sin((1.0f - e) * slot.param0) * slot.param1;
    const float b = std::sin(e * slot.param0) * slot.param1;
    return slot.start * a + slot.end * b;
}

bool Live(TweenState state) { return state == TweenState::Waiting || state == TweenState::Running; }

// Calls a callback kept in a slot without holding it there: the callback may
// replace it or create tweens; the old one goes back unless replaced.
template <typename Pool>
void Invoke(Pool& slots, std::uint32_t index, std::function<void()> TweenSlot::*member, bool keep) {
    if (!(slots[index].*member)) return;
    std::function<void()> callback;
    callback.swap(slots[index].*member);
    const std::uint64_t serial = slots[index].serial;
    callback();
    TweenSlot& slot = slots[index];
    if (keep && slot.serial == serial && !(slot.*member)) (slot.*member).swap(callback);
}

}  // namespace

TweenManager::TweenManager(const Time::Clock& clock) : clock_(clock) {}

void TweenManager::Update() { Run(false); }
void TweenManager::FixedUpdate() { Run(true); }

void TweenManager::Reserve(std::size_t count) {
    slots_.Reserve(slots_.inUse() + count);
    order_.reserve(slots_.capacity());
}

Tween TweenManager::Create(TweenKind kind, const glm::vec4& end, float duration, TweenSetter setter,
                           TweenGetter getter, float param0, float param1) {
    const std::uint32_t index = slots_.Acquire();
    Slot& slot = slots_[index];
    slot.serial = g_nextSerial++;
    slot.state = TweenState::Waiting;
    slot.kind = kind;
    slot.end = end;
    slot.duration = std::max(0.0f, duration);
    slot.setter = std::move(setter);
    slot.getter = std::move(getter);
    slot.param0 = param0;
    slot.param1 = param1;
    slot.created = Now(slot);
    // Room for every slot at once, made with the slots' own block.
    if (order_.capacity() < slots_.capacity()) order_.reserve(slots_.capacity());
    order_.push_back(index);
    ++activeCount_;
    return Tween(index, slot.serial);
}

TweenManager::Slot* TweenManager::Find(const Tween& handle) {
    if (handle.serial_ == 0 || handle.index_ >= slots_.size()) return nullptr;
    Slot& slot = slots_[handle.index_];
    return slot.serial == handle.serial_ && Live(slot.state) ? &slot : nullptr;
}

const TweenManager::Slot* TweenManager::Find(const Tween& handle) const {
    return const_cast<TweenManager*>(this)->Find(handle);
}

double TweenManager::Now(const Slot& slot) const {
    if (slot.physics) return clock_.fixedTime;
    return slot.unscaled ? clock_.unscaledTime : clock_.time;
}

void TweenManager::Rebase(Slot& slot, bool unscaled, bool physics) {
    const double elapsed = Now(slot) - slot.created;
    slot.unscaled = unscaled;
    slot.physics = physics;
    slot.created = Now(slot) - elapsed;
}

void TweenManager::Run(bool physics) {
    // Tweens created by callbacks land past `count` and wait for the next pass.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = order_[i];
        const Slot& slot = slots_[index];
        if (slot.inSequence || slot.physics != physics || !Live(slot.state)) continue;
        Advance(index, Now(slot) - slot.created);
    }
    if (sweepDue_) Sweep();
}

bool TweenManager::Advance(std::uint32_t index, double local) {
    Slot& slot = slots_[index];
    if (!Live(slot.state)) return false;
    if (!Alive(slot)) {
        End(index);
        return false;
    }
    if (local + kEpsilon < slot.delay) return true;
    if (slot.state == TweenState::Waiting) Start(slot);
    const double running = local - slot.delay;
    for (const TweenChild& child : slot.children) Advance(child.index, running - child.at);
    if (!Live(slot.state)) return false;  // a child's callback killed the sequence

    const bool finished = running + kEpsilon >= slot.duration;
    const float progress = finished ? 1.0f : std::max(0.0f, static_cast<float>(running / slot.duration));
    Apply(slot, progress);
    Invoke(slots_, index, &Slot::onUpdate, true);
    if (!Live(slot.state)) return false;
    if (!finished) return true;
    Finish(index);
    return false;
}

void TweenManager::Start(Slot& slot) {
    if (slot.getter) slot.start = slot.getter();
    if (slot.kind == TweenKind::Slerp) PrepareArc(slot);
    if (slot.speedBased) slot.duration = SpeedDuration(slot, slot.start);
    slot.speedBased = false;
    slot.state = TweenState::Running;
}

float TweenManager::Eased(const Slot& slot, float progress) const {
    return slot.curve ? slot.curve->Evaluate(progress) : EaseValue(slot.ease, progress, slot.overshoot);
}

void TweenManager::Apply(Slot& slot, float progress) {
    if (!slot.setter) return;
    const float e = Eased(slot, progress);
    const bool atEnd = progress >= 1.0f;
    glm::vec4 value;
    switch (slot.kind) {
    case TweenKind::Slerp: value = atEnd ? slot.end : Slerp(slot, e); break;
    case TweenKind::PunchAdd:
        value = atEnd ? slot.start : slot.start + slot.end * Swing(e, slot.param0, slot.param1);
        break;
    case TweenKind::PunchRotate:
        value = atEnd ? slot.start
                      : FromQuat(ToQuat(slot.start) *
                                 Transform::FromEuler(glm::vec3(slot.end) * Swing(e, slot.param0, slot.param1)));
        break;
    case TweenKind::Jump:
        // The blend form lands exactly on the end value at e = 1.
        value = slot.start * (1.0f - e) + slot.end * e;
        if (!atEnd) value.y += slot.param0 * Arc(progress * slot.param1);
        break;
    default:
        value = slot.start * (1.0f - e) + slot.end * e;
        break;
    }
    slot.setter(value);
}

void TweenManager::Finish(std::uint32_t index) {
    MarkDone(slots_[index]);
    Invoke(slots_, index, &Slot::onComplete, false);
}

void TweenManager::CompleteNow(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (!Live(slot.state)) return;
    if (!Alive(slot)) {
        End(index);
        return;
    }
    if (slot.state == TweenState::Waiting) Start(slot);
    for (const TweenChild& child : slot.children) CompleteNow(child.index);
    if (!Live(slot.state)) return;
    Apply(slot, 1.0f);
    Invoke(slots_, index, &Slot::onUpdate, true);
    if (Live(slot.state)) Finish(index);
}

void TweenManager::Kill(std::uint32_t index, bool complete) {
    if (slots_[index].inSequence) return;
    if (complete)
        CompleteNow(index);
    else
        End(index);
}

void TweenManager::End(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (!Live(slot.state)) return;
    MarkDone(slot);
    for (const TweenChild& child : slot.children) End(child.index);
}

void TweenManager::MarkDone(Slot& slot) {
    slot.state = TweenState::Done;
    --activeCount_;
    sweepDue_ = true;
}

void TweenManager::Release(std::uint32_t index) {
    for (const TweenChild& child : slots_[index].children) Release(child.index);
    slots_.Release(index);
}

void TweenManager::Sweep() {
    sweepDue_ = false;
    auto kept = order_.begin();
    for (const std::uint32_t index : order_) {
        const Slot& slot = slots_[index];
        if (slot.inSequence) continue;  // its sequence releases it
        if (slot.state == TweenState::Done)
            Release(index);
        else
            *kept++ = index;
    }
    order_.erase(kept, order_.end());
}

bool TweenManager::Add(const Tween& sequence, float at, const Tween& child) {
    Slot* parent = Find(sequence);
    Slot* slot = Find(child);
    // Only fresh top-level tweens go into a fresh top-level sequence, which
    // also rules out cycles.
    if (!parent || !slot || parent == slot || parent->kind != TweenKind::Sequence || parent->inSequence ||
        parent->state != TweenState::Waiting || slot->state != TweenState::Waiting || slot->inSequence)
        return false;
    if (slot->speedBased) {
        slot->duration = SpeedDuration(*slot, slot->getter ? slot->getter() : slot->start);
        slot->speedBased = false;
    }
    slot->inSequence = true;
    parent->children.push_back({child.index_, at});
    parent->lastAt = at;
    parent->duration = std::max(parent->duration, at + slot->delay + slot->duration);
    sweepDue_ = true;
    return true;
}

bool TweenManager::Alive(const Slot& slot) const { return !slot.hasTarget || !slot.target.expired(); }

float TweenManager::SpeedDuration(const Slot& slot, const glm::vec4& start) const {
    const float speed = slot.duration;
    if (speed <= 0.0f) return 0.0f;
    float distance = 0.0f;
    switch (slot.kind) {
    case TweenKind::Lerp:
    case TweenKind::Jump: distance = glm::length(slot.end - start); break;
    case TweenKind::Slerp: {
        const float cosine = std::min(1.0f, std::fabs(glm::dot(ToQuat(start), ToQuat(slot.end))));
        distance = glm::degrees(2.0f * std::acos(cosine));
        break;
    }
    default: return speed;  // punches and sequences keep their duration
    }
    return distance / speed;
}

}  // namespace Engine
