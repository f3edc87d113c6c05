/*
 * Checks how hits, armour, death, revival, healing and ammunition change the agent's stats, and
 * what is saved of them. Begin writes the saved values, loads the agent, which starts from them,
 * and then attaches the two listeners that record hits and deaths to the newly loaded handler.
 * Tests act on the agent through its target unit or the stats handler and read the result back
 * from the handler, the saved values and the scene. Some rules depend on the time since the level
 * start or the last hit, so the seconds played between hits matter.
 */
#include "AgentFixture.h"
#include "combat/player/FloatingJoystick.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Ragdoll.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/LevelStart.h"
#include "ui/hud/HealthBarUI.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

class AgentHealth : public AgentFixture {
protected:
    /// Starts a level with these saved values; the run's lethal hit was already softened when `cheated`.
    void Begin(float health, float armor = 0, bool cheated = false, const std::string& more = "") {
        Prefs::SetFloat("G_Health", health);
        Prefs::SetFloat("G_Armor", armor);
        Prefs::SetInt("G_Cheated", cheated ? 1 : 0);
        // Begin may run several times in one test, so the records of the previous level are
        // emptied.
        damages.clear();
        deaths = 0;
        LoadAgent(more);
        stats->EventDamage += {unbound, [this](bool direct) { damages.push_back(direct); }};
        stats->EventDeath += {unbound, [this] { ++deaths; }};
    }

    std::vector<bool> damages;
    int deaths = 0;
};

TEST_F(AgentHealth, TheDamageRulesSpareANearlyDeadAgent) {
    struct Case {
        const char* what;
        float health, armor;
        bool cheated;
        float secondsBefore, damage;
        float healthAfter, armorAfter;
        bool cheatedAfter;
    };
    // Worked through: a hit of 1 at health 2.5 costs 0.75 and leaves 1.75; at 1.5 it costs 0.55
    // and leaves 0.95. One second beforehand clears the 0.3 s after the level start, and 0.2 s
    // does not.
    const Case cases[] = {
        {"armour soaks up a whole hit, one point of it", 10, 2, false, 1, 1.5f, 10, 1, false},
        {"a small hit passes unchanged", 5, 0, false, 1, 1, 4, 0, false},
        {"the lower fifth softens a hit to three quarters", 2.5f, 0, false, 1, 1, 1.75f, 0, false},
        {"the lowest tenth softens it to 0.55", 1.5f, 0, false, 1, 1, 0.95f, 0, false},
        {"the lowest tenth ignores a hit within 0.3 s of the level's start", 1.5f, 0, false, 0.2f, 1, 1.5f, 0, false},
        {"the first lethal hit is halved twice, and marks the run", 0.3f, 0, false, 1, 1, 0.025f, 0, true},
        {"once marked, a lethal hit is not softened", 0.3f, 0, true, 1, 1, 0.3f - 0.55f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(c.health, c.armor, c.cheated);
        Play(c.secondsBefore);
        unit->GetHit(c.damage, {0, 0, 1});
        // Health may go below zero: the last case ends at 0.3 - 0.55 = -0.25, and that is saved as
        // it stands.
        EXPECT_NEAR(stats->Health(), c.healthAfter, 1e-4f);
        EXPECT_NEAR(stats->Armor(), c.armorAfter, 1e-4f);
        EXPECT_EQ(Prefs::GetInt("G_Cheated") == 1, c.cheatedAfter);
        EXPECT_NEAR(Prefs::GetFloat("G_Health"), c.healthAfter, 1e-4f) << "saved at once";
        EXPECT_EQ(damages.empty(), c.healthAfter <= 0) << "a surviving hit is reported as direct";
    }
}

TEST_F(AgentHealth, HitsInTheLowestBandAreSpacedOut) {
    Begin(1.5f);
    Play(1);
    unit->GetHit(1, {});
    EXPECT_NEAR(stats->Health(), 0.95f, 1e-4f);
    Play(0.1f);
    unit->GetHit(1, {});
    EXPECT_NEAR(stats->Health(), 0.95f, 1e-4f) << "too soon after the last one";
    EXPECT_THAT(damages, ElementsAre(true, true)) << "an ignored hit is still felt";

    Play(0.4f);
    unit->GetHit(1, {});
    EXPECT_NEAR(stats->Health(), 0.95f - 0.55f, 1e-4f);
}

TEST_F(AgentHealth, TheSoftenedLethalHitStillKillsWhatLittleIsLeft) {
    Begin(0.1f);
    Play(1);
    unit->GetHit(1, {});
    // The hit of 1 is softened to 0.55 and then to a quarter of that, 0.1375, which is still more
    // than the 0.1 left.
    EXPECT_NEAR(stats->Health(), 0.1f - 0.1375f, 1e-4f);
    EXPECT_TRUE(stats->Dead());
}

TEST_F(AgentHealth, AMarkedRunDiesOnTheNextSpacedHit) {
    Begin(0.3f);
    Play(1);
    unit->GetHit(1, {});
    Play(0.25f);
    unit->GetHit(1, {});
    EXPECT_FALSE(stats->Dead()) << "within the spacing";
    // This makes 0.5 s since the first hit but only 0.25 s since the ignored one, so the kill
    // shows that an ignored hit does not start the spacing afresh.
    Play(0.25f);
    unit->GetHit(1, {});
    EXPECT_TRUE(stats->Dead());
}

TEST_F(AgentHealth, DeathDropsTheBodyAFrameLaterAndReviveStandsItUp) {
    // The run is already marked, so the deadly hit is not halved as a first lethal one would be.
    Begin(1, 2, true);
    agent->SetEnabled(true);
    Play(1);
    const Ref<Ragdoll> ragdoll = Get<Ragdoll>("Agent");
    EXPECT_TRUE(UnitsManager::instance->Contains(*unit));

    stats->GetHitIndirect(1.5f);
    stats->GetHitIndirect(1.5f);
    ASSERT_EQ(stats->Armor(), 0) << "the armour went first";
    // A hit of 2 in the lowest band costs 1.1, enough for the 1 health left. It comes in the same
    // frame as the two before it, so those hits, taken by the armour, must not start the spacing.
    unit->GetHit(2, {0, 0, 4});
    EXPECT_TRUE(stats->Dead());
    EXPECT_FALSE(agent->IsEnabled());
    EXPECT_EQ(deaths, 0) << "the fall comes a frame later";
    Step();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(ragdoll->IsLimp());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(UnitsManager::instance->Contains(*unit)) << "enemies stop targeting a dead agent";
    EXPECT_TRUE(Get<ParticleSystem>("Blood")->IsPlaying());
    Play(2);
    EXPECT_LT(ragdoll->RootBody()->Position().y, 0.6f) << "the body falls down, in slow motion";

    unit->GetHit(5, {});
    EXPECT_EQ(deaths, 1) << "a dead agent takes no more hits";

    // Armour is given while dead to show that reviving fills the health and leaves armour alone.
    stats->AddHealthArmor(0, 1);
    stats->Revive();
    EXPECT_FLOAT_EQ(stats->Health(), 10);
    EXPECT_FLOAT_EQ(stats->Armor(), 1) << "armour is kept";
    EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);
    EXPECT_TRUE(agent->IsEnabled());
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(ragdoll->IsLimp());
    EXPECT_EQ(UnitsManager::instance->units.back(), unit.As<IUnit>()) << "registered again, last";
    EXPECT_FLOAT_EQ(Prefs::GetFloat("G_Health"), 10);
}

