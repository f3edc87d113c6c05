/*
 * Plays tweens on the transform of one box and compares where it stands after a chosen number of
 * frames. Easing curves are checked first as plain functions, with no scene; the other tests start
 * tweens, advance time with Step or Play, and read the transform back. Callbacks write into a
 * shared list of notes, so a test can compare which events fired and in what order.
 */
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

class Tweening : public EngineTest {
protected:
    // The callback holds its own copy of the text but only a pointer to the fixture, so it must
    // not run after the test has ended.
    Callback<> Note(std::string what) {
        return {unbound, [this, what] { notes.push_back(what); }};
    }

    Ref<Transform> box = SceneObject::Create("Box")->GetTransform();
    std::vector<std::string> notes;
};

// Neighbouring samples lie a thousandth apart and may differ by 0.05 at most, so steep eases pass
// and a break between two pieces of a curve fails. The loop takes InOutBounce as the last
// enumerator; an ease placed after it would not be visited.
TEST(Easing, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const Easing easing{static_cast<Ease>(index)};
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(easing.Evaluate(i / 1000.f), easing.Evaluate((i + 1) / 1000.f), 0.05f) << EnumName(easing.ease);
        }
    }
}

// The values follow from the usual formulas. The default ease gives 1 - 0.5 * 0.5 = 0.75, and
// InOutQuad at a quarter gives 2 * 0.25 * 0.25 = 0.125. OutBack and OutElastic exceed 1 because
// they overshoot.
TEST(Easing, KnownValues) {
    const struct {
        Easing easing;
        float t, duration, expected;
    } cases[] = {
        {{}, 0.5f, 1, 0.75f},
        {{Ease::InCubic}, 0.5f, 1, 0.125f},
        {{Ease::InOutQuad}, 0.25f, 1, 0.125f},
        {{Ease::OutCirc}, 0.5f, 1, 0.8660f},
        {{Ease::OutBack}, 0.5f, 1, 1.0877f},
        {{Ease::OutBounce}, 0.5f, 1, 0.7656f},
        {{Ease::OutElastic}, 0.15f, 1, 1.3536f},
        // The period is in seconds: a quarter of one has passed, so the first swing is just reaching the end value.
        {{Ease::OutElastic, 1, 1}, 0.5f, 0.5f, 1},
    };
    // The time is a fraction of the duration, not seconds: in the last case 0.5 of a 0.5 second
    // tween is the 0.25 seconds that the elastic period is measured against.
    for (const auto& [easing, t, duration, expected] : cases) {
        EXPECT_NEAR(easing.Evaluate(t, duration), expected, 1e-4f) << EnumName(easing.ease);
    }
}

TEST_F(Tweening, TakesItsStartValueWhenTheDelayEnds) {
    box->TweenPosition(Axis::X, 10, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.45f)
        .OnStart(Note("start"))
        .OnComplete(Note("end"));
    Step(4, 0.1f);
    EXPECT_THAT(notes, ElementsAre());
    // Only 0.4 of the 0.45 seconds of delay have passed, so the tween must still pick this
    // position up. Half a second after the delay it is halfway from 6 to 10, at 8; a start value
    // taken at creation would give 5.
    box->SetPosition({6, 1, 0});
    Step(1, 0.05f);
    Step(5, 0.1f);
    EXPECT_THAT(box->Position(), IsNear({8, 1, 0}));
    Play(1);
    EXPECT_EQ(box->Position(), Vec3(10, 1, 0));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
}

TEST_F(Tweening, OnlyUnscaledTweensPlayThroughAPause) {
    // Scaled time stands still from here on, so the position tween must not leave the origin while
    // the scale tween finishes.
    Time::SetScale(0);
    box->TweenScale(2, 0.1f).SetUnscaled();
    box->TweenPosition(axis::up, 0.1f);
    Play(0.2f);
    EXPECT_EQ(box->LocalScale(), Vec3(2));
    EXPECT_EQ(box->Position(), Vec3());
}

