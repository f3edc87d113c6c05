/*
 * Checks the slow motion, the kill combo and the phone's pulses by raising events and reading the
 * results frame by frame. A slow motion drops the time scale, moves the camera in, and then eases
 * both back to normal. Kills reach the flow through the enemy collection's event, so no fight is
 * needed. Since the flow itself changes the time scale, tests count either frames or scaled
 * seconds, and the two must not be mixed up.
 */
#include "ai/EnemyCollection.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "ai/bosses/BossFSM.h"
#include "combat/Register.h"
#include "economy/IngameSettings.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameplayFlow.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class SlowMotion : public EngineTest {
protected:
    SlowMotion() {
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        Register<GameplayFlow, CameraController2, CountingEnemy, DiaryMovement>();
        LoadScene(R"(
- {name: Enemies, EnemyCollection: {}}
# Asleep: only its events are raised.
- {name: Guard, active: false, CountingEnemy: {}, DiaryMovement: {}, Damageable: {health: 2}}
- {name: Boss, active: false, BossFSM: {}}
- name: Rig
  CameraController2: {armTransform: Rig/Arm, cameraObj: Rig/Arm/Camera}
  children:
    - {name: Arm, turn: [55, 0, 0], children: [{name: Camera, Camera: {}}]}
- {name: Flow, GameplayFlow: {}}
)");
        flow = Get<GameplayFlow>("Flow");
        camera = Get<CameraController2>("Rig");
        Step();
    }

    /// Frames until the time scale passes `limit` in the given direction, at most `most`.
    int FramesUntil(const std::function<bool(float)>& reached, int most = 300) {
        // Steps before it looks, so a scale that already fits at the call still counts as frame 1.
        // It gives -1 when the limit runs out, which no expected count equals.
        for (int frame = 1; frame <= most; ++frame) {
            Step();
            if (reached(Time::Scale())) return frame;
        }
        return -1;
    }

    void Kill() { EnemyCollection::instance->RaiseKillEvent(*Get<CountingEnemy>("Guard")); }

    Ref<GameplayFlow> flow;
    Ref<CameraController2> camera;
};

TEST_F(SlowMotion, PlayRunsAtTheBaseScaleAndSixtyFrames) {
    EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

// The scale falls at once from 1.1 to 0.6, takes 10 frames to reach 0.5 and 82 more to return. The
// comparisons are exact, so the easing has to land on its end values; one that merely came close
// would run into the limit.
TEST_F(SlowMotion, DipsTowardsHalfSpeedAndEasesBackByFrames) {
    flow->GoSlowMo();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);
    EXPECT_EQ(camera->TargetDistance(), 0.8f) << "the camera moves in";

    EXPECT_EQ(FramesUntil([](float scale) { return scale == 0.5f; }), 10);
    EXPECT_EQ(camera->TargetDistance(), 1) << "and eases back out with the time";
    EXPECT_EQ(FramesUntil([](float scale) { return scale == 1.1f; }), 82);
    EXPECT_FALSE(flow->InSlowMotion());
}

TEST_F(SlowMotion, ANewSlowMotionRestartsAndWithoutPhaseTwoTheGameStaysSlow) {
    flow->GoSlowMo();
    // 30 frames are 10 of dipping and 20 of easing back, so the second slow motion starts in the
    // middle of the way up.
    Step(30);
    ASSERT_GT(Time::Scale(), 0.5f);
    flow->GoSlowMo();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);

    // The option is set in the scene, so it needs a new one. Only the flow is registered here,
    // which also shows that it runs without a camera or enemies.
    Restart();
    Register<GameplayFlow>();
    LoadScene("- {name: Flow, GameplayFlow: {noPhaseTwo: true}}");
    Step();
    Get<GameplayFlow>("Flow")->GoSlowMo();
    Play(5);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
}

TEST_F(SlowMotion, APauseHoldsTheTimeUntilItEndsAndTheEasingThenGoesOn) {
    // 3 frames stop the slow motion while it still dips, 30 while it eases back; both phases must
    // leave a scale of 0 alone.
    for (const int framesBefore : {3, 30}) {
        flow->GoSlowMo();
        Step(framesBefore);
        Time::SetScale(0);
        Step(120);
        EXPECT_EQ(Time::Scale(), 0) << "paused " << framesBefore << " frames into the slow motion";
        // The pause ends at 1, not at the base scale of 1.1, so reaching 1.1 proves that the flow
        // took the time over again.
        Time::SetScale(1);
        EXPECT_GT(FramesUntil([](float scale) { return scale == 1.1f; }), 0);
    }
    Time::SetScale(0);
    flow->GoSlowMo();
    EXPECT_EQ(Time::Scale(), 0) << "a blow struck under the pause screen";
}

TEST_F(SlowMotion, KillsCloseTogetherMakeOneComboThatEndsAfterAPause) {
    Kill();
    // 0.3 s of frames are 0.33 s of scaled time, well within the 0.6 s that keep the combo open.
    Play(0.3f);
    Kill();
    Play(0.2f);
    Kill();
    EXPECT_EQ(flow->KillComboCount(), 3);
    // Scaled time runs 1.1 times faster than the frames: the collection phase closes 0.6 s after the last kill,
    // and the combo ends 0.4 s later.
    Play(0.6f / 1.1f + 0.05f);
    EXPECT_EQ(flow->KillComboCount(), 3);
    Play(0.4f / 1.1f + 0.05f);
    EXPECT_EQ(flow->KillComboCount(), 0);
}

TEST_F(SlowMotion, AKillPulsesThePhoneAndABossKillPulsesItAsAWin) {
    SingletonHaptic::hasHaptic = true;
    std::vector<float> strengths;
    Use<Haptics>().EventPulse += {unbound, [&](const Haptics::Pulse& pulse) { strengths.push_back(pulse.strength); }};
    // Returns the strength of the first pulse after a kill, or -1 if there was none. Clearing the
    // list first keeps the previous kill's pulses out.
    const auto firstPulseOf = [&](EnemyFSM& enemy) {
        strengths.clear();
        EnemyCollection::instance->RaiseKillEvent(enemy);
        Step();
        return strengths.empty() ? -1.0f : strengths.front();
    };
    EXPECT_EQ(firstPulseOf(*Get<CountingEnemy>("Guard")), Haptics::Pattern(HapticType::MediumImpact).front().strength);
    EXPECT_EQ(firstPulseOf(*Get<BossFSM>("Boss")), Haptics::Pattern(HapticType::Success).front().strength);
}

} // namespace
} // namespace topfloor
