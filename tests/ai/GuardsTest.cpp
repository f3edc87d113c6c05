#include "ai/EnemyRagdoll.h"
#include "ai/Register.h"
#include "ai/guards/GoldenJohnnyFSM.h"
#include "ai/movement/PatrolModFSM.h"
#include "ai/movement/RunAwayModFSM.h"
#include "ai/movement/SweepModFSM.h"
#include "combat/Damageable.h"
#include "combat/Register.h"
#include "economy/Register.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAreArray;

class Guards : public EngineTest {
protected:
    Guards() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
    }

    /// The level's managers, a floor, and the guards given.
    void LoadGuards(const std::string& guards) {
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Registry, EnemyCollection: {}},
            {template: enemies/data_manager},
            {name: Floor, layer: Floor, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}},)" +
                  guards + "]");
        Step();
    }

    static float Yaw(std::string_view name) { return Get(name)->EulerAngles().y; }
};

TEST_F(Guards, AGuardIsAFrozenBodyUntilTheKillingHitThrowsItAsARagdoll) {
    LoadGuards("{template: enemies/guard, name: Target, at: [0, 0, 5]}");
    const Ref<EnemyRagdoll> ragdoll = Get<EnemyRagdoll>("Target");
    const std::vector<Ref<Rigidbody>> bones = Named("Hips").GetComponentsInChildren<Rigidbody>();
    ASSERT_GE(bones.size(), 10u);
    for (const Ref<Rigidbody>& bone : bones) {
        EXPECT_TRUE(bone->IsKinematic());
        EXPECT_FALSE(bone->DetectCollisions());
    }
    for (const Ref<Collider>& bone : Named("Hips").GetComponentsInChildren<Collider>()) EXPECT_FALSE(bone->IsEnabled());
    EXPECT_EQ(&ragdoll->HitBone()->GetObject(), &Named("Chest"));
    EXPECT_EQ(Get<GoldenJohnnyFSM>("Target")->HitBone(), ragdoll->HitBone());

    const Vec3 hipsBefore = Get("Hips")->Position();
    Get<GoldenJohnnyFSM>("Target")->GetHit(5, {0, 2, 6});
    for (const Ref<Rigidbody>& bone : bones) EXPECT_FALSE(bone->IsKinematic());
    for (const Ref<Collider>& bone : Named("Hips").GetComponentsInChildren<Collider>()) EXPECT_TRUE(bone->IsEnabled());
    EXPECT_FALSE(Get<Animator>("Target")->IsEnabled());
    EXPECT_FALSE(Get<CapsuleCollider>("Target")->IsEnabled());
    EXPECT_TRUE(Get<Rigidbody>("Target")->IsKinematic());
    EXPECT_FALSE(Get<GoldenJohnnyFSM>("Target")->IsEnabled());

    Play(1.5f);
    const Vec3 hipsAfter = Get("Hips")->Position();
    EXPECT_GT(hipsAfter.z - hipsBefore.z, 0.1f) << "thrown along the impulse";
    EXPECT_LT(hipsAfter.y, 0.5f) << "fallen to the floor";
    EXPECT_GT(hipsAfter.y, 0) << "and not through it";
    EXPECT_THAT(Get("Target")->LocalScale(), IsNear(Vec3(1)));
}

TEST_F(Guards, ABodilessGuardVanishesJustAfterItsDeath) {
    LoadGuards("{template: enemies/guard, name: Target, EnemyRagdoll: {noBody: true}}");
    Get<GoldenJohnnyFSM>("Target")->GetHit(5, {0, 0, 3});
    Step(3);
    EXPECT_THAT(Get("Target")->LocalScale(), IsNear(Vec3(1)));
    Play(0.1f);
    EXPECT_THAT(Get("Target")->LocalScale(), IsNear(Vec3(0)));
}

