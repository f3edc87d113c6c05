/*
 * Plays the real turret in a small room and checks its cycle of sweeping, sighting, waiting,
 * firing and turning back, along with the ways it is switched off. Tests move the agent by setting
 * its position, step frames, and read the turret's list of active states, the look of its circle
 * and a count of hits fed by the agent's damage event. Waiting times are summed from the game's
 * own frame lengths, and their bounds allow for sighting and for the gap between shots.
 */
#include <cmath>

#include "ai/TestEnemy.h"
#include "ai/turret/TurrelAimTargetFSM.h"
#include "ai/turret/TurrelFSM.h"
#include "ai/turret/TurrelPatrolFSM.h"
#include "ai/turret/TurrelShootingModuleFSM.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/player/PlayerTargetUnit.h"
#include "economy/PlayerInventory.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/SmallCampaign.h"
#include "flow/props/PatrolLogic.h"

namespace topfloor {
namespace {

/// A room 11 by 5 with the real turret by its far wall, its circle of 2 round (8.5, 2.5), and the real cart, which
/// rolls from (4.5, 1.2) towards (6, 1.2); a floor switch near the agent's start is wired to both.
class TurretTest : public SmallCampaign {
protected:
    explicit TurretTest(std::string_view perk = {}) {
        if (!perk.empty()) Prefs::SetString(std::string(PlayerInventory::PREF_PERKS) + "0", std::string(perk));
        WriteRoom("turrettest", 9, 5, {1.5f, 0, 3.5f}, R"(
- {name: Exit, at: [1.5, 0, 5.5], PlainExit: {ManualRise: true}}
- {template: enemies/turret, at: [8.5, 0, 3.5], turn: 180}
- {template: props/mover, at: [4.5, 0, 1.5]}
- {template: props/floor_switch, at: [2.5, 0, 5.5], DeviceDisabler: {disableTargets: [Turret, Mover]}}
)");
        // EXPECT and not ASSERT, since a constructor cannot hold the return statement that ASSERT
        // carries.
        EXPECT_TRUE(OpenRoom("turrettest", 1, 2));
        turret = FindComponents<TurrelFSM>().front();
        mover = FindComponents<PatrolLogic>().front();
        stats = GameConnector::PlayerStats();
        stats->EventDamage += {unbound, [this](bool) { ++hits; }};
    }

    /// The few frames that sighting, the delay's end and the first shot each wait for.
    static constexpr float slack = 0.1f;
    static constexpr Vec3 inTheCircle{8.5f, 0, 4.5f};
    static constexpr Vec3 onTheSwitch{2.5f, 0, 5.5f};
    static constexpr Vec3 atTheStart{1.5f, 0, 3.5f};

    static void PutAgent(Vec3 at) { GameConnector::Player()->GetTransform().SetPosition(at); }

    // Exactly one, so a state that is listed twice fails as well.
    bool Has(IFSMState* state) const { return std::ranges::count(turret->CurrentActiveFSMs(), state) == 1; }
    bool Sweeping() const { return turret->CurrentActiveFSMs().size() == 1 && Has(turret->PatrolState()); }
    Ref<SpriteRenderer> Circle() const { return Named("Circle").GetComponent<SpriteRenderer>(); }
    /// The turret's head: the agent has a head of its own.
    static Transform& Head() { return Named("Turret").FindChild("Head")->GetTransform(); }
    static std::string BandMaterial() { return Get<MeshRenderer>("Band")->SharedMaterials()[0]->Name(); }

    /// Plays until `done`, and says how much game time that took: play runs a little fast.
    float GameTimeUntil(const std::function<bool()>& done, float timeout) {
        // If the condition already holds, no frame is played and the answer is 0. After a timeout
        // the answer is at least the timeout, which lies beyond the upper bounds the tests set.
        float waited = 0;
        while (!done() && waited < timeout) {
            Step();
            waited += Time::Delta();
        }
        return waited;
    }
    /// The same, until the agent is hit.
    float TimeToFirstHit(float timeout) {
        const int before = hits;
        return GameTimeUntil([this, before] { return hits != before; }, timeout);
    }

