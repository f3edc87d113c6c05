/*
 * Checks the Animator from end to end: clips and controllers are written as YAML, a small rig is
 * loaded with one of them, time is played forward, and the resulting transforms, fields and events
 * are read back. The fixture's clips use round numbers, so that a pose shows directly how far a
 * clip or a fade has come. Gauge stands in for a game component, with fields that tracks can drive
 * and handlers that events can call. A controller has to be written before the rig that names it
 * is loaded.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

/// A component with a field to animate and a handler for events, which it notes with its argument.
struct Gauge : Component {
    // The names given here are the ones that clips use: a track addresses Gauge.level, and an
    // event calls Note or Tick.
    static void Describe(Fields<Gauge>& fields) {
        fields.Add("level", &Gauge::level);
        fields.Add("tint", &Gauge::tint);
        fields.AddHandler("Note", &Gauge::Note);
        fields.AddHandler("Tick", &Gauge::Tick);
    }
    void Note(int value) { notes.push_back(value); }
    // The -1 marks a call without an argument, so a single list shows the order of both kinds of
    // event.
    void Tick() { notes.push_back(-1); }

    float level = 0;
    Color tint;
    std::vector<int> notes;
};

class Animating : public EngineTest {
protected:
    Animating() {
        Register<Gauge>();
        // Two states that hold the arm at different places, so a fade between them shows as a blend.
        Write("animations/test/low.yaml", R"(
            tracks: [{path: Arm, property: position, keys: [[0, 0, 0, 0], [1, 0, 0, 0]]}]
        )");
        Write("animations/test/high.yaml", R"(
            tracks: [{path: Arm, property: position, keys: [[0, 10, 0, 0], [1, 10, 0, 0]]}]
        )");
        // The rig has two objects called Arm, and the path tells them apart: Body/Arm turns while
        // the outer Arm is switched off. Level is back at 0 by the end, so a value of 1 can be
        // read in the middle alone, whereas enabled and active hold their first value until 0.8.
        Write("animations/test/lift.yaml", R"(
            tracks:
              - {path: Body/Arm, property: rotation, smooth: false, keys: [[0, 0, 0, 0], [1, 90, 0, 0]]}
              - {path: Body, property: Gauge.level, smooth: false, keys: [[0, 0], [0.5, 1], [1, 0]]}
              - {path: Body, property: Gauge.tint, keys: [[0, 1, 0, 0, 1]]}
              - {path: Body, property: Gauge.enabled, keys: [[0, 0], [0.8, 0], [1, 1]]}
              - {path: Arm, property: active, keys: [[0, 1], [0.8, 1], [1, 0]]}
        )");
        // The one key lies at time 0, so the length is given outright to make a pass last a
        // second. The events are listed out of time order, yet the test expects Tick, at 0, ahead
        // of Note, at 0.5.
        Write("animations/test/ticking.yaml", R"(
            loop: true
            length: 1
            tracks: [{path: Arm, property: scale, keys: [[0, 1, 1, 1]]}]
            events: [{time: 0.5, function: Note, int: 7}, {time: 0, function: Tick}]
        )");
        // The path "." means the animated object itself. Each pass carries it 2 units along its
        // own z axis, and the loop then starts again from 0.
        Write("animations/test/stride.yaml", R"(
            loop: true
            tracks: [{path: ., property: position, smooth: false, keys: [[0, 0, 0, 0], [1, 0, 0, 2]]}]
        )");
        // Low comes first and is the state that the rig starts in. The fade to High takes half a
        // second, and the other two transitions switch at once. Greater is strict, so a Level of
        // exactly 2 does not lead to Lift.
        Write("animations/test/moves.yaml", R"(
            parameters:
              - {name: Up, type: Trigger}
              - {name: Level, type: Float}
              - {name: Raised, type: Bool}
              - {name: Style, type: Int}
            layers:
              - states: [{name: Low, clip: test/low}, {name: High, clip: test/high}, {name: Lift, clip: test/lift}]
                transitions:
                  - {from: Any, to: High, duration: 0.5, conditions: [{parameter: Up}]}
                  - {from: High, to: Low, duration: 0, conditions: [{parameter: Raised, mode: IfNot}]}
                  - {from: Low, to: Lift, duration: 0, conditions: [{parameter: Level, mode: Greater, threshold: 2}, {parameter: Style, mode: Equals, threshold: 3}]}
        )");
    }

    // The extra text is pasted into the Animator's map after a comma; when it is empty, the
    // trailing comma is still valid YAML. The Gauge starts disabled, so a test can see a clip
    // enable it.
    Ref<Animator> Rig(const std::string& controller, const std::string& extra = "") {
        LoadScene(R"(
            - name: Rig
              Animator: {controller: )" +
                  controller + ", " + extra + R"(}
              children:
                - {name: Arm, at: [0, 1, 0]}
                - {name: Body, Gauge: {enabled: false}, children: [{name: Arm, at: [0, 2, 0]}]}
        )");
        return Get<Animator>("Rig");
    }
};

TEST_F(Animating, AClipMovesABoneAndAFieldThroughItsKeys) {
    Write("animations/test/solo.yaml", "layers: [{states: [{name: Lift, clip: test/lift}]}]");
    Rig("test/solo");
    const Ref<Transform> arm = Named("Body").FindChild("Arm")->GetTransform();
    const Ref<Gauge> gauge = Get<Gauge>("Body");
    Play(0.5f);
    EXPECT_NEAR(arm->LocalEulerAngles().x, 45, 1);
    // Level changes by 2 per second around its peak, so the tolerance of 0.04 allows for 0.02
    // seconds of frame timing.
    EXPECT_NEAR(gauge->level, 1, 0.04f);
    EXPECT_TRUE(Named("Rig").FindChild("Arm")->IsActiveSelf());
    EXPECT_EQ(gauge->tint.g, 0);
    EXPECT_FALSE(gauge->IsEnabled());
    // The first Arm, which the clip does not name by its path, stays where it was.
    EXPECT_THAT(Named("Rig").FindChild("Arm")->GetTransform().LocalPosition(), IsNear({0, 1, 0}));
    // This goes to 1.5 seconds, past the end of a clip that does not loop, so the values of its
    // last keys must hold.
    Play(1);
    EXPECT_NEAR(arm->LocalEulerAngles().x, 90, 0.1f);
    EXPECT_NEAR(gauge->level, 0, 1e-4f);
    EXPECT_TRUE(gauge->IsEnabled());
    EXPECT_FALSE(Named("Rig").FindChild("Arm")->IsActiveSelf());
    // A bone's other properties keep the pose that they had.
    EXPECT_THAT(arm->LocalPosition(), IsNear({0, 2, 0}));
}

TEST_F(Animating, ATriggerCrossFadesOverTheTransitionsDuration) {
    const Ref<Animator> animator = Rig("test/moves");
    const Ref<Transform> arm = Get("Arm");
    Step(3);
    // Raised has to be true before High is entered, because the transition from High to Low fires
    // as soon as it is false.
    animator->SetBool("Raised", true);
    animator->SetTrigger("Up");
    Play(0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    // During a fade the state being entered already counts as the current one.
    EXPECT_TRUE(animator->IsInState("High"));
    // A quarter of a second into a half-second fade is half way, so x lies midway between Low's 0
    // and High's 10.
    EXPECT_NEAR(arm->LocalPosition().x, 5, 0.4f);
    Play(0.3f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(arm->LocalPosition().x, 10, 1e-3f);

    // The trigger was used up, and a way from any state does not lead back into the state itself.
    animator->SetTrigger("Up");
    Step();
    EXPECT_FALSE(animator->IsInTransition());
    // The second trigger led nowhere and is still waiting. Left set, it would send the rig from
    // Low up to High again as soon as Raised is cleared below.
    animator->ResetTrigger("Up");

    animator->SetBool("Raised", false);
    Step();
    EXPECT_TRUE(animator->IsInState("Low"));
    EXPECT_NEAR(arm->LocalPosition().x, 0, 1e-3f);
}

TEST_F(Animating, AllConditionsMustHold) {
    const Ref<Animator> animator = Rig("test/moves");
    // The first case meets both conditions, and each of the others breaks one: 2 is not greater
    // than 2, and style 2 is not 3.
    const struct {
        float level;
        int style;
        bool lifts;
    } cases[] = {{3, 3, true}, {2, 3, false}, {3, 2, false}};
    for (const auto& [level, style, lifts] : cases) {
        // Back to Low first, since the case that lifts leaves the rig in another state.
        animator->Play("Low");
        animator->SetFloat("Level", level);
        animator->SetInteger("Style", style);
        Step();
        EXPECT_EQ(animator->IsInState("Lift"), lifts) << level << " " << style;
    }
    EXPECT_EQ(animator->GetInteger("Style"), 2);
    EXPECT_EQ(animator->GetFloat("Level"), 3);
}

TEST_F(Animating, AnUnknownParameterIsReportedOnceAndChangesNothing) {
    const Ref<Animator> animator = Rig("test/moves");
    animator->SetFloat("Missing", 1);
    animator->SetFloat("Missing", 2);
    animator->SetTrigger("Level");
    // One warning covers both calls with the unknown name, and the other is for using the float
    // Level as a trigger.
    EXPECT_EQ(TakeWarnings().size(), 2u);
    EXPECT_EQ(animator->GetFloat("Level"), 0);
}

TEST_F(Animating, AnEventReachesADisabledComponentOncePerPass) {
    Write("animations/test/ticker.yaml", "layers: [{states: [{name: Tick, clip: test/ticking}]}]");
    Rig("test/ticker");
    // Placed on the animator's own object, and disabled by the initialiser as it is added.
    const Ref<Gauge> gauge = Named("Rig").AddComponent<Gauge>([](Gauge& added) { added.SetEnabled(false); });
    Play(2.25f);
    // In 2.25 seconds Tick falls at 0, 1 and 2, and Note at 0.5 and 1.5.
    EXPECT_THAT(gauge->notes, ElementsAre(-1, 7, -1, 7, -1));
    // At four times the speed, a frame spans more than an event's gap, and still each pass raises each once.
    Get<Animator>("Rig")->SetSpeed(4);
    gauge->notes.clear();
    // One second at speed 4 runs the clip from 2.25 to 6.25. That takes in Note at 2.5, 3.5, 4.5
    // and 5.5, and Tick at 3, 4, 5 and 6: four of each.
    Play(1);
    EXPECT_EQ(std::count(gauge->notes.begin(), gauge->notes.end(), 7), 4);
    EXPECT_EQ(std::count(gauge->notes.begin(), gauge->notes.end(), -1), 4);
}

TEST_F(Animating, AnAnimatorOnRealTimePlaysWhileTheGameIsPaused) {
    Write("animations/test/solo.yaml", "layers: [{states: [{name: Lift, clip: test/lift}]}]");
    for (const bool unscaled : {true, false}) {
        Rig("test/solo", unscaled ? "unscaledTime: true" : "");
        Time::SetScale(0);
        Play(0.5f);
        // On real time the clip reaches its peak of 1 at half a second; on game time it stays at
        // its first key, 0.
        EXPECT_NEAR(Get<Gauge>("Body")->level, unscaled ? 1.f : 0.f, 0.04f) << unscaled;
        // The scale is global, so it is put back before the next rig is loaded.
        Time::SetScale(1);
    }
}

TEST_F(Animating, AnEventThatNothingTakesIsAnError) {
    Write("animations/test/ticker.yaml", "layers: [{states: [{name: Tick, clip: test/ticking}]}]");
    // Body's Gauge does have a Tick handler, but it sits on a child. Events go to the components
    // of the animator's own object, and there nothing takes this one.
    Rig("test/ticker");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Tick")));
}

TEST_F(Animating, RootMotionMovesTheObjectAlongItsFacing) {
    Write("animations/test/walker.yaml", "layers: [{states: [{name: Walk, clip: test/stride}]}]");
    for (const bool applied : {true, false}) {
        const Ref<Animator> animator = Rig("test/walker", applied ? "applyRootMotion: true" : "");
        // A yaw of 90 degrees turns the clip's +z into the world's +x. One and a half passes of 2
        // units then give x = 3, which also shows that the loop's jump back to 0 does not undo the
        // distance.
        Get("Rig")->SetEulerAngles({0, 90, 0});
        Play(1.5f);
        EXPECT_THAT(Get("Rig")->Position(), IsNear(applied ? Vec3(3, 0, 0) : Vec3(0), 0.05f)) << applied;
    }
}

TEST_F(Animating, AMaskedLayerLaysItsPoseOverTheBaseByItsWeight) {
    // Masking Body takes in the arm below it. The outer Arm lies outside the mask, so it keeps the
    // base layer's x of 10, and the part of the lift clip that would switch it off has no effect.
    Write("animations/test/layered.yaml", R"(
        layers:
          - states: [{name: High, clip: test/high}]
          - {name: Arms, weight: 0.25, mask: [Body], states: [{name: Lift, clip: test/lift}]}
    )");
    const Ref<Animator> animator = Rig("test/layered");
    Play(1);
    const Ref<Transform> innerArm = Named("Body").FindChild("Arm")->GetTransform();
    // At a quarter of the weight, the clip's final 90 degrees show as 22.5.
    EXPECT_NEAR(innerArm->LocalEulerAngles().x, 90 * 0.25f, 0.5f);
    EXPECT_NEAR(Get("Arm")->LocalPosition().x, 10, 1e-3f);
    animator->SetLayerWeight(animator->LayerIndex("Arms"), 1);
    Step();
    EXPECT_NEAR(innerArm->LocalEulerAngles().x, 90, 0.1f);
}

TEST_F(Animating, AControllerWithAWayToNowhereFailsToLoad) {
    Write("animations/test/broken.yaml", R"(
        layers: [{states: [{name: Low}], transitions: [{from: Low, to: Nowhere}]}]
    )");
    LoadScene("[{name: Rig, Animator: {controller: test/broken}}]");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken.yaml:2: a layer has no state Nowhere")));
}

} // namespace
} // namespace topfloor
