#include <array>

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

    /// The lower end of a piece of rope, which hangs down its own -y from its top.
    static Vec3 RopeEnd(const Transform& piece) { return piece.Position() - piece.Up() * ropePiece; }
    static constexpr float ropePiece = 0.5f;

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

TEST_F(Helicopter, AHeldHelicopterWaitsForItsRiseAndLeavesASecondBeforeTheLevelEnds) {
    Open();
    Play(0.5f);
    // Closed and opened again, it lets the agent in.
    exit->Activate(false, "NOT YET!");
    exit->GoInside();
    EXPECT_FALSE(exit->Gone());
    exit->Activate(true, "");
    float roseAt = -1;
    exit->eventRise += {exit, [&] { roseAt = Time::Now(); }};
    // As the modes do for a screen before the rise, it is told to wait when the agent goes in.
    exit->eventEnter += {exit, [&] { exit->ManualRise = true; }};
    exit->GoInside();
    ASSERT_TRUE(exit->Gone());
    Play(4);
    EXPECT_TRUE(anim->Idle()) << "held";
    EXPECT_LT(roseAt, 0);

    exit->RiseManually();
    EXPECT_FALSE(anim->Idle()) << "off at once";
    const float tookOffAt = Time::Now();
    Play(1.2f);
    EXPECT_NEAR(roseAt - tookOffAt, HelicopterResque::riseDelay, 0.05f);
}

// The rope's pieces swing under the downwash; as long as each hangs on from the end of the one above, it reads as one
// rope and not as sticks floating under the helicopter.
TEST_F(Helicopter, TheRopeHangsInOnePieceWhileItSways) {
    Open();
    const std::array<const char*, 5> pieces = {"Rope0", "Rope1", "Rope2", "Rope3", "Rope4"};
    float worstGap = 0;
    float widestSwing = 0;
    const Vec3 top0 = Named("Rope0").GetTransform().Position();
    for (int i = 0; i < 240; ++i) {
        Step();
        for (std::size_t k = 1; k < pieces.size(); ++k) {
            const Transform& above = Named(pieces[k - 1]).GetTransform();
            const Transform& below = Named(pieces[k]).GetTransform();
            worstGap = std::max(worstGap, Length(below.Position() - RopeEnd(above)));
        }
        widestSwing = std::max(widestSwing, Length(Named("Rope4").GetTransform().Position() - top0 - Vec3(0, -2, 0)));
    }
    EXPECT_LT(worstGap, 0.05f) << "a piece hangs from the end of the one above";
    EXPECT_GT(widestSwing, 0.05f) << "and the rope still sways";
}

} // namespace
} // namespace topfloor
