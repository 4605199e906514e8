/*
 * Lays tweens out on a sequence's timeline. Each builder call first asks Open for the slot and
 * does nothing without one; TweenManager::Add then checks the child, records its start in lastAt
 * and extends the duration if needed.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {

TweenManager* Manager() { return World::HasCurrent() ? &World::Current().tweens() : nullptr; }

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    if (const TweenSlot* s = Open()) World::Current().tweens().Add(*this, s->duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // After appending 1 s and then 2 s, duration is 3 and lastAt is 1, so a joined tween starts at
    // 1.
    if (const TweenSlot* s = Open()) World::Current().tweens().Add(*this, s->lastAt, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (Open()) World::Current().tweens().Add(*this, time > 0.0f ? time : 0.0f, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Leaves lastAt alone, so a Join after a gap still lines up with the tween before the gap.
    if (TweenSlot* s = Open(); s && seconds > 0.0f) s->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Checked before Create, because a tween made for a closed sequence would stay on its own
    // schedule and still run the callback.
    if (!Open()) return *this;
    TweenManager& m = World::Current().tweens();
    return Append(m.Create(TweenKind::Empty, glm::vec4(0.0f), 0.0f, {}, {}).OnComplete(std::move(callback)));
}

TweenSlot* Sequence::Open() const {
    TweenManager* m = Manager();
    TweenSlot* s = m ? m->Find(*this) : nullptr;
    return s && s->kind == TweenKind::Sequence && s->state == TweenState::Waiting && !s->inSequence ? s : nullptr;
}

}  // namespace Engine
