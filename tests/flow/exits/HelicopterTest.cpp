#include "ai/GuardFixture.h"
#include "ai/hostages/HostageAI.h"
#include "ai/hostages/QueuePositionsCalculator.h"
#include "flow/exits/HelicopterAnim.h"
#include "flow/exits/HelicopterResque.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

/// The real agent, a freed hostage behind it and the real helicopter exit ahead.
class Helicopter : public GuardFixture {
protected:
    void Open() {
        LoadGuards(R"({name: Queue, QueuePositionsCalculator: {runQueueInterval: 10, idleQueueInterval: 5,
                        playerSpeedK: {useMode: useVariable, variable: player/speed}}},
                      {template: level/camera_rig},
                      {template: level/helicopter_exit, at: [0, 0, 6]},
                      {template: hostages/hostage, name: Anna, at: [0, 0, 1], HostageAI: {moneyDrop: {LootAmount: 0}}},
                      {template: hostages/hostage, name: Caged, at: [8, 0, -8]})");
        anna = Get<HostageAI>("Anna");
        exit = Get<HelicopterResque>("Exit");
        anim = Get<HelicopterAnim>("Helicopter");
    }

    Ref<HostageAI> anna;
    Ref<HelicopterResque> exit;
    Ref<HelicopterAnim> anim;
};

TEST_F(Helicopter, HoversSwayingTwiceAsWideAsItBobsWithoutMovingAlongZ) {
    Open();
    const Vec3 start = anim->GetTransform().Position();
    float maxX = 0;
    float maxY = 0;
    for (int i = 0; i < 200; ++i) {
        Step();
        const Vec3 now = anim->GetTransform().Position();
        maxX = std::max(maxX, std::abs(now.x - start.x));
        maxY = std::max(maxY, std::abs(now.y - start.y));
        ASSERT_NEAR(now.z, start.z, 1e-4f);
    }
    EXPECT_NEAR(maxX, 2 * anim->floatAmplitude, 0.03f);
    EXPECT_NEAR(maxY, anim->floatAmplitude, 0.03f);
}

TEST_F(Helicopter, TheAgentAndItsHostageClimbAboardTheHostageVanishesAndTheLevelEndsASecondAfterTakeOff) {
    Open();
    Play(1.5f);
    ASSERT_EQ(anna->State(), HostageAI::HostageState::Free);
    int deaths = 0;
    anna->EventDeath() += {anna, [&](IUnit&) { ++deaths; }};
    float roseAt = -1;
    exit->eventRise += {exit, [&] { roseAt = Time::Now(); }};

    exit->GoInside();
    ASSERT_TRUE(exit->Gone());
    ASSERT_TRUE(PlayUntil([&] { return !anim->Idle(); }, 10)) << "it takes off once the last is up";
    const float tookOffAt = Time::Now();
    const Vec3 takeOff = anim->GetTransform().Position();
    Play(3.2f);
    EXPECT_NEAR(roseAt - tookOffAt, HelicopterResque::riseDelay, 0.05f);
    EXPECT_THAT(anim->GetTransform().Position(), IsNear(takeOff + Vec3(0, 10, 10), 0.05f));
    EXPECT_GT(anna->Position().x, 1000) << "gone up the rope";
    EXPECT_EQ(deaths, 0) << "leaving is no death";
    EXPECT_EQ(Get<HostageAI>("Caged")->State(), HostageAI::HostageState::Locked) << "a caged one stays behind";
}

} // namespace
} // namespace topfloor
