/*
 * Tests small level props one at a time, each in a tiny scene given as text: a cage that breaks
 * open, a trigger that calls bound handlers, an object that pops in, and a room's grid of points.
 * Most checks play to a chosen moment and compare a transform with the value expected then.
 */
#include "app/Register.h"
#include "engine/physics/Rigidbody.h"
#include "flow/props/CageBreaker.h"
#include "flow/props/EnableScaler.h"
#include "flow/props/RoomScript.h"
#include "flow/props/TriggerAction.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// Counts what a trigger tells it.
class Tally : public Behaviour {
public:
    // Registers the handlers under the names that scene text binds to, as in Tally.Came.
    static void Describe(Fields<Tally>& fields) {
        fields.AddHandler("Came", &Tally::Came);
        fields.AddHandler("Went", &Tally::Went);
    }
    void Came() { ++came; }
    void Went() { ++went; }

    int came = 0;
    int went = 0;
};

class LevelProps : public EngineTest {
protected:
    // The game's classes must be registered before a scene can name them.
    LevelProps() { RegisterGame(Use<ClassRegistry>()); }
};

TEST_F(LevelProps, AFreedCageLeavesItsHostageSwingsOpenShrinksThenSinksAndGoes) {
    LoadScene(R"(
- {name: Timers, SingletonTimer: {}}
- {name: Hostage, at: [2, 0, 3], turn: 30, children: [{template: level/cage}]}
)");
    Step();
    const Ref<CageBreaker> cage = Get<CageBreaker>("Cage");
    const Ref<Transform> front = Get("Front");
    // Kept as a reference so that the last check can see the object go: it tests false once the
    // object is destroyed.
    const Ref<SceneObject> body = &cage->GetObject();
    const float start = Time::Now();
    cage->BreakOpen(1);
    EXPECT_FALSE(cage->GetTransform().Parent()) << "the hostage walks away from it";
    EXPECT_THAT(cage->GetTransform().Position(), IsNear({2, 0, 3}));

    // Plays up to a moment counted from the break, so the rounding of each play to whole frames
    // doesn't add up over the test.
    const auto playTo = [&](float seconds) { Play(seconds - (Time::Now() - start)); };
    playTo(0.15f);
    EXPECT_NEAR(front->LocalScale().x, 1, 1e-3f) << "the shrinking waits a tenth of the break";
    // With a break of 1.6 s the shrinking runs from 0.16 s to about 0.69 s, so 0.15 s and 0.72 s
    // lie just outside it.
    playTo(0.72f);
    EXPECT_NEAR(front->LocalScale().x, CageBreaker::shrunkScale, 1e-3f) << "and takes a third of it";
    playTo(1.65f);
    // Euler angles read from 0 to 360, so a swing of -88 degrees shows as 272.
    EXPECT_NEAR(front->LocalEulerAngles().x, 360 - 88, 0.1f) << "the sides have swung out over 1.6 s";
    EXPECT_NEAR(Get("Left")->LocalEulerAngles().y, 90, 0.1f);
    playTo(3.05f);
    EXPECT_NEAR(cage->GetTransform().Position().y, 0, 1e-3f) << "the wreck rests until 3.1 s";
    playTo(4.15f);
    EXPECT_NEAR(cage->GetTransform().Position().y, -CageBreaker::sinkDepth, 1e-3f);
    EXPECT_TRUE(body);
    playTo(5.2f);
    EXPECT_FALSE(body) << "gone 2 s after it began to sink";
}

TEST_F(LevelProps, ATriggerCallsItsBoundActionsAsThingsComeAndGo) {
    Register<Tally>();
    LoadScene(R"(
- {name: Tally, Tally: {}}
- {name: Pad, layer: Triggers, BoxCollider: {size: 1, isTrigger: true},
   TriggerAction: {enterActions: Tally.Came, exitActions: Tally.Went}}
- {name: Ball, at: [0, 0, -2], Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.2}}
)");
    Step();
    // At speed 4 the ball, radius 0.2, meets the pad's face at z -0.5 after 1.3 / 4 = 0.33 s and
    // clears the far one after 2.7 / 4 = 0.68 s. The checks at 0.4 s and 1 s fall inside and
    // beyond the pad.
    Get<Rigidbody>("Ball")->SetVelocity({0, 0, 4});
    Play(0.4f);
    EXPECT_EQ(Get<Tally>("Tally")->came, 1);
    EXPECT_EQ(Get<Tally>("Tally")->went, 0);
    Play(0.6f);
    EXPECT_EQ(Get<Tally>("Tally")->went, 1);
}

TEST_F(LevelProps, AnEnableScalerPopsItsObjectInEachTimeItComesOn) {
    LoadScene("- {name: Sign, EnableScaler: {}}");
    // The second round shows that switching the object off and on starts the pop again from the
    // small scale.
    for (int time = 0; time < 2; ++time) {
        EXPECT_NEAR(Get("Sign")->LocalScale().x, EnableScaler::startScale, 1e-3f);
        Play(0.25f);
        EXPECT_GT(Get("Sign")->LocalScale().x, 1) << "it overshoots on the way";
        Play(0.3f);
        EXPECT_NEAR(Get("Sign")->LocalScale().x, 1, 1e-3f);
        Named("Sign").SetActive(false);
        Named("Sign").SetActive(true);
    }
}

TEST_F(LevelProps, ARoomsGridNumbersItsPointsRowByRowAndKnowsNoOthers) {
    // Three points to a row and five rows, y going from -1 to 1 in halves. The rows differ in
    // width: 1 and 15 lie 0.5 from the middle, 6 and 10 a whole 1. Numbers outside 1 to 15 give
    // the origin, the same as point 8.
    const std::pair<int, Vec2> cases[] = {{1, {-0.5f, -1}}, {2, {0, -1}},     {6, {1, -0.5f}},
                                          {8, {0, 0}},      {10, {-1, 0.5f}}, {15, {0.5f, 1}},
                                          {0, {0, 0}},      {16, {0, 0}},     {-1, {0, 0}}};
    for (const auto& [n, point] : cases) EXPECT_THAT(RoomScript::GetPoint(n), IsNear2(point)) << n;
}

} // namespace
} // namespace topfloor
