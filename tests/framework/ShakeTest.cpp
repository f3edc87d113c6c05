/*
 * Starts shakes on a camera that hangs under a rig and checks how its local position and angles
 * follow. Settings describe a shake, and AddShakeEvent turns them into an event in the running
 * list of the one ShakeTransform. Each frame updates the events and applies the sum of their
 * noise, and an event whose time is up leaves the list. Most tests fetch their settings from a
 * component that the scene fills, so the loading of these assets is exercised too.
 */
#include "framework/Register.h"
#include "framework/ShakeTransform.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using Target = ShakeTransformEventData::Target;

/// Reaches the shake settings that the scene names.
struct Settings : Behaviour {
    // The quoted names are the keys under Settings in the scene text, so the two must change
    // together.
    static void Describe(Fields<Settings>& fields) {
        fields.Add("kick", &Settings::kick);
        fields.Add("turn", &Settings::turn);
        fields.Add("push", &Settings::push);
        fields.Add("pushForward", &Settings::pushForward);
    }
    Ref<ShakeTransformEventData> kick, turn, push, pushForward;
};

class Shakes : public EngineTest {
protected:
    // One sixteenth is exact in binary, so sixteen steps add up to exactly one second and tests
    // can count frames.
    static constexpr float step = 0.0625f;

    Shakes() {
        RegisterFramework(Use<ClassRegistry>());
        // This type belongs to the test and not to the framework, so it is registered separately,
        // before the scene that names it is loaded.
        Register<Settings>();
        Write("assets/shakes.yaml", R"(
            kick: {target: Position, amplitude: 2}
            turn: {target: Rotation, amplitude: 30}
            push: {target: Directional, amplitude: 2}
            pushForward: {target: Directional, amplitude: 2, hasFixedDirection: true, fixedDirection: [0, 0, 1]}
        )");
        // The rig stands at x = 10 to keep local and world positions apart: a shake moves the
        // camera around its parent, and afterwards its world position must be (10, 0, 0) again.
        LoadScene(R"(
            - name: Rig
              at: [10, 0, 0]
              children:
                - name: Camera
                  ShakeTransform: {}
                  Settings: {kick: shakes/kick, turn: shakes/turn, push: shakes/push, pushForward: shakes/pushForward}
        )");
        Step();
    }

    Transform& Camera() { return *Get("Camera"); }
    Settings& Assets() { return *Get<Settings>("Camera"); }
    // Gives the live list, not a snapshot: entries vanish as their shakes end, so an index holds
    // only until the next step.
    const std::vector<ShakeTransform::ShakeEvent>& Running() { return ShakeTransform::instance->ShakeEvents(); }
};

