/*
 * Tests a laser trap in a small room: how its beams grow, burn, stop at bodies and go out. The
 * trap is live while it has power and no jammer holds it off, and the tests drive these two
 * conditions separately, by direct calls, through the floor switch and with the jammer perk. The
 * fixture counts the player's damage events, so a test puts the agent in the beams, plays on and
 * reads the count.
 */
#include "ai/alarm/AlertLight.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/PlayerInventory.h"
#include "engine/render/MeshRenderer.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/SmallCampaign.h"
#include "flow/props/DeviceDisabler.h"
#include "flow/props/LasersTrap.h"

namespace topfloor {
namespace {

/// A room 9 by 3 with the alarm and a lamp, a laser post by its near wall whose beams cross the room to the far wall's
/// face, 3 away, and a floor switch wired to the post.
class LasersTrapTest : public SmallCampaign {
protected:
    // The perk goes into the prefs before the room opens. A derived fixture must hand it over
    // here, because its own constructor body runs only after the level is up.
    explicit LasersTrapTest(std::string_view perk = {}) {
        if (!perk.empty()) Prefs::SetString(std::string(PlayerInventory::PREF_PERKS) + "0", std::string(perk));
        WriteRoom("lasertest", 9, 3, {1.5f, 0, 2.5f}, R"(
- {template: enemies/alarm}
- {template: enemies/alarm_lamp, at: [5, 2.3, 4.2]}
- {name: Exit, at: [1.5, 0, 1.5], PlainExit: {ManualRise: true}}
- {template: props/laser_post, at: [5.5, 0, 1.2]}
- {template: props/floor_switch, at: [8.5, 0, 2.5], DeviceDisabler: {disableTargets: [LaserPost]}}
)");
        EXPECT_TRUE(OpenRoom("lasertest", 1, 2));
        trap = FindComponents<LasersTrap>().front();
        stats = GameConnector::PlayerStats();
        // Each damage event counts, whatever caused it.
        stats->EventDamage += {unbound, [this](bool) { ++burns; }};
    }

    /// Where the beams cross the room.
    static constexpr Vec3 inTheBeams{5.5f, 0, 2.5f};

    static void PutAgent(Vec3 at) { GameConnector::Player()->GetTransform().SetPosition(at); }

    // The beam is stretched by its transform, so its length in the room is the world scale along z
    // times the length the model has at scale 1.
    static float BeamLength(const LaserElement& laser) {
        return laser.laserTransform->WorldScale().z * laser.referenceLaserLength;
    }