TEST_F(Guards, AWalkingGuardGoesRoundALoopOrToAndFroAndWaitsLongerAtItsEnds) {
    // The template's route: the four corners of a square of 3, from the guard's own place.
    LoadGuards(
        "{template: enemies/golden_guard, name: Loop, at: [-10, 0, 0]},"
        "{template: enemies/golden_guard, name: Line, at: [10, 0, 0], PatrolModFSM: {cycled: false}}");
    struct Walk {
        Ref<PatrolModFSM> patrol;
        std::vector<int> points;
        std::vector<float> waits;
    };
    Walk loop{Get<PatrolModFSM>("Loop"), {}, {}}, line{Get<PatrolModFSM>("Line"), {}, {}};
    for (Walk* walk : {&loop, &line}) {
        walk->points.push_back(walk->patrol->PointIndex());
        walk->waits.push_back(walk->patrol->WaitTime());
    }
    const Ref<Animator> loopAnimator = Get<Animator>("Loop");
    const Ref<Rigidbody> loopBody = Get<Rigidbody>("Loop");
    int movingFrames = 0, movingInWalk = 0, movingAtSpeed = 0;
    PlayUntil(
        [&] {
            if (glm::length(loopBody->Velocity()) > 0.1f) {
                ++movingFrames;
                movingInWalk += loopAnimator->IsInState("Walk") ? 1 : 0;
                movingAtSpeed += std::abs(glm::length(loopBody->Velocity()) - 1.3f) < 0.01f ? 1 : 0;
            }
            for (Walk* walk : {&loop, &line}) {
                if (walk->patrol->PointIndex() == walk->points.back()) continue;
                walk->points.push_back(walk->patrol->PointIndex());
                walk->waits.push_back(walk->patrol->WaitTime());
            }
            return line.points.size() >= 9;
        },
        120);
    // It walks at its walking speed, and looks it, but for the fade into the walk.
    EXPECT_GT(movingFrames, 300);
    EXPECT_EQ(movingAtSpeed, movingFrames);
    EXPECT_GT(movingInWalk, movingFrames * 8 / 10);
    // The loop goes round; only point 0 is an end.
    ASSERT_GE(loop.points.size(), 7u);
    EXPECT_THAT(std::vector(loop.points.begin(), loop.points.begin() + 7), ElementsAreArray({0, 1, 2, 3, 0, 1, 2}));
    EXPECT_THAT(line.points, ElementsAreArray({0, 1, 2, 3, 2, 1, 0, 1, 2}));

    // Each wait is the point's pause, plus the turn toward the next point when that takes more than 0.2 s: a right
    // angle turns in 0.5 s and a half turn in 1 s (rotation time 1).
    const float wait1 = 0.5f, wait2 = 1.5f;
    // waits[i] is taken at the point before points[i]. The guard stops within 0.3 of a point, so its turns are a
    // few degrees short of the corners' angles.
    EXPECT_NEAR(loop.waits[1], wait2 + 0.5f, 0.05f) << "at point 0, the loop's end, heading for 1";
    EXPECT_NEAR(loop.waits[4], wait1 + 0.5f, 0.05f) << "at point 3, heading for 0";
    EXPECT_NEAR(line.waits[4], wait2 + 1, 0.05f) << "at point 3, the line's end: half a turn back";
    EXPECT_NEAR(line.waits[3], wait1 + 0.5f, 0.05f) << "at point 2, on the way out";
}

TEST_F(Guards, AStandingGuardTurnsHalfRoundAfterEachLookAndTheTurnTakesItsRotationTime) {
    LoadGuards("{template: enemies/guard, name: Turner, at: [0, 0, 0]}");
    const Ref<Animator> animator = Get<Animator>("Turner");
    // Speed changes, in seconds since the start: the animator plays the 2 s clip in the rotation time of 1 s.
    std::vector<std::pair<float, float>> changes;
    float speed = animator->Speed(), time = 0;
    std::vector<float> yaws;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Step();
        time += frameTime;
        if (animator->Speed() != speed) changes.emplace_back(time, speed = animator->Speed());
        if (frame % 60 == 59) yaws.push_back(Yaw("Turner"));
    }
    // Three seconds of waiting before the golden guard moves at all, then a look of 3 s: the first turn at 6 s; it
    // ends after 1 s, the speed is back to 1 a second later, and the next turn comes 3 s after the end.
    ASSERT_GE(changes.size(), 3u);
    EXPECT_NEAR(changes[0].first, 6, 0.05f);
    EXPECT_FLOAT_EQ(changes[0].second, 2);
    EXPECT_NEAR(changes[1].first, 8.1f, 0.15f);
    EXPECT_FLOAT_EQ(changes[1].second, 1);
    EXPECT_NEAR(changes[2].first, 10.1f, 0.15f);
    EXPECT_NEAR(yaws[4], 0, 1) << "before the first turn";
    EXPECT_NEAR(yaws[8], 180, 3) << "half round after it";
}

