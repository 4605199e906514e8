/*
 * Checks how a sequence places child tweens on one timeline and drives them as a unit. Each case
 * builds a sequence, steps the world in exact 1/64 s frames and compares a string of completion
 * letters, which records both what finished and in which order. Additions have to come before the
 * sequence first runs. From then on children advance, finish or stop through it, whatever their
 * own handles are told.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;

class TweenSequence : public TweenWorld {
protected:
    // Returns the handle that OnComplete gives back, so the result can go straight into Append,
    // Insert or Join. A Sequence can be passed too: its letter is set through the handle, so the
    // result may be dropped.
    Tween Logged(Tween tween, char name) {
        return tween.OnComplete([this, name] { log += name; });
    }
    std::string log;
};

TEST_F(TweenSequence, AppendChainsAndJoinRunsAlongside) {
    Sequence s = Tweens::NewSequence();
    // Timeline: a fills 0 to 0.25 and b 0.25 to 0.75. Join starts c with b, at 0.25, so it ends at
    // 0.5. The interval counts from the end of b, not of c, giving 1.0.
    s.Append(Logged(Tweens::LocalMove(transform, {4, 0, 0}, 0.25f).SetEase(Ease::Linear), 'a'))
        .Append(Logged(Tweens::LocalMove(transform, {4, 4, 0}, 0.5f).SetEase(Ease::Linear), 'b'))
        .Join(Logged(Tweens::Scale(transform, glm::vec3(3), 0.25f).SetEase(Ease::Linear), 'c'))
        .AppendInterval(0.25f)
        .AppendCallback([this] { log += '!'; });
    Logged(s, 's');
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

    RunTo(0.125);
    EXPECT_EQ(transform.localPosition(), glm::vec3(2, 0, 0));
    EXPECT_EQ(transform.localScale(), glm::vec3(1));
    RunTo(0.5);
    // b started from where a ended; c runs alongside b from the same moment.
    EXPECT_EQ(transform.localPosition(), glm::vec3(4, 2, 0));
    EXPECT_EQ(transform.localScale(), glm::vec3(3));
    EXPECT_EQ(log, "ac");
    // One frame before the end the trailing interval still holds back the callback, and with it
    // the completion of the sequence.
    RunTo(1.0 - kFrame);
    EXPECT_EQ(log, "acb");
    RunTo(1.0);
    EXPECT_EQ(log, "acb!s");
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenSequence, InsertPlacesATweenAtATimeAndChildDelaysCountInside) {
    Sequence s = Tweens::NewSequence();
    // The scale ends at 0.5 + 0.25 = 0.75, and Append continues from there although nothing fills
    // the first half second. The delay of 0.25 and the move of 0.25 bring the total to 1.25.
    s.Insert(0.5f, Logged(Tweens::Scale(transform, glm::vec3(2), 0.25f), 'i'))
        .Append(Logged(Tweens::LocalMove(transform, {1, 0, 0}, 0.25f).SetDelay(0.25f), 'd'));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    RunTo(0.75);
    EXPECT_EQ(log, "i");
    RunTo(1.0);
    EXPECT_EQ(transform.localPosition(), glm::vec3(0));  // still in its delay
    RunTo(1.25);
    EXPECT_EQ(log, "id");
}

TEST_F(TweenSequence, KillWithCompletionFinishesEveryChildInOrder) {
    Sequence s = Tweens::NewSequence();
    s.Append(Logged(Tweens::LocalMove(transform, {4, 0, 0}, 0.5f), 'a'))
        .Append(Logged(Tweens::LocalMove(transform, {4, 4, 0}, 0.5f), 'b'))
        .AppendCallback([this] { log += '!'; });
    Logged(s, 's');
    RunTo(0.25);
    // Killed halfway through a, the sequence still runs b and the callback, neither of which had
    // begun, before its own completion.
    s.Kill(true);
    EXPECT_EQ(log, "ab!s");
    EXPECT_EQ(transform.localPosition(), glm::vec3(4, 4, 0));
    s.Kill(true);
    RunTo(2.0);
    EXPECT_EQ(log, "ab!s");
}

TEST_F(TweenSequence, KillStopsAllChildrenSilently) {
    Sequence s = Tweens::NewSequence();
    const Tween child = Logged(Tweens::LocalMove(transform, {4, 0, 0}, 0.5f).SetEase(Ease::Linear), 'a');
    s.Append(child);
    RunTo(0.25);
    // Halfway through a linear move to 4, so x stays at 2 and no letter is logged.
    s.Kill();
    RunTo(1.0);
    EXPECT_EQ(log, "");
    EXPECT_EQ(transform.localPosition(), glm::vec3(2, 0, 0));
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenSequence, ChildrenBelongToTheSequence) {
    Sequence s = Tweens::NewSequence();
    const Tween child = Logged(Tweens::Scale(transform, glm::vec3(2), 0.5f), 'a');
    s.Append(child);
    child.Kill(true);  // the sequence runs it; Kill on a child does nothing
    EXPECT_TRUE(child.IsActive());
    EXPECT_EQ(log, "");
    Sequence other = Tweens::NewSequence();
    other.Append(child);  // already placed
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    RunTo(0.5);
    EXPECT_EQ(log, "a");
}

TEST_F(TweenSequence, AStartedSequenceTakesNoMoreAdditions) {
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(transform, glm::vec3(2), 0.5f));
    Frames(1);
    const Tween late = Logged(Tweens::LocalMove(transform, {1, 0, 0}, 0.25f), 'l');
    // The refused move remains an independent tween: made at 1/64 s, it ends near 0.27, before the
    // sequence does. The callback and the interval are dropped, so no '!' appears and the duration
    // stays 0.5.
    s.Append(late).AppendCallback([this] { log += '!'; }).AppendInterval(5.0f);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    RunTo(0.5);
    EXPECT_EQ(log, "l");  // ran on its own
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, SequencesNestAndFollowTheirOwnTimeBase) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Logged(Tweens::Scale(transform, glm::vec3(2), 0.25f), 'x'))
        .Append(Logged(Tweens::Scale(transform, glm::vec3(3), 0.25f), 'y'));
    Sequence outer = Tweens::NewSequence();
    // Only the outer sequence is set to unscaled time. With the time scale at 0, inner and its
    // children can advance only by following it: x ends at 0.5, y at 0.75.
    outer.AppendInterval(0.25f).Append(inner).SetUnscaledTime();
    Logged(outer, 'o');
    Time::SetTimeScale(0.0f);
    RunTo(0.5);
    EXPECT_EQ(log, "x");
    RunTo(0.75);
    EXPECT_EQ(log, "xyo");
    EXPECT_EQ(transform.localScale(), glm::vec3(3));
}

TEST_F(TweenSequence, AChildWhoseTargetDiesIsSkippedAndTheRestRuns) {
    GameObject* doomed = GameObject::Create("doomed");
    Sequence s = Tweens::NewSequence();
    s.Append(Logged(Tweens::Scale(doomed->transform(), glm::vec3(2), 0.25f), 'd'))
        .Append(Logged(Tweens::Scale(transform, glm::vec3(2), 0.25f), 'k'));
    // The target is gone before the first frame. Its slot on the timeline still passes, and k ends
    // at 0.5 as planned.
    DestroyImmediate(doomed);
    RunTo(0.5);
    EXPECT_EQ(log, "k");
    EXPECT_EQ(transform.localScale(), glm::vec3(2));
}