TEST_F(Tweening, KillAndCompleteGoByTarget) {
    const Ref<Transform> other = SceneObject::Create("Other")->GetTransform();
    const Tween untouched = other->TweenScale(3, 1);
    box->TweenScale(2, 1).OnComplete(Note("killed"));
    // Killing leaves the value where it is and fires no completion. Completing, below, jumps to
    // the end value and does fire it, even though the tween is still inside its five second delay.
    KillTweens(*box);
    box->TweenPosition(axis::up, 1).SetDelay(5).OnComplete(Note("completed"));
    CompleteTweens(*box);
    EXPECT_EQ(box->Position(), axis::up);
    EXPECT_TRUE(untouched.IsPlaying());
    // Longer than the killed tween's duration, so it would show up in the scale or in the notes if
    // it were still running.
    Play(2);
    EXPECT_EQ(box->LocalScale(), Vec3(1));
    EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(Tweening, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
    // Position and notes carry over from one run to the next, so both are reset before the
    // sequence is built again.
    const auto build = [&] {
        box->SetPosition({});
        notes.clear();
        Sequence(*box)
            .AppendInterval(0.02f)
            .Append(box->TweenPosition(Axis::X, 4, 0.02f).OnStart(Note("walk")).OnComplete(Note("there")))
            .Join(box->TweenScale(2, 0.04f))
            .AppendCallback(Note("call"))
            .Append(box->TweenPosition(Axis::X, 6, 0.02f).SetEase(Ease::Linear))
            .OnComplete(Note("done"));
    };
    build();
    // The walk runs from 0.02 to 0.04 and the joined scale from 0.02 to 0.06. What is appended
    // next waits for the longer of the two, so the last move runs from 0.06 to 0.08 and at 0.07 is
    // halfway from 4 to 6.
    Step(1, 0.07f);
    EXPECT_NEAR(box->Position().x, 5, 1e-3f);
    Step(1, 0.02f);
    EXPECT_THAT(notes, ElementsAre("walk", "there", "call", "done"));
    build();
    // One frame now spans the whole 0.08 seconds, and the callbacks must still come in sequence
    // order.
    Step(1, 0.1f);
    EXPECT_THAT(notes, ElementsAre("walk", "there", "call", "done"));
}

TEST_F(Tweening, AnglesGoTheShorterWay) {
    // From 350 to 30 the short way is 40 degrees up through 360, so halfway is 370, which reads as
    // 10. Going down the long way would pass 190.
    box->SetEulerAngles({0, 350, 0});
    box->TweenEulerAngles({0, 30, 0}, 0.2f).SetEase(Ease::Linear);
    Step(1, 0.1f);
    EXPECT_THAT(box->EulerAngles(), IsNear({0, 10, 0}));
}

TEST_F(Tweening, APathPassesItsPointsAtAnEvenPace) {
    box->TweenPath({{1, 1, 0}, {10, 0, 0}}, 2).SetEase(Ease::Linear);
    float nearest = infinity;
    for (int frame = 0; frame < 119; ++frame) {
        const Vec3 before = box->Position();
        Step();
        // The straight legs measure about 1.41 and 9.06. At an even pace each frame covers about
        // the same distance; giving each leg half the time would make the steps about 0.02 and
        // then 0.15, both outside the tolerance.
        EXPECT_NEAR(Distance(before, box->Position()), 0.089f, 0.03f);
        nearest = std::min(nearest, Distance(box->Position(), {1, 1, 0}));
    }
    Step(2);
    EXPECT_LT(nearest, 0.06f);
    EXPECT_EQ(box->Position(), Vec3(10, 0, 0));
}

TEST_F(Tweening, PunchAndShakeSwingBothWaysAndComeHome) {
    const Vec3 home{3, 4, 5};
    box->SetPosition(home);
    for (const bool punch : {true, false}) {
        const Tween tween = punch ? box->PunchPosition({8, 0, 0}, 1, 4) : box->ShakePosition(8, 1);
        Bounds swept;
        // Offsets are taken from home, which is not the origin, so a swing that forgot the
        // starting position would show. The position is read before each step; the resting place
        // is compared separately below.
        for (; tween.IsPlaying(); Step()) swept.Encapsulate(box->Position() - home);
        EXPECT_LT(swept.min.x, -1);
        EXPECT_GT(swept.max.x, 1);
        EXPECT_LE(swept.max.x, 8);
        EXPECT_EQ(box->Position(), home);
    }
}

} // namespace
} // namespace topfloor
