/*
 * Tests components that raise triggers or destroy objects after a delay, and one that projects a
 * finger onto the ground. The timed tests run in fixed small steps and compare the frame numbers
 * at which a trigger asset was raised, noted by a listener in the scene. The projection tests
 * press, move and release a finger, step a frame after each so that the component sees it, and
 * read the result from shared cursor assets. Assets are written before the scenes that refer to
 * them.
 */
#include <SDL2/SDL.h>

#include "engine/content/AssetLibrary.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Objects.h"
#include "framework/ProjectionClicker.h"
#include "framework/Register.h"
#include "framework/TriggerOnTimer.h"
#include "framework/TriggerToDestroy.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// Counts the raises of the simple triggers that the scene names.
struct Tally : Behaviour {
    static void Describe(Fields<Tally>& fields) { fields.Add("of", &Tally::of); }
    // Subscribes when the component starts, so raises before that are not noted. The frame number
    // is stored rather than a count, which lets tests check the exact moment.
    void Start() override {
        for (const Ref<SimpleTrigger>& trigger : of) {
            trigger->AddCallback(this, {this, [this] { frames.push_back(Time::Frame()); }});
        }
    }
    std::vector<Ref<SimpleTrigger>> of;
    std::vector<int> frames;
};

class TimedTriggers : public EngineTest {
protected:
    static constexpr float step = 0.0625f;

    TimedTriggers() {
        RegisterFramework(Use<ClassRegistry>());
        Register<Tally>();
        Write("assets/signals.yaml", R"(
            ring: {SimpleTrigger: {}}
            kill: {SimpleTrigger: {}}
            gone: {SimpleTrigger: {}}
        )");
    }
};

TEST_F(TimedTriggers, ATimerRaisesStrictlyAfterItsTimeAndLoopsFromZero) {
    LoadScene(R"(
        - {name: Once, TriggerOnTimer: {trigger: signals/ring, time: 1}}
        - {name: Ears, Tally: {of: [signals/ring]}}
    )");
    Step(1, step);
    // The frame just run already counted one step. Frame start + 15 therefore makes exactly one
    // second, and start + 16 is the first one past it.
    const int start = Time::Frame();
    Step(40, step);
    // Counting began in the first frame: sixteen steps make exactly one second, the seventeenth passes it.
    EXPECT_THAT(Get<Tally>("Ears")->frames, testing::ElementsAre(start + 16));

    // Built in code instead of from a scene; its name is made of TA_ and the name of the trigger
    // asset.
    const Ref<TriggerOnTimer> looping = TriggerOnTimer::CreateNew(LoadAsset<SimpleTrigger>("signals/ring"), 1, true);
    EXPECT_EQ(looping->Name(), "TA_ring");
    Get<Tally>("Ears")->frames.clear();
    Step(1, step);
    const int made = Time::Frame();
    Step(40, step);
    // The loop begins again from zero and does not carry over the extra 1/16 s, so the second
    // raise comes seventeen frames after the first, not sixteen.
    EXPECT_THAT(Get<Tally>("Ears")->frames, testing::ElementsAre(made + 16, made + 33));

    // The one-shot timer has long fired, and the reset makes it count again. The looping one is
    // switched off, so the single raise within 1.25 s must come from the reset timer.
    Get<TriggerOnTimer>("Once")->ResetTimer();
    Get<Tally>("Ears")->frames.clear();
    looping->SetEnabled(false);
    Step(20, step);
    EXPECT_EQ(Get<Tally>("Ears")->frames.size(), 1u);
}

TEST_F(TimedTriggers, DestructionOnStartWaitsTwoHundredthsAndTheEarliestDeadlineWins) {
    LoadScene(R"(
        - {name: Ears, Tally: {of: [signals/gone]}}
        - name: Doomed
          TriggerToDestroy: {triggerToDestroy: signals/kill, triggerOnDestruction: signals/gone, onStart: true,
                             delayFromStart: 0, delayFromTrigger: 5}
        - name: Later
          TriggerToDestroy: {triggerToDestroy: signals/kill, triggerOnDestruction: signals/gone, delayFromTrigger: 0.5,
                             target: Victim}
        - name: Victim
    )");
    const Ref<SceneObject> doomed = FindObject("Doomed");
    const Ref<SceneObject> victim = FindObject("Victim");
    Step(1, 0.01f);
    EXPECT_TRUE(doomed) << "destroyed 0.02 s after its first frame";
    // The signal comes while the object still exists, so listeners can act before it is gone.
    EXPECT_EQ(Get<Tally>("Ears")->frames.size(), 1u);
    Step(2, 0.01f);
    EXPECT_FALSE(doomed);

    LoadAsset<SimpleTrigger>("signals/kill")->Raise(nullptr);
    // Seven steps make 0.4375 s, short of the 0.5 s delay; three more make 0.625 s.
    Step(7, step);
    EXPECT_TRUE(victim);
    Step(3, step);
    EXPECT_FALSE(victim);
    EXPECT_TRUE(FindObject("Later")) << "its target went, not itself";
}