TEST_F(AgentHealth, FallingOutOfTheLevelKillsWithoutBlood) {
    Begin(10);
    agent->GetTransform().SetPosition({0, -31, 0});
    // One step for the fall to be noticed and one for the death event, which comes a frame later.
    Step(2);
    EXPECT_TRUE(stats->Dead());
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(Get<ParticleSystem>("Blood")->IsPlaying());
}

TEST_F(AgentHealth, AddingHealthAndArmourStopsAtTheCaps) {
    Begin(4, 1);
    int changes = 0;
    stats->EventHealthChange += {unbound, [&] { ++changes; }};
    stats->AddHealthArmor(3, 1);
    EXPECT_FLOAT_EQ(stats->Health(), 7);
    EXPECT_FLOAT_EQ(stats->Armor(), 2);
    stats->AddHealthArmor(30, 30);
    EXPECT_FLOAT_EQ(stats->Health(), 10);
    EXPECT_FLOAT_EQ(stats->Armor(), 3);
    // One change is told per call, though both health and armour moved each time.
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("G_Health"), 4) << "nothing is saved";

    stats->ResetState();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("G_Health"), 10);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("G_Armor"), 0);
    EXPECT_FLOAT_EQ(stats->Health(), 10) << "the values in play stay";
}

} // namespace
} // namespace topfloor

namespace topfloor {
namespace {

TEST_F(AgentHealth, TheLastShotEmptiesTheMagazineAndTellsTheListeners) {
    Prefs::SetInt("G_Ammo", 1);
    Begin(10);
    ASSERT_EQ(stats->Ammo(), 1);
    std::vector<int> heard;
    stats->EventAmmoChange += {unbound, [&](std::int32_t ammo) { heard.push_back(ammo); }};
    stats->ResetAmmo(nullptr);
    EXPECT_EQ(stats->Ammo(), 1) << "no weapon, no change";
    stats->ReduceAmmo(1);
    stats->ReduceAmmo(1);
    EXPECT_EQ(stats->Ammo(), 0) << "never below none";
    // The default of -1 tells a saved zero from no entry at all.
    EXPECT_EQ(Prefs::GetInt("G_Ammo", -1), 0);
    // Both reductions are told, also the one that had nothing to take, while the reset without a
    // weapon is silent.
    EXPECT_THAT(heard, ElementsAre(0, 0));
    Play(0.5f);
}

} // namespace
} // namespace topfloor

namespace topfloor {
namespace {

TEST_F(AgentHealth, TheBarFadesAfterAHitUntilHealthRunsLow) {
    Begin(10, 0, false, R"(, {name: Flow, GameConnector: {}, LevelStart: {}},
                            {name: Screen, layer: UI, RectTransform: {}, Canvas: {}, children: [{template: ui/joystick}]})");
    const Ref<HealthBarUI> bar = Get<HealthBarUI>("HealthBar");
    ASSERT_TRUE(LevelStart::instance->GameStarted());
    EXPECT_FALSE(bar->Faded());
    Play(3);
    EXPECT_FALSE(bar->Faded()) << "the countdown waits for the player's first touch";

    // The first touch of the stick starts it.
    Joystick::instance.As<FloatingJoystick>()->EventAppear();
    Play(2.6f);
    EXPECT_TRUE(bar->Faded());
    unit->GetHit(1, {});
    EXPECT_FALSE(bar->Faded()) << "a hit brings the bar back";
    Play(2.6f);
    EXPECT_TRUE(bar->Faded());

    // At full strength six of these would bring 9 down to 3, so the rest go below it even when
    // softened.
    for (int i = 0; i < 8; ++i) unit->GetHit(1, {});
    ASSERT_LT(stats->Health(), 3);
    stats->AddHealthArmor(10, 0);
    Play(5);
    EXPECT_FALSE(bar->Faded()) << "once low, the bar stays for the rest of the level, also after healing";
}

} // namespace
} // namespace topfloor