    Ref<LasersTrap> trap;
    Ref<PlayerStatsHandler> stats;
    int burns = 0;
};

TEST_F(LasersTrapTest, TheBeamsGrowInToTheFarWallAndBurnAStandingAgentOnceASecondAndSoundTheAlarm) {
    Step(4);
    ASSERT_FALSE(trap->Lasers().empty());
    EXPECT_LT(BeamLength(*trap->Lasers().front()), 2.5f) << "still growing in";
    Play(0.3f);
    // The beams end a little past the wall's face at 3, and the tolerance allows for that.
    for (const Ref<LaserElement>& laser : trap->Lasers()) EXPECT_NEAR(BeamLength(*laser), 3.02f, 0.05f);
    const Ref<AlertLight> lamp = FindComponents<AlertLight>().front();
    EXPECT_FALSE(lamp->Lit());

    PutAgent(inTheBeams);
    // Burns fall at about 0, 1 and 2 s; a fourth would need 3 s.
    Play(2.5f);
    EXPECT_EQ(burns, 3) << "at once, then a second later and a second after that";
    EXPECT_TRUE(lamp->Lit()) << "the alarm sounded";
    // The agent's middle is 1.3 from the post, and its body stops the beams nearer still.
    for (const Ref<LaserElement>& laser : trap->Lasers()) EXPECT_LT(BeamLength(*laser), 1.2f) << "stopped by the body";
}

TEST_F(LasersTrapTest, JammingRestartsTheTransitionAndAPoweredOffTrapStaysOffWhateverTheJammerDoes) {
    Step(4);
    ASSERT_GT(trap->ActivatedPercentage(), 0);
    // JamOff takes the beams away and JamOn gives them back.
    trap->JamOff();
    EXPECT_FALSE(trap->Live());
    EXPECT_EQ(trap->ActivatedPercentage(), 0) << "a jam while growing in starts the shrink afresh";
    Play(0.3f);
    // An unlit beam keeps a length of 0.01 and doesn't shrink to zero.
    for (const Ref<LaserElement>& laser : trap->Lasers()) EXPECT_NEAR(BeamLength(*laser), 0.01f, 0.001f);
    trap->JamOn();
    EXPECT_TRUE(trap->Live());
    EXPECT_EQ(trap->ActivatedPercentage(), 0);
    // The trap is already on, so this call must not set the percentage back to 0.
    trap->JamOn();
    Step(2);
    EXPECT_GT(trap->ActivatedPercentage(), 0) << "a call that changes nothing leaves the grow-in running";

    // Power and jamming are held apart: JamOn lifts the jam, but without power the trap stays
    // dark.
    trap->PowerOff();
    trap->JamOff();
    trap->JamOn();
    Play(0.3f);
    EXPECT_FALSE(trap->Live()) << "the jammer going away gives no power back";
    // The agent stays here through the later PowerOn, so the burns counted at the end need no
    // further move.
    PutAgent(inTheBeams);
    Play(1);
    EXPECT_EQ(burns, 0);

    // Power given back grows the beams in again, and they burn.
    trap->PowerOn();
    EXPECT_TRUE(trap->Live());
    Play(0.5f);
    EXPECT_GT(burns, 0);
}

TEST_F(LasersTrapTest, AFloorSwitchCutsThePowerOnceAndItsCablesGoDark) {
    // The beams grow in first, so that the switch has something to cut.
    Play(0.3f);
    PutAgent({8.5f, 0, 2.5f});
    Play(0.5f);
    EXPECT_FALSE(trap->Live());
    EXPECT_EQ(Get<MeshRenderer>("Lead")->SharedMaterials()[0]->Name(), "wire_dead");
    EXPECT_EQ(Get<MeshRenderer>("Cap")->SharedMaterials()[0]->Name(), "switch_dead");
    EXPECT_EQ(Get<MeshRenderer>("Lamp")->SharedMaterials()[0]->Name(), "wire_dead");
    EXPECT_NEAR(Get("Cap")->LocalPosition().y, DeviceDisabler::pressedHeight, 1e-3f);
    PutAgent(inTheBeams);
    Play(1);
    EXPECT_EQ(burns, 0) << "the beams are gone";
}

TEST_F(LasersTrapTest, ABeamThatMeetsNothingRunsItsWholeReach) {
    Play(0.3f);
    const Ref<LaserElement> laser = trap->Lasers().front();
    // At 1.5 the reach ends in mid-room, short of the wall at 3, so the beam meets nothing and the
    // call returns false.
    laser->laserMaxLen = 1.5f;
    EXPECT_FALSE(laser->GetCollisionAndUpdateLength());
    EXPECT_NEAR(BeamLength(*laser), 1.5f, 1e-3f);
}

class LasersAndJammer : public LasersTrapTest {
protected:
    LasersAndJammer() : LasersTrapTest("perkJammer") {}
};

TEST_F(LasersAndJammer, TheBeamsGoWhileTheJammerIsNearAndComeBackWhenItHasGone) {
    Play(0.3f);
    // Two from the post, well within the jammer's reach of four.
    PutAgent({3.5f, 0, 1.5f});
    Play(0.2f);
    EXPECT_FALSE(trap->Live()) << "jammed within reach";
    // This corner is 4 along x and 2.3 along z from the post, about 4.6 away and so just out of
    // reach.
    PutAgent({9.5f, 0, 3.5f});
    Play(0.5f);
    EXPECT_TRUE(trap->Live()) << "back once the jammer has gone";
    for (const Ref<LaserElement>& laser : trap->Lasers()) EXPECT_NEAR(BeamLength(*laser), 3.02f, 0.05f);
}

} // namespace
} // namespace topfloor