    Ref<TurrelFSM> turret;
    Ref<PatrolLogic> mover;
    Ref<PlayerStatsHandler> stats;
    int hits = 0;
};

TEST_F(TurretTest, ItSweepsThenFiresASecondAfterSeeingTheAgentWithBarrelsInTurnAndTheContractsDamage) {
    Play(0.5f);
    EXPECT_TRUE(turret->IsTurrelWork());
    EXPECT_TRUE(Sweeping());
    const Vec3 aim0 = Head().Right();
    Play(1);
    // A turn of more than 10 degrees brings the dot product of the two directions below that
    // angle's cosine, about 0.985.
    EXPECT_LT(glm::dot(aim0, Head().Right()), std::cos(glm::radians(10.0f))) << "the head sweeps";
    EXPECT_NEAR(Named("Circle").GetTransform().Position().y, 0.1f, 0.02f) << "the circle lies just above the floor";

    // Health and armour are summed, since the check below is on the whole loss, whichever of them
    // a hit takes from.
    const float health = stats->Health() + stats->Armor();
    PutAgent(inTheCircle);
    Step(2);
    EXPECT_TRUE(Has(turret->AimState()));
    EXPECT_FALSE(Has(turret->PatrolState()));
    EXPECT_EQ(Circle()->GetColor().r, 1);
    EXPECT_LT(Circle()->GetColor().g, 0.5f) << "the circle turns red";
    // Counted from two frames after the move, with a window of 0.9 to 1.45 s.
    const float firstHit = TimeToFirstHit(3);
    EXPECT_GE(firstHit, 1 - slack);
    EXPECT_LE(firstHit, 1 + 0.35f + slack) << "the delay, then up to one gap between shots";
    const Ref<TurrelShootingModuleFSM> guns = turret->ShootingState();
    // Read after a hit, the flag tells which barrel has just fired: left, right, left over the
    // three hits.
    EXPECT_TRUE(guns->LeftShoot()) << "the first shot of its life from the left";
    TimeToFirstHit(1);
    EXPECT_FALSE(guns->LeftShoot());
    TimeToFirstHit(1);
    EXPECT_TRUE(guns->LeftShoot());
    EXPECT_EQ(hits, 3);
    EXPECT_NEAR(health - stats->Health() - stats->Armor(), 3 * guns->damage * LevelManager::instance->GetEnemyDamage(),
                1e-3f);

    // The head aims its barrels, along its x axis, at the agent.
    const Transform& head = Head();
    const Vec3 toAgent = GameConnector::PlayerUnit()->Position() - head.Position();
    EXPECT_GT(glm::dot(Normalized(toAgent), head.Right()), 0.999f);
}

// The head looks at the agent's feet; the tracers still run from the muzzles into the body, as a guard's shots do,
// and the shots keep their pace.
TEST_F(TurretTest, EachTracerFlashesFromItsMuzzleIntoTheAgentsBody) {
    PutAgent(inTheCircle);
    const Ref<TurrelShootingModuleFSM> guns = turret->ShootingState();
    const Vec3 body = GameConnector::PlayerUnit()->HitBone()->Position();
    for (const char* tracer : {"TraceL", "TraceR"}) {
        SCOPED_TRACE(tracer);
        // The left barrel fires first, so the order of the names in the loop must match the order
        // of the shots.
        TimeToFirstHit(3);
        Play(guns->animationPullTime + 0.05f);
        const Ref<SpriteRenderer> trace = Get<SpriteRenderer>(tracer);
        EXPECT_GT(trace->GetColor().a, 0.2f) << "it shows as the barrel kicks back";
        const Transform& streak = trace->GetTransform();
        // The sprite starts at its own position and stretches along its up axis, so its far end
        // lies its scaled height away from there.
        const Vec3 end = streak.Position() + streak.Up() * (trace->Size().y * streak.WorldScale().y);
        EXPECT_LT(Length(end - body), 0.15f) << "it ends in the body";
        EXPECT_NEAR(glm::dot(streak.Right(), axis::up), 0, 0.01f)
            << "its flat is turned up to the camera, never edge on";
    }
    // The last turn of the loop has already played the pull time and 0.05 s since its hit, so only
    // the rest of the gap is left to wait.
    const float gap = TimeToFirstHit(1);
    EXPECT_NEAR(gap, guns->timeBetweenShots - guns->animationPullTime - 0.05f, slack);
}

TEST_F(TurretTest, LosingTheTargetDuringTheDelayFiresNothingAndTheHeadTurnsBackBeforeTheSweep) {
    Play(0.5f);
    PutAgent(inTheCircle);
    // Half of the one-second delay, so the agent leaves before a shot is due.
    Play(0.5f);
    ASSERT_TRUE(turret->WaitingToShoot());
    PutAgent(atTheStart);
    Step(2);
    EXPECT_FALSE(turret->WaitingToShoot()) << "the delay is called off";
    EXPECT_TRUE(turret->Restoring());
    EXPECT_TRUE(turret->CurrentActiveFSMs().empty()) << "nothing runs while the head turns back";
    EXPECT_EQ(Circle()->GetColor().g, 1) << "calm again";
    // Longer than the delay and one gap together, so a delay left running would show as a hit.
    Play(2);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(turret->Restoring());
    EXPECT_TRUE(Sweeping());

    // Seen again while the head is still turning back: engaged at once, and the return runs on to its end.
    PutAgent(inTheCircle);
    Play(0.5f);
    PutAgent(atTheStart);
    Step(2);
    ASSERT_TRUE(turret->Restoring());
    PutAgent(inTheCircle);
    Step(2);
    EXPECT_TRUE(turret->WaitingToShoot());
    EXPECT_TRUE(Has(turret->AimState()));
    EXPECT_TRUE(turret->Restoring());
    EXPECT_LE(TimeToFirstHit(2), 1 + 0.35f + slack);
}

TEST_F(TurretTest, AFloorSwitchStopsTheTurretAndTheMoverForGood) {
    Play(1.6f);
    ASSERT_GT(mover->GetTransform().Position().x, 4.6f) << "the cart rolls after its first rest";
    PutAgent(onTheSwitch);
    Play(0.5f);
    EXPECT_FALSE(turret->IsTurrelWork());
    EXPECT_FALSE(Circle()->IsEnabled()) << "the circle goes";
    EXPECT_EQ(BandMaterial(), "wire_dead");
    EXPECT_FALSE(mover->Active());
    const float stoppedAt = mover->GetTransform().Position().x;
    Play(1);
    EXPECT_NEAR(mover->GetTransform().Position().x, stoppedAt, 1e-4f) << "the cart has come to a stop";
    // The agent has left the switch and stands where a working turret would fire, so this shows
    // that the stop outlasts the press.
    PutAgent(inTheCircle);
    Play(2);
    EXPECT_EQ(hits, 0);
}

TEST_F(TurretTest, PowerOnWhileJammedOnlySetsTheFlagAndOnAnEngagedTurretItSweepsWithoutFiring) {
    Play(0.5f);
    // Power and jam are separate conditions, and the turret works only when both allow it. JamOff
    // starts a jam and JamOn ends it, so power restored in between does not bring back the sweep.
    turret->JamOff();
    turret->PowerOff();
    turret->PowerOn();
    EXPECT_FALSE(turret->IsTurrelWork());
    EXPECT_EQ(turret->ActivationState(), TurrelFSM::State_TurrelHasPower);
    EXPECT_TRUE(turret->CurrentActiveFSMs().empty());
    turret->JamOn();
    EXPECT_TRUE(Sweeping()) << "the end of the jam restarts the sweep";
    Play(0.5f);
    EXPECT_TRUE(Circle()->IsEnabled());
    EXPECT_EQ(BandMaterial(), "wire_live");

    PutAgent(inTheCircle);
    Play(1.5f);
    ASSERT_GT(hits, 0);
    // The agent is still in the circle here. Firing needs a new sighting, so the agent has to step
    // out and in again before the turret engages.
    turret->PowerOn();
    EXPECT_TRUE(Sweeping()) << "aim and fire dropped";
    const int before = hits;
    Play(2);
    EXPECT_EQ(hits, before) << "the target was never lost, so it is never found anew";
    PutAgent(atTheStart);
    Play(2);
    PutAgent(inTheCircle);
    EXPECT_LE(TimeToFirstHit(2), 1 + 0.35f + slack);
}

TEST_F(TurretTest, ItHoldsItsFireFiveTimesAsLongAtAHostage) {
    Register<PlainUnit>();
    Play(0.5f);
    const Ref<PlainUnit> hostage = Spawn<PlainUnit>([](PlainUnit& unit) { unit.role = UnitRole::Hostage; });
    hostage->GetTransform().SetPosition(inTheCircle);
    bool shot = false;
    // The count of hits covers the agent alone, so the hostage's death marks the shot. The handler
    // is in place before the unit is handed to the manager.
    hostage->EventDeath() += {unbound, [&shot](IUnit&) { shot = true; }};
    UnitsManager::instance->AddUnit(*hostage);
    const float waited = GameTimeUntil([&shot] { return shot; }, 7);
    // Five times the delay of 1 s, then up to one gap of 0.35 s, with the slack on both sides: 4.9
    // to 5.45 s.
    EXPECT_GE(waited, 5 - slack);
    EXPECT_LE(waited, 5 + 0.35f + slack);
}

class TurretAndJammer : public TurretTest {
protected:
    // The base constructor opens the room, so the perk goes in as its argument; storing it in this
    // body would come after the room has opened.
    TurretAndJammer() : TurretTest("perkJammer") {}
};

TEST_F(TurretAndJammer, TheTurretIsSilentWhileTheJammerIsNearAndSweepsAgainWhenItHasGone) {
    Play(0.5f);
    // Three from the turret, within the jammer's reach of four, but outside the circle.
    PutAgent({5.5f, 0, 3.5f});
    Play(0.2f);
    EXPECT_FALSE(turret->IsTurrelWork());
    EXPECT_FALSE(Circle()->IsEnabled());
    EXPECT_EQ(BandMaterial(), "wire_dead");
    PutAgent(inTheCircle);
    Play(2);
    EXPECT_EQ(hits, 0) << "jammed, it holds its fire";
    // Seven from the turret, beyond the jammer's reach and outside the circle too.
    PutAgent(atTheStart);
    Play(0.5f);
    EXPECT_TRUE(turret->IsTurrelWork());
    EXPECT_TRUE(Circle()->IsEnabled());
    EXPECT_EQ(BandMaterial(), "wire_live");
    EXPECT_TRUE(Sweeping());
}

} // namespace
} // namespace topfloor
