/*
 * Checks when the agent attacks, what an attack costs and how enemies steer it, with a weapon and
 * a view that record their calls. One attack leaves two marks: the view notes the wind-up when it
 * starts and the weapon notes the strike when it lands, so the tests read the timing from the two
 * lists. Begin builds the scene and switches the agent on but does not equip the gun, so a test
 * can change the weapon or the guard before Equip starts the attacks.
 */
#include "AgentFixture.h"
#include "ai/EnemyCollection.h"
#include "ai/TestEnemy.h"
#include "combat/Damageable.h"
#include "combat/perks/StealthPerk.h"
#include "combat/player/AttackerModule.h"
#include "combat/weapons/WeaponGameplay.h"
#include "combat/weapons/WeaponSkinX.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Prefs.h"

namespace topfloor {
namespace {

/// A weapon that writes down when it strikes and at what.
class DiaryWeapon : public WeaponGameplay {
public:
    bool IsRanged() const override { return ranged; }
    bool HasInverseKinematics() const override { return ranged; }
    void Attack(const Ref<Damageable>& target, LayerMask, LayerMask, LayerMask, std::int32_t role) override {
        // Strikes and roles grow together, so the same index in both belongs to one strike.
        strikes.push_back({Time::Now(), target});
        roles.push_back(role);
    }
    float GetAttackTime() const override { return 0.2f; }

    struct Strike {
        float at;
        Ref<Damageable> target;
    };
    bool ranged = false;
    std::vector<Strike> strikes;
    std::vector<std::int32_t> roles;
};

/// A view that asks for the stab.
class StabView : public WeaponSkinX {
public:
    void SetAttackVisual(const Ref<ITargetable>&) override {}
    void SetAttackVisual(Vec3) override {}
    int GetAnimationNumber() override { return 2; }
    void OnPreAttack(Vec3 direction) override { windUps.push_back(direction); }

    std::vector<Vec3> windUps;
};

/// Refuses every hit while shut.
class Veto : public Behaviour, public ICheckDamageImmunity {
public:
    bool CanBeHit(Vec3) override { return open; }
    bool open = true;
};

/// The agent with a weapon of cooldown 1, wind-up 0.3 and reach 2, running at 5, and one guard straight ahead.
class AttackDriver : public AgentFixture {
protected:
    AttackDriver() {
        Register<CountingEnemy, DiaryMovement, DiaryWeapon, StabView, Veto>();
        RemoteConfigInitter::metaMode = 0;
    }
    // The mode is static and outlives the fixture, so it is put back for the tests that follow.
    ~AttackDriver() override { RemoteConfigInitter::metaMode = 0; }

    void Begin(float guardDistance, const std::string& more = "") {
        LoadAgent(R"(,
            {name: Registry, EnemyCollection: {blockedMask: Walls}},
            {name: Tuning, DataManager: {movementSO: {dataArray: [{MovementModData: {id: dummy}}]}}},
            {name: Guard, at: [0, 0, )" +
                  std::to_string(guardDistance) + R"(], CountingEnemy: {id: dummy}, DiaryMovement: {}, Veto: {},
             Damageable: {health: 3}, EnemyRagdoll: {rootBoneRB: GuardHips, hitBoneRB: GuardChest},
             children: [{name: GuardHips, at: [0, 1, 0], Rigidbody: {isKinematic: true}},
                        {name: GuardChest, at: [0, 1.4, 0], Rigidbody: {isKinematic: true}}]},
            {name: Gun, DiaryWeapon: {attackCD: 1, attackDelay: 0.3, attackDistance: 2, magneticK: 0.3,
                                      magneticMaxDist: 6}, StabView: {}})" +
                  more);
        attacker = Get<AttackerModule>("Agent");
        weapon = Get<DiaryWeapon>("Gun");
        view = Get<StabView>("Gun");
        guard = Get<Damageable>("Guard");
        agent->SetBaseForwardSpeed(5);
        agent->SetEnabled(true);
    }