class Projection : public EngineTest {
protected:
    Projection() {
        RegisterFramework(Use<ClassRegistry>());
        Use<Input>();
        Write("assets/cursor.yaml", R"(
            at: {Vector2Variable: {}}
            began: {Vector2Trigger: {}}
            ended: {Vector2Trigger: {}}
        )");
    }

    // The camera looks straight down from a height of 10. The ground is 1 thick and centred at
    // -0.5, so its top lies at y = 0 and a hit there has a height of zero.
    void Load(const char* axis) {
        LoadScene(std::string(R"(
            - {name: MainCamera, at: [0, 10, 0], turn: [90, 0, 0], Camera: {}}
            - name: Ground
              at: [0, -0.5, 0]
              layer: Floor
              BoxCollider: {size: [100, 1, 100]}
            - name: Clicker
              ProjectionClicker: {axis: )") +
                  axis + R"(, planeMask: Floor, distance0: 1, distanceMax: 50,
                                  onBegan: cursor/began, onEnded: cursor/ended, cursorTarget: cursor/at}
        )");
    }
    static Vec2 Cursor() { return LoadAsset<Vector2Variable>("cursor/at")->Value(); }
};

TEST_F(Projection, TheFirstTouchIsProjectedOntoTheGround) {
    Load("XZ");
    Step();
    const Vec2 middle(Screen::Width() / 2.f, Screen::Height() / 2.f);
    Input::PressFinger(0, middle);
    Step();
    EXPECT_THAT(Cursor(), IsNear2({0, 0}, 1e-2f));
    EXPECT_THAT(LoadAsset<Vector2Trigger>("cursor/began")->Position(), IsNear2({0, 0}, 1e-2f));
    // The finger position is computed from a world point, so the expected hit is known whatever
    // the screen size. With XZ, the point (3, 0, 2) gives the cursor (3, 2).
    const Vec3 aside = Camera::Main()->WorldToScreenPoint({3, 0, 2});
    Input::MoveFinger(0, {aside.x, aside.y});
    Step();
    EXPECT_THAT(Cursor(), IsNear2({3, 2}, 1e-2f));
    Input::ReleaseFinger(0);
    Step();
    // In the frame of the release the trigger still carries the last hit; one frame later the
    // cursor variable falls back to zero.
    EXPECT_THAT(LoadAsset<Vector2Trigger>("cursor/ended")->Position(), IsNear2({3, 2}, 1e-2f));
    Step();
    EXPECT_THAT(Cursor(), IsNear2({0, 0})) << "nothing touched";
}

TEST_F(Projection, AxesAndMisses) {
    Load("XY");
    Step();
    const Vec3 aside = Camera::Main()->WorldToScreenPoint({3, 0, 2});
    Input::PressFinger(0, {aside.x, aside.y});
    Step();
    // The same world point as in the XZ test now gives (3, 0), since the height of the hit takes
    // the place of its depth.
    EXPECT_THAT(Cursor(), IsNear2({3, 0}, 1e-2f)) << "x and y of the hit";
    // Past the edge of the ground the ray meets nothing.
    const Vec3 off = Camera::Main()->WorldToScreenPoint({0, -20, 200});
    // The ground ends at z = 50. The cursor held (3, 0) before, so zero shows that a miss
    // overwrites the old value instead of keeping it.
    Input::MoveFinger(0, {off.x, off.y});
    Step();
    EXPECT_THAT(Cursor(), IsNear2({0, 0}));
}

TEST_F(Projection, APerpendicularClickerRaisesTheScreenPosition) {
    Load("Cam_Perpendicular");
    Step();
    // In this mode no ray is involved in the result: the pixel position goes into the trigger
    // unchanged.
    Input::PressFinger(0, {40, 50});
    Step();
    EXPECT_THAT(LoadAsset<Vector2Trigger>("cursor/began")->Position(), IsNear2({40, 50}));
}

} // namespace
} // namespace topfloor
