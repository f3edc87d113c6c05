/*
 * Checks the timing of a timed weapon against known delays, in a scene built from text with a
 * fighter, an agent and a hostage. The fixture tells the fighter's targeting what it sees, hands
 * control to the gun through SwitchCurrent, and steps frames while the gun counts its own shots
 * and aims. A subscriber to the noise event keeps a second count, so that the two can be compared.
 */
#include "ai/EnemyCollection.h"
#include "ai/NoiseTransmitter.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "ai/shooting/ConeShootingModFSM.h"
#include "combat/Register.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A timed weapon that only writes down when it fires and when it takes aim.
class DiaryGun : public TimedConeShootingModFSM {
public:
    int shots = 0;
    int inits = 0;

protected:
    // The base is not called, so a shot here is only a number and the timing is tested apart from
    // its effects.
    void Shoot() override { ++shots; }
    void Init() override {
        // Forwards to the base after counting, so the weapon still prepares itself as usual.
        ++inits;
        TimedConeShootingModFSM::Init();
    }
};

/// A fighter 5 ahead of the agent, with a hostage beside it, tuned to turn after 0.165 s, fire after 0.5 s and then
/// every 0.2 s.
class TimedShooting : public EngineTest {
protected:
    TimedShooting() {
        // The scene text names these classes, so they are registered before it is loaded.
        RegisterFramework(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        Register<Fighter, DiaryMovement, DiaryGun, ToldTargeting, PlainUnit>();
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Registry, EnemyCollection: {}, NoiseTransmitter: {}},
            {name: Tuning, DataManager: {
                movementSO: {dataArray: [{MovementModData: {id: dummy}}]},
                shootingSO: {dataArray: [{TimedConeShootingModData: {id: dummy, fireDelay: 0.5, betweenShotsDelay: 0.2}}]},
                targetingSO: {dataArray: [{TargetingModData: {id: dummy}}]}}},
            {name: Guard, at: [0, 0, 5], Fighter: {id: dummy}, DiaryMovement: {}, DiaryGun: {}, ToldTargeting: {},
             Damageable: {health: 3}},
            {name: Agent, at: [3, 0, 5], PlainUnit: {role: Player}},
            {name: Hostage, at: [-3, 0, 5], PlainUnit: {role: Hostage}}])");
        Step();
        guard = Get<Fighter>("Guard");
        gun = Get<DiaryGun>("Guard");
        eyes = Get<ToldTargeting>("Guard");
        NoiseTransmitter::instance->eventNoise += {unbound, [this](Vec3, Ref<ITargetable>) { ++noises; }};
    }

    /// Sets the enemy on the unit and plays until its first shot; the answer is the seconds of fighting it took.
    float SecondsToFirstShot(const char* unit) {
        eyes->Show(Get<PlainUnit>(unit));
        guard->SwitchCurrent(*gun);
        const int before = gun->shots;
        // Gives up after 120 frames, two seconds at 60 a second, and then answers -1, which fails
        // the callers' lower bounds.
        for (int frame = 1; frame <= 120; ++frame) {
            Step();
            if (gun->shots > before) return static_cast<float>(frame) / 60;
        }
        return -1;
    }

    Ref<Fighter> guard;
    Ref<DiaryGun> gun;
    Ref<ToldTargeting> eyes;
    int noises = 0;
};

TEST_F(TimedShooting, TheEnemyTurnsAfterAThirdOfItsDelayFiresAfterItAndThenEveryPause) {
    eyes->Show(Get<PlainUnit>("Agent"));
    guard->SwitchCurrent(*gun);
    Play(0.15f);
    EXPECT_NEAR(Get("Guard")->EulerAngles().y, 0, 0.1f) << "it has not reacted yet";
    Play(0.05f);
    EXPECT_NEAR(Get("Guard")->EulerAngles().y, 90, 0.1f) << "it faces the agent";
    EXPECT_EQ(gun->inits, 1);
    EXPECT_EQ(gun->shots, 0);
    // The three stretches add up to 0.525 s, just past the delay of 0.5 s. After 0.2 s more, at
    // 0.725 s, the second shot has followed and the third is not yet due.
    Play(0.3f + 1.5f / 60);
    EXPECT_EQ(gun->shots, 1);
    Play(0.2f);
    EXPECT_EQ(gun->shots, 2);
    EXPECT_EQ(noises, gun->shots) << "every shot is heard";
}

TEST_F(TimedShooting, AHostageGetsTheBenefitOfTheDoubtAndAnInterruptionStartsTheReactionAgain) {
    const float agent = SecondsToFirstShot("Agent");
    EXPECT_GE(agent, 0.5f);
    EXPECT_LT(agent, 0.55f);

    // Handing control to the movement is the interruption. It clears the reaction timer, so the
    // hostage's time is measured from zero.
    guard->SwitchCurrent(*Get<DiaryMovement>("Guard"));
    EXPECT_EQ(gun->ReactTimer(), 0);
    const float hostage = SecondsToFirstShot("Hostage");
    EXPECT_GE(hostage, 0.85f);
    EXPECT_LT(hostage, 0.9f);
    EXPECT_EQ(gun->inits, 2) << "each fight takes aim afresh";

    // Frames without a target count for nothing.
    guard->SwitchCurrent(*Get<DiaryMovement>("Guard"));
    eyes->Show(nullptr);
    guard->SwitchCurrent(*gun);
    Play(1);
    EXPECT_EQ(gun->ReactTimer(), 0);
    EXPECT_EQ(gun->isFinished(), false);
}

} // namespace
} // namespace topfloor