TEST_F(Guards, ASweeperSweepsAsWideAsItsDifficultyRowSaysAndPausesFacingAhead) {
    // The difficulty text's row 0: a sweep of 5 s, 30 degrees to each side, then a pause of 2 s.
    LoadGuards("{template: enemies/sweeper, name: Sweeper, turn: 90}");
    float lowest = 360, highest = -360;
    Play(3); // the golden guard's wait
    for (int frame = 0; frame < 60 * 5 - 2; ++frame) {
        Step();
        const float offset = Yaw("Sweeper") - 90;
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    EXPECT_NEAR(highest, 30, 0.5f);
    EXPECT_NEAR(lowest, -30, 0.5f);
    Play(0.1f);
    EXPECT_NEAR(Yaw("Sweeper"), 90, 0.01f) << "snapped back at the end of the sweep";
    Play(1.5f);
    EXPECT_NEAR(Yaw("Sweeper"), 90, 0.01f) << "pausing";
    Play(1);
    EXPECT_GT(std::abs(Yaw("Sweeper") - 90), 5) << "sweeping again";

    // Taken off its sweep and back, it resumes near the sweep's middle, where it faces almost ahead.
    const Ref<SweepModFSM> sweep = Get<SweepModFSM>("Sweeper");
    EXPECT_FLOAT_EQ(sweep->GetPrevAng(), Yaw("Sweeper")) << "the yaw it holds now";
    EXPECT_FALSE(sweep->isFinished());
    sweep->Interrupt();
    Step();
    EXPECT_NEAR(Yaw("Sweeper"), 90, 2);
    Play(1);
    EXPECT_GT(std::abs(Yaw("Sweeper") - 90), 10) << "and sweeps on from there";
}

TEST_F(Guards, ARunnerReachesItsPointOnceAndAnInterruptedOneStaysWhereItStopped) {
    // Golden guards whose movement is a run to a point 8 ahead, over a baked floor.
    const std::string runner =
        "{{template: enemies/guard_body, name: {0}, at: [{1}, 0, -4], GoldenJohnnyFSM: {{id: Golden}},"
        " NavMeshAgent: {{enabled: false}}, RunAwayModFSM: {{target: {0}Goal, runSpeed: 4}}}},"
        " {{name: {0}Goal, at: [{1}, 0, 4]}}";
    Write("assets/ai/movement.yaml", "MovementDataCollection: {dataArray: [RunAwayModData: {id: Golden}]}");
    LoadGuards(fmt::format(fmt::runtime(runner), "Runner", -3) + ", " +
               fmt::format(fmt::runtime(runner), "Stopped", 3));
    NavMeshBuilder builder;
    builder.AddBox({0, -0.5f, 0}, {40, 1, 40});
    ASSERT_TRUE(builder.Bake());
    const Ref<RunAwayModFSM> run = Get<RunAwayModFSM>("Runner"), stopped = Get<RunAwayModFSM>("Stopped");
    Play(3.5f);
    EXPECT_TRUE(Get<NavMeshAgent>("Runner")->IsEnabled()) << "off it goes after the golden guard's wait";
    stopped->Interrupt();
    const Vec3 stoppedAt = Get("Stopped")->Position();
    EXPECT_TRUE(PlayUntil([&] { return run->isFinished(); }, 6));
    EXPECT_LT(Distance(Get("Runner")->Position(), Get("RunnerGoal")->Position()), 1);
    EXPECT_FALSE(Get<NavMeshAgent>("Runner")->IsEnabled());
    EXPECT_FALSE(Get<Animator>("Runner")->GetBool("Walking"));
    EXPECT_FALSE(stopped->isFinished());
    EXPECT_THAT(Get("Stopped")->Position(), IsNear(stoppedAt, 0.05f)) << "an interrupted run is not resumed";
}

/// The range's guards seen from the agent's camera height: a guard, a golden guard and a sweeper standing, and a guard
/// that the first shot of the level killed.
class GuardsOnShow : public Guards {
protected:
    static constexpr glm::ivec2 size{540, 960};

    GuardsOnShow() {
        Services::Install<Window>(Window::Options{.size = size, .visible = false});
        LoadGuards(R"({template: enemies/guard, name: Standing, at: [-1.5, 0, 3], turn: 180},
            {template: enemies/golden_guard, name: Golden, at: [1.5, 0, 3], turn: 180},
            {template: enemies/sweeper, name: Sweeper, at: [0, 0, 6], turn: 180},
            {template: enemies/guard, name: Fallen, at: [0, 0, 1.5], turn: 180},
            {name: FloorTile, at: [0, -0.05, 3], scale: [12, 0.1, 14], MeshFilter: {mesh: rooms/floor_tile},
             MeshRenderer: {materials: [materials/sample/lit]}},
            {name: Sun, turn: [52, -35, 0], Light: {}},
            {name: Camera, at: [0, 8, -4], turn: [50, 0, 0], Camera: {fieldOfView: 45, backgroundColor: 9fc4e8}})");
    }
};

TEST_F(GuardsOnShow, TheKilledGuardLiesWhileTheOthersStand) {
    Get<GoldenJohnnyFSM>("Fallen")->GetHit(1, {0, 1, 4});
    Play(2);
    for (const char* standing : {"Standing", "Golden", "Sweeper"}) {
        EXPECT_GT(Named(standing).FindChild("Hips/Spine/Chest/Neck/Head")->GetTransform().Position().y, 1.5f);
    }
    EXPECT_LT(Named("Fallen").FindChild("Hips/Spine/Chest/Neck/Head")->GetTransform().Position().y, 0.6f);
    if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR")) {
        SavePng(std::string(directory) + "/guards.png", size, Use<Window>().ReadPixels());
    }
}

} // namespace
} // namespace topfloor
