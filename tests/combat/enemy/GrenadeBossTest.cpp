/*
 * Follows the boss's grenade through its life: the arc, the landing with its danger circle, the
 * fuse, and the blast's choice of whom to hurt. The scene tests call Begin first, which loads the
 * agent and starts counting its hits, and then Throw, which copies the template and launches it.
 * After that they step frames and watch the reference, which turns false once the grenade has
 * burst.
 */
#include "../../ai/TestEnemy.h"
#include "../player/AgentFixture.h"
#include "combat/enemy/BallisticPath.h"
#include "combat/enemy/GrenadeBoss.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {
namespace {

class Grenade : public AgentFixture {
protected:
    Grenade() { Register<PlainUnit>(); }

    // `more` is pasted into the scene's list after the connector, so it has to start with a comma
    // unless it is empty.
    void Begin(const std::string& more = "") {
        LoadAgent(", {name: Connector, GameConnector: {}}" + more);
        // The flag is ignored, so each damage event counts as one hit whatever its kind.
        stats->EventDamage += {unbound, [this](bool) { ++agentHits; }};
    }

    /// A copy of the shipped grenade, launched at once from `from` to `to`.
    Ref<GrenadeBoss> Throw(Vec3 from, Vec3 to, std::int32_t mask = static_cast<std::int32_t>(UnitRole::Player)) {
        const Ref<GrenadeBoss> made =
            Instantiate(LoadTemplate("enemies/grenade"), {.position = from, .rotation = Quat(1, 0, 0, 0)})
                ->GetComponent<GrenadeBoss>();
        // This frame passes before the launch, so flight time measured by a caller starts at the
        // launch itself.
        Step();
        made->Launch({.targetPosition = to, .launchPoint = from, .owner = {}}, mask);
        return made;
    }