    void Equip() { attacker->SetWeapon(weapon, view); }
    void MoveGuard(float distance, float height = 0) {
        Named("Guard").GetTransform().SetPosition({0, height, distance});
    }
    static Vec2 Pull() { return LoadAsset<Vector2Variable>("player/magnetic")->Value(); }

    Ref<AttackerModule> attacker;
    Ref<DiaryWeapon> weapon;
    Ref<StabView> view;
    Ref<Damageable> guard;
};

TEST_F(AttackDriver, AttacksWhenTheAgentWillBeInReachByTheEndOfTheWindUp) {
    // (3.4 - 2) / 5 = 0.28 s of running is within the wind-up of 0.3 s; (3.6 - 2) / 5 = 0.32 s is not.
    Begin(3.6f);
    Equip();
    Step(2);
    EXPECT_TRUE(view->windUps.empty());
    EXPECT_TRUE(attacker->isReady());

    MoveGuard(3.4f);
    Step();
    ASSERT_EQ(view->windUps.size(), 1u);
    // The direction keeps its length: it reaches to the guard and is not scaled to one.
    EXPECT_THAT(view->windUps[0], IsNear({0, 0, 3.4f}, 0.05f));
    EXPECT_FALSE(attacker->isReady());
    EXPECT_EQ(Get<Animator>("Agent")->GetInteger("Hit Style"), 2);
}

TEST_F(AttackDriver, StrikesAfterTheWindUpAndAttacksAgainOnlyOnceCooledDown) {
    Begin(1.5f);
    Equip();
    const float start = Time::Now();
    Step();
    ASSERT_EQ(view->windUps.size(), 1u) << "ready on the first frame after equipping";
    Play(0.25f);
    EXPECT_TRUE(weapon->strikes.empty());
    Play(0.1f);
    ASSERT_EQ(weapon->strikes.size(), 1u);
    EXPECT_NEAR(weapon->strikes[0].at - start, 0.3f, 0.035f);
    EXPECT_EQ(weapon->strikes[0].target, guard);
    EXPECT_EQ(weapon->roles[0], static_cast<std::int32_t>(UnitRole::Terrorist));

    // About 3.35 s will have passed since the first wind-up, so with a cooldown of 1 the wind-ups
    // can start near 0, 1, 2 and 3 s; three are enough if frames make them late.
    Play(3);
    ASSERT_GE(view->windUps.size(), 3u);
    EXPECT_LE(view->windUps.size(), 4u) << "at most one attack a second";
}

TEST_F(AttackDriver, ChangingTheWeaponDuringTheWindUpCancelsTheStrikeAndTheAim) {
    Begin(1.5f);
    weapon->ranged = true;
    Equip();
    Step();
    // 0.2 s is past half the wind-up, 0.15 s, and short of its end at 0.3 s. The 0.2 s after the
    // change passes that end, while the new wind-up still has about 0.1 s to go.
    Play(0.2f);
    const Ref<AimSolver> aim = Get<AimSolver>("Agent");
    EXPECT_TRUE(aim->IsEnabled()) << "the arms aim from half the wind-up";
    EXPECT_EQ(aim->Target(), Get<Transform>("GuardChest"));
    Equip();
    EXPECT_FALSE(aim->IsEnabled());
    Play(0.2f);
    EXPECT_TRUE(weapon->strikes.empty()) << "the first wind-up's strike was due 0.1 s after the change";
    EXPECT_EQ(view->windUps.size(), 2u) << "the new weapon winds up afresh at once";
}

TEST_F(AttackDriver, AStrikeDueAfterDeathIsDroppedAndCostsNoShot) {
    // Shots are spent in this mode, as the last case of the next test shows; in mode 0 the count
    // would stay at 5 even if the strike went through.
    RemoteConfigInitter::metaMode = 2;
    Prefs::SetInt("G_Ammo", 5);
    Begin(1.5f);
    Equip();
    Step();
    agent->SetEnabled(false);
    Play(0.5f);
    EXPECT_TRUE(weapon->strikes.empty());
    EXPECT_EQ(stats->Ammo(), 5);
}

TEST_F(AttackDriver, EachAttackUsesAShotOnlyWhenAmmunitionIsFinite) {
    struct Case {
        int metaMode;
        bool infinite;
        int ammoAfter;
    };
    // Of these cases, only mode 2 without infinite ammunition spends a shot. The half second
    // played holds one strike, at 0.3 s, since the next wind-up waits for the cooldown of 1.
    for (const Case& c : {Case{0, false, 5}, Case{2, true, 5}, Case{2, false, 4}}) {
        RemoteConfigInitter::metaMode = c.metaMode;
        Prefs::SetInt("G_Ammo", 5);
        Begin(1.5f);
        weapon->infiniteAmmo = c.infinite;
        Equip();
        Play(0.5f);
        ASSERT_EQ(weapon->strikes.size(), 1u);
        EXPECT_EQ(stats->Ammo(), c.ammoAfter) << c.metaMode << " " << c.infinite;
    }
}

TEST_F(AttackDriver, AnImmuneEnemyIsNeitherAttackedNorPullsTheSteering) {
    Begin(4);
    // Shut before the weapon is equipped, so that no armed frame finds the guard open. An open
    // guard at 4 would pull by 0.3, so the zero is the veto's doing.
    Get<Veto>("Guard")->open = false;
    Equip();
    Play(0.5f);
    EXPECT_TRUE(view->windUps.empty());
    EXPECT_THAT(Pull(), IsNear2({0, 0}));
}

TEST_F(AttackDriver, NearbyEnemiesPullTheSteeringTowardThem) {
    struct Case {
        float distance, height;
        Vec2 pull;
    };
    Begin(4);
    weapon->attackDistance = 0.1f;
    Equip();
    // At 4 the pull is magneticK, 0.3, with the floor's z in y. A guard at 0.4, one 1.6 higher and
    // one at 7, beyond magneticMaxDist 6, give none.
    for (const Case& c : {Case{4, 0, {0, 0.3f}}, Case{0.4f, 0, {0, 0}}, Case{4, 1.6f, {0, 0}}, Case{7, 0, {0, 0}}}) {
        MoveGuard(c.distance, c.height);
        Step();
        EXPECT_THAT(Pull(), IsNear2(c.pull)) << c.distance << " away, " << c.height << " higher";
    }
}

TEST_F(AttackDriver, TheAgentCrawlsNearAnEnemyWhileReadyAndStandsWhenItAttacks) {
    Begin(2.5f);
    // A reach of 0.5 leaves (2.5 - 0.5) / 5 = 0.4 s to run, too long for the wind-up of 0.3; a
    // reach of 2 leaves 0.1 s, and the attack starts.
    weapon->attackDistance = 0.5f;
    Equip();
    Step();
    EXPECT_TRUE(agent->Crawling()) << "2.5 away is within the crawl range";
    EXPECT_TRUE(view->windUps.empty());
    weapon->attackDistance = 2;
    Step();
    EXPECT_EQ(view->windUps.size(), 1u);
    Step();
    EXPECT_FALSE(agent->Crawling()) << "cooling down, it stands";
}

TEST_F(AttackDriver, AHiddenAgentAttacksNothingAndKeepsItsStance) {
    // LoadAgent pastes this into the scene, so it must be set before Begin.
    wardrobeFields = ", PlayerInventory: {perksHolder: Perks}";
    Begin(1.5f, R"(, {name: GameConnector, GameConnector: {}},
                    {name: Perks, children: [{name: Stealth, StealthPerk: {id: stealth}}]})");
    const Ref<StealthPerk> stealth = Get<StealthPerk>("Stealth");
    Step();
    stealth->MakeInvisible(true);
    agent->Crawl(true);
    Equip();
    Play(0.5f);
    EXPECT_TRUE(view->windUps.empty());
    EXPECT_TRUE(agent->Crawling());
    EXPECT_EQ(unit->Role(), UnitRole::None);
    // The guard was within reach all along, at 1.5 against 2, so an attack on the next frame shows
    // that hiding alone held it back.
    stealth->MakeVisible();
    Step();
    EXPECT_EQ(view->windUps.size(), 1u);
}

} // namespace
} // namespace topfloor