TEST(ShakeSettings, TheDefaultBlendRisesToFullAtAFifthAndFadesOut) {
    const ShakeTransformEventData data;
    EXPECT_FLOAT_EQ(data.blendOverLifetime.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(data.blendOverLifetime.Evaluate(0.2f), 1);
    EXPECT_FLOAT_EQ(data.blendOverLifetime.Evaluate(1), 0);
    EXPECT_FLOAT_EQ(data.blendOverLifetime.Evaluate(2), 0);
    // A straight rise to 1 at 0.2 would give 0.25 here.
    EXPECT_GT(data.blendOverLifetime.Evaluate(0.05f), 0.4f) << "the rise is steep";
    EXPECT_GT(data.blendOverLifetime.Evaluate(0.2f), data.blendOverLifetime.Evaluate(0.6f));
}

TEST_F(Shakes, AnEventIsUpdatedUntilItsTimeIsUpAndEndsAtZero) {
    ShakeTransform::AddShakeEvent(Assets().kick, Vec3(0));
    // A separate event, updated by hand; the one added above is left untouched for the frame loop
    // further down.
    ShakeTransform::ShakeEvent event(Assets().kick, Vec3(0));
    event.Update(0);
    EXPECT_EQ(event.noise, Vec3(0)) << "no strength at the start";
    // Three quarters of a second leave it alive; the fourth quarter reaches the full second and
    // ends it.
    for (int i = 0; i < 3; ++i) event.Update(0.25f);
    EXPECT_TRUE(event.IsAlive());
    event.Update(0.25f);
    EXPECT_FALSE(event.IsAlive());
    EXPECT_THAT(event.noise, IsNear(Vec3(0), 1e-6f));

    // On the frame loop: 16 frames of 1/16 s, the last of which gives nothing and removes it.
    Step(15, step);
    // After 15 / 16 s the blend is near zero but the event still runs and still moves the camera.
    EXPECT_EQ(Running().size(), 1u);
    EXPECT_GT(glm::length(Camera().LocalPosition()), 0);
    Step(1, step);
    EXPECT_TRUE(Running().empty());
    EXPECT_THAT(Camera().LocalPosition(), IsNear(Vec3(0), 1e-6f));
}

TEST_F(Shakes, EachKindMovesOrTurnsOnly) {
    struct Case {
        const char* name;
        Ref<ShakeTransformEventData> data;
        Vec3 direction;
        bool moves;
        bool turns;
    };
    const Case cases[] = {
        {"position", Assets().kick, Vec3(0), true, false},
        {"rotation", Assets().turn, Vec3(0), false, true},
        {"directional without a direction", Assets().push, Vec3(0), false, false},
        {"directional", Assets().push, {1, 0, 0}, true, false},
    };
    for (const Case& c : cases) {
        ShakeTransform::AddShakeEvent(c.data, c.direction);
        Step(3, step);
        const Vec3 angles = Camera().LocalEulerAngles();
        // A small negative turn reads back as nearly 360 degrees, so each angle is measured the
        // short way round: 358 counts as 2.
        const float turned = glm::length(glm::min(angles, Vec3(360) - angles));
        EXPECT_EQ(glm::length(Camera().LocalPosition()) > 1e-4f, c.moves) << c.name;
        EXPECT_EQ(turned > 1e-3f, c.turns) << c.name;
        // Together with the three steps above this is 23 / 16 s, longer than the shake, so the
        // next case starts with an empty list.
        Step(20, step);
        EXPECT_THAT(Camera().LocalPosition(), IsNear(Vec3(0), 1e-6f)) << "put back once over";
    }
    EXPECT_THAT(Camera().Position(), IsNear({10, 0, 0}));
}

TEST_F(Shakes, AFixedDirectionWinsOverTheGivenOne) {
    ShakeTransform::AddShakeEvent(Assets().pushForward, {1, 0, 0});
    Step(3, step);
    const Vec3 moved = Camera().LocalPosition();
    EXPECT_GT(std::abs(moved.z), 1e-4f);
    EXPECT_NEAR(moved.x, 0, 1e-6f);
    EXPECT_NEAR(moved.y, 0, 1e-6f);

    // Shaken by itself, an asset gives no direction: without a fixed one it moves nothing.
    Step(20, step);
    Assets().push->ShakeUp();
    ASSERT_EQ(Running().size(), 1u);
    EXPECT_EQ(Running()[0].direction, Vec3(0));
    Step(3, step);
    EXPECT_THAT(Camera().LocalPosition(), IsNear(Vec3(0), 1e-6f));
}

TEST_F(Shakes, EventsAddUpAndEachReadsItsOwnNoise) {
    ShakeTransform::AddShakeEvent(Assets().kick, Vec3(0));
    ShakeTransform::AddShakeEvent(Assets().kick, Vec3(0));
    ASSERT_EQ(Running().size(), 2u);
    // Without different offsets two equal shakes would move in step and merely double the
    // amplitude.
    EXPECT_NE(Running()[0].noiseOffset, Running()[1].noiseOffset);
    Step(3, step);
    EXPECT_THAT(Camera().LocalPosition(), IsNear(Running()[0].noise + Running()[1].noise, 1e-5f));
}

TEST_F(Shakes, SettingsMadeOnTheSpot) {
    ShakeTransform::AddShakeEvent(0.5f, 2, 0.5f, ShakeTransformEventData().blendOverLifetime, {0, 1, 0},
                                  Target::Directional);
    ASSERT_EQ(Running().size(), 1u);
    // Read before the next step, because the reference goes through an event that later leaves the
    // list.
    const auto& data = *Running()[0].data;
    EXPECT_EQ(data.amplitude, 0.5f);
    EXPECT_EQ(data.frequency, 2);
    EXPECT_FALSE(data.hasFixedDirection);
    Step(2, step);
    EXPECT_NEAR(Camera().LocalPosition().x, 0, 1e-6f);
    EXPECT_GT(std::abs(Camera().LocalPosition().y), 1e-5f);
    // Nine steps in all make 0.5625 s, past the length of 0.5 s given as the third argument.
    Step(7, step);
    EXPECT_TRUE(Running().empty());
}

TEST_F(Shakes, AShakeWithoutLengthIsOverAtOnce) {
    ShakeTransform::AddShakeEvent(1, 1, 0, ShakeTransformEventData().blendOverLifetime, Vec3(0), Target::Position);
    // Age and length are both zero here, so their plain quotient would not be a number and would
    // spoil the position.
    Step(1, 0);
    EXPECT_TRUE(Running().empty());
    EXPECT_THAT(Camera().LocalPosition(), IsNear(Vec3(0))) << "no strength, and no division by zero";
}

TEST_F(Shakes, WithoutEventsTheTransformIsPutBack) {
    // The component owns the local transform: even with no shake running, a frame overwrites what
    // others set. Lasting offsets belong on the parent.
    Camera().SetLocalPosition({1, 2, 3});
    Camera().SetLocalEulerAngles({0, 45, 0});
    Step();
    EXPECT_THAT(Camera().LocalPosition(), IsNear(Vec3(0)));
    EXPECT_THAT(Camera().LocalEulerAngles(), IsNear(Vec3(0)));
}

} // namespace
} // namespace topfloor
