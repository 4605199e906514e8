#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

struct TweenSlot;

// A tween made of tweens on one timeline. Build it right after creating it
// (Tweens::NewSequence()); once it has started, further additions are
// ignored. A tween added to a sequence leaves its own schedule and runs at
// its place on the sequence's clock (its own delay counts inside that
// place; its time base is the sequence's). Added tweens must be fresh: not
// started and not in another sequence; others are ignored. The sequence's
// own delay, time base, target and callbacks work as for any tween; its ease
// is ignored (ease the children instead). A sequence may hold sequences.
//
// A speed-based tween inside a sequence takes its duration from its value
// at the moment it is added.
class Sequence : public Tween {
public:
    Sequence() = default;

    // Places the tween at the end of the timeline.
    Sequence& Append(Tween tween);
    // Places the tween at the start of the last appended (or joined) one.
    Sequence& Join(Tween tween);
    // Places the tween at `time` seconds on the timeline.
    Sequence& Insert(float time, Tween tween);
    // Adds a gap at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    // Runs the callback when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(Tween handle) : Tween(handle) {}
    // This sequence's slot while it still takes additions.
    TweenSlot* Open() const;
};

}  // namespace Engine