    int agentHits = 0;
};

TEST(BallisticPath, RisesByItsHeightFactorTimesTheDistanceAtMidFlight) {
    // The rise is 2 * 10 = 20 over a base height of 1, hence y = 21 half way along.
    const BallisticPath path({0, 1, 0}, {10, 1, 0}, 2);
    EXPECT_THAT(path.SamplePath(0.5f), IsNear({5, 21, 0}));
    EXPECT_THAT(path.SamplePath(0), IsNear({0, 1, 0}));
    EXPECT_THAT(path.SamplePath(1.7f), IsNear({10, 1, 0})) << "clamped to its end";
    EXPECT_FLOAT_EQ(path.Distance(), 10);
}

TEST_F(Grenade, FliesDistanceOverSpeedSecondsThenLiesWithItsCircleAndBurstsAfterItsFuse) {
    Begin();
    const Ref<GrenadeBoss> grenade = Throw({20, 0.3f, 0}, {30, 0, 0});
    // Set after the launch but before the first frame of flight; the way of about 10 m then takes
    // 10 / 3 = 3.33 s.
    grenade->SetSpeed(3);
    EXPECT_FLOAT_EQ(grenade->GetFlyTime({.targetPosition = {30, 0, 0}, .launchPoint = {20, 0, 0}, .owner = {}}), 0)
        << "aimed at where the target is now";
    float peak = 0;
    int frames = 0;
    // The frame limit ends the loop even if the grenade never lands.
    while (!grenade->Landed() && frames < 400) {
        Step();
        ++frames;
        peak = std::max(peak, grenade->GetTransform().Position().y);
    }
    EXPECT_NEAR(frames * frameTime, 10.f / 3, 0.03f);
    // The straight line drops from 0.3 to 0 and is at 0.15 in its middle; the arc adds 0.45 * 10 =
    // 4.5, so the top is near 4.65.
    EXPECT_NEAR(peak, 0.15f + 0.45f * 10, 0.05f) << "the shipped arc rises 0.45 of the way's length over its middle";
    ASSERT_TRUE(grenade->CircleGO());
    EXPECT_TRUE(grenade->CircleGO()->IsActive()) << "the danger circle shows where it lies";
    const Ref<Mesh> circle = grenade->CircleGO()->GetComponent<MeshFilter>()->SharedMesh();
    EXPECT_EQ(circle->Vertices().size(), 24u);
    // A polygon of 24 corners with no centre vertex splits into 24 - 2 = 22 triangles.
    EXPECT_EQ(circle->TriangleCount(), 22);
    // Looks 0.1 s before the fuse ends and then 0.1 s after it.
    Play(grenade->TimeToExplode() - 0.1f);
    EXPECT_TRUE(grenade);
    Play(0.2f);
    EXPECT_FALSE(grenade) << "burst after its fuse";
}

TEST_F(Grenade, AThrowAtItsOwnStartingPointLandsAtOnce) {
    Begin();
    const Ref<GrenadeBoss> grenade = Throw({20, 0, 0}, {20, 0, 0});
    Step();
    EXPECT_TRUE(grenade->Landed()) << "a way of no length is over at the first frame";
    EXPECT_THAT(grenade->GetTransform().Position(), IsNear({20, 0, 0}));
    EXPECT_FALSE(grenade->FlightPath());
    Play(grenade->TimeToExplode() + 0.1f);
    EXPECT_FALSE(grenade);
}

TEST_F(Grenade, MeetingTheAgentInFlightBurstsAtOnceButALandedOneWaitsForItsFuse) {
    Begin();
    // A short lob across the agent, below the top of its head.
    const Ref<GrenadeBoss> flying = Throw({-0.8f, 1, 0}, {0.8f, 1, 0});
    flying->SetSpeed(2);
    // Undisturbed, the 1.6 m at speed 2 would take 0.8 s and end in a landing, so a burst without
    // one has to come from the contact.
    ASSERT_TRUE(PlayUntil([&] { return !flying; }, 2));
    // The reference tests false by now, yet the burst grenade's last state can still be read
    // through it.
    EXPECT_FALSE(flying->Landed()) << "burst in the air, with no circle";
    EXPECT_FALSE(flying->CircleGO()->IsActive());
    EXPECT_EQ(agentHits, 1);
    EXPECT_LT(stats->Health(), stats->HealthMax());

    // Start and target are the same point, so it lands at once beside the agent and any contact
    // finds it already lying.
    const Ref<GrenadeBoss> lying = Throw({0, 0.2f, 0.4f}, {0, 0.2f, 0.4f});
    Step(2);
    ASSERT_TRUE(lying->Landed());
    Play(lying->TimeToExplode() - 0.2f);
    EXPECT_TRUE(lying) << "touching the agent on the floor does not set it off";
    Play(0.3f);
    EXPECT_FALSE(lying);
    // One hit from the burst in flight and one from the fuse.
    EXPECT_EQ(agentHits, 2);
}

TEST_F(Grenade, TheBlastHurtsTheTargetedRolesAndUnitsOfNoRoleWithinItsReach) {
    // Guard and Hidden stand 1 m to either side of the blast at x = 20, Far stands 10 m away from
    // it.
    Begin(R"(,
        {name: Guard, layer: Character, at: [21, 0, 0], PlainUnit: {role: Terrorist}, SphereCollider: {radius: 0.3}},
        {name: Hidden, layer: Character, at: [19, 0, 0], PlainUnit: {role: None}, SphereCollider: {radius: 0.3}},
        {name: Far, layer: Character, at: [30, 0, 0], PlainUnit: {role: None}, SphereCollider: {radius: 0.3}})");
    std::map<std::string, int> deaths;
    for (const char* name : {"Guard", "Hidden", "Far"}) {
        // The name is captured by value because the handler outlives the loop variable; a
        // reference would dangle by the time a unit dies.
        Get<PlainUnit>(name)->EventDeath() += {unbound, [&deaths, name](IUnit&) { ++deaths[name]; }};
    }
    struct Case {
        std::int32_t mask;
        int guard;
    };
    const Case cases[] = {
        {static_cast<std::int32_t>(UnitRole::Player), 0},
        {static_cast<std::int32_t>(UnitRole::Player) | static_cast<std::int32_t>(UnitRole::Terrorist), 1}};
    int round = 0;
    for (const Case& c : cases) {
        ++round;
        const Ref<GrenadeBoss> grenade = Throw({20, 0.2f, 0}, {20, 0.2f, 0}, c.mask);
        ASSERT_TRUE(PlayUntil([&] { return !grenade; }, 3));
        EXPECT_EQ(deaths["Guard"], c.guard) << "an enemy is hurt only when the thrower targets enemies";
        // This count is not reset between rounds, so it equals the round number, while the guard's
        // is cleared and compared afresh.
        EXPECT_EQ(deaths["Hidden"], round) << "a unit of no role is always hurt";
        EXPECT_EQ(deaths["Far"], 0) << "out of reach";
        deaths["Guard"] = 0;
    }
}

} // namespace
} // namespace topfloor
