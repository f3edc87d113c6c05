#include <cmath>

#include "ai/EnemyCollection.h"
#include "ai/bosses/BossFSM.h"
#include "ai/bosses/BossRunnerModFSM.h"
#include "ai/bosses/BossStreamFSM.h"
#include "ai/bosses/ShotgunBossFSM.h"
#include "ai/senses/WanderingModFSM.h"
#include "combat/Damageable.h"
#include "combat/enemy/Projectile.h"
#include "combat/player/AgentFixture.h"
#include "combat/trails/BossToxicTrail.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

/// The real agent at the origin, the level's enemy services, and a boss of the real templates on an open floor, with
/// two points to run to after a hit ("BossPoints") and two patrol routes ("BossRoutes").
class BossStories : public AgentFixture {
protected:
    void LoadBoss(const std::string& boss) {
        Prefs::SetFloat("G_Health", 10);
        LoadAgent(R"(,
            {name: Level, GameConnector: {}, EnemyCollection: {blockedMask: [Walls]}, NoiseTransmitter: {}},
            {template: enemies/data_manager},
            {template: economy/audio},
            {name: BossPoints, children: [{name: P0, at: [-4, 0, 10], turn: 90}, {name: P1, at: [4, 0, 10], turn: 270}]},
            {name: BossRoutes, children: [
              {name: Route0, children: [{name: A, at: [-2, 0, 12]}, {name: B, at: [2, 0, 12]}]},
              {name: Route1, children: [{name: A, at: [-4, 0, 13]}, {name: B, at: [-4, 0, 9]}]}]},)" +
                  boss);
        NavMeshBuilder builder;
        builder.AddStaticColliders(*Scenes::Active());
        ASSERT_TRUE(builder.Bake());
        Step();
    }

    static Ref<BossFSM> Gunner() { return Get<BossFSM>("Boss"); }
    static bool Reacting(const Ref<BossFSM>& boss) { return boss->Current() == boss->GetComponent<BossPhasesModFSM>(); }
};

/// A gunner with plenty of hit points, `z` ahead of the agent and turned `turn` degrees from +z.
std::string GunnerAt(float z, float turn) {
    return fmt::format(R"({{template: enemies/boss_gunner, name: Boss, at: [0, 0, {}], turn: {},
        Damageable: {{health: 1000}}, BossRunnerModFSM: {{bossPoints: BossPoints}},
        BossFSM: {{patrolPointsGroups: [BossRoutes/Route0, BossRoutes/Route1]}}}})",
                       z, turn);
}

TEST_F(BossStories, ABossWaitsForItsFightAndOnlyTurnsToTheAgentWhileItsIntroductionRuns) {
    // Looking past the agent, whose body stays off so that it does not fight back.
    LoadBoss(GunnerAt(7, 90));
    const Ref<BossFSM> boss = Gunner();
    const Vec3 start = Get("Boss")->Position();
    // Before the fight nothing moves, even at an alarm.
    boss->Alert({0, 0, 0});
    Play(2);
    EXPECT_EQ(boss->Current(), boss->GetMovement());
    EXPECT_THAT(Get("Boss")->Position(), IsNear(start, 0.01f));

    // The introduction holds it turned to the agent, and still it does not fight.
    boss->SetActive(true);
    boss->bossLook = true;
    Play(1);
    EXPECT_THAT(Get("Boss")->Forward(), IsNear({0, 0, -1}, 0.01f));
    EXPECT_EQ(boss->Current(), boss->GetMovement());
    EXPECT_FLOAT_EQ(stats->Health(), 10) << "not a shot so far";

    boss->bossLook = false;
    boss->StartFight();
    ASSERT_TRUE(PlayUntil([&] { return boss->Current() == boss->GetShooting(); }, 2)) << "once the fight starts";
    ASSERT_TRUE(PlayUntil([&] { return stats->Health() < 10; }, 6)) << "it shoots";
    boss->Alert({5, 0, 5});
    EXPECT_EQ(boss->Current(), boss->GetShooting()) << "the level's alarm leaves a boss alone";
}

TEST_F(BossStories, EachHitItSurvivesSendsTheBossToItsNextPointAndRouteAndItKeepsTheLastOnesOnceItOutlastsThem) {
    LoadBoss(GunnerAt(10, 0));
    const Ref<BossFSM> boss = Gunner();
    const Ref<Damageable> hitPoints = Get<Damageable>("Boss");
    // The agent stands far off, so that the boss only walks.
    agent->GetTransform().SetPosition({0, 0.02f, -20});
    boss->StartFight();
    struct Reaction {
        Vec3 point;
        int route;
    };
    // Two points and two routes for three reactions: the third runs to the last point and walks the last route.
    for (const Reaction& expected : {Reaction{{-4, 0, 10}, 1}, Reaction{{4, 0, 10}, 1}, Reaction{{4, 0, 10}, 1}}) {
        hitPoints->DoDamage(1, {0, 0, -1}, {0, 0, 1});
        ASSERT_TRUE(Reacting(boss));
        ASSERT_TRUE(PlayUntil([&] { return !Reacting(boss); }, 8)) << "the reaction ends";
        EXPECT_THAT(Get("Boss")->Position(), IsNear(expected.point, 0.01f));
        EXPECT_EQ(boss->CurrentPatrolPointsGroup(), expected.route);
        EXPECT_EQ(boss->Current(), boss->GetMovement());
    }
}

TEST_F(BossStories, ABossThatLosesTheAgentSearchesWhereItWentThenPatrolsAndFightsAgainOnSeeingIt) {
    LoadBoss(GunnerAt(7, 180));
    const Ref<BossFSM> boss = Gunner();
    boss->StartFight();
    ASSERT_TRUE(PlayUntil([&] { return boss->Current() == boss->GetShooting(); }, 2));
    agent->GetTransform().SetPosition({-12, 0.02f, -6});
    ASSERT_TRUE(PlayUntil([&] { return boss->Current() == boss->GetHearing(); }, 1));
    EXPECT_THAT(Get<WanderingModFSM>("Boss")->HeardPos(), IsNear({-12, 0.02f, -6}, 0.01f)) << "where the agent went";
    ASSERT_TRUE(PlayUntil([&] { return boss->Current() == boss->GetMovement(); }, 20)) << "the search ends";

    agent->GetTransform().SetPosition(Get("Boss")->Position() + Get("Boss")->Forward() * 3.f);
    EXPECT_TRUE(PlayUntil([&] { return boss->Current() == boss->GetShooting(); }, 2)) << "seen again, it fights";
}

TEST_F(BossStories, TheToxicBossHoldsItsHeightSpraysOnAfterLosingTheAgentAndPoisonsItsWayOnlyWhileItReels) {
    LoadBoss(R"({template: enemies/boss_toxic, name: Boss, at: [0, 0, 6], turn: 180, Damageable: {health: 1000},
        BossRunnerModFSM: {bossPoints: BossPoints},
        BossStreamFSM: {patrolPointsGroups: [BossRoutes/Route0, BossRoutes/Route1]}})");
    const Ref<BossStreamFSM> boss = Get<BossStreamFSM>("Boss");
    const Ref<UnitTrail> trail = Get<BossToxicTrail>("Boss");
    const auto reacting = [&] { return boss->Current() == boss->GetComponent<BossPhasesModFSM>(); };
    Play(0.6f);
    const float height = Get("Boss")->Position().y;
    boss->StartFight();
    ASSERT_TRUE(PlayUntil([&] { return boss->Current() == boss->GetShooting(); }, 2));
    Get("Boss")->SetPosition(Get("Boss")->Position() + Vec3(0, 0.5f, 0));
    Step();
    EXPECT_NEAR(Get("Boss")->Position().y, height, 1e-4f) << "it keeps the height it settled at";

    // Losing the agent leaves it spraying for the record's three seconds before it searches.
    agent->GetTransform().SetPosition({-25, 0.02f, -25});
    Play(2.5f);
    EXPECT_EQ(boss->Current(), boss->GetShooting());
    ASSERT_TRUE(PlayUntil([&] { return boss->Current() == boss->GetHearing(); }, 1.5f));

    // A hit that it survives lays poison until the reaction ends.
    EXPECT_FALSE(trail->isSpawning);
    boss->GetHit(1, {0, 0, 1});
    EXPECT_TRUE(reacting());
    EXPECT_TRUE(trail->isSpawning);
    ASSERT_TRUE(PlayUntil([&] { return !reacting(); }, 6));
    EXPECT_FALSE(trail->isSpawning);
}

TEST_F(BossStories, TheDeathBlowStartsNoReaction) {
    LoadBoss(R"({template: enemies/boss_gunner, name: Boss, at: [0, 0, 10], Damageable: {health: 2},
                 BossRunnerModFSM: {bossPoints: BossPoints}})");
    const Ref<BossFSM> boss = Gunner();
    boss->StartFight();
    Get<Damageable>("Boss")->DoDamage(2, {0, 0, -1}, {0, 0, 1});
    EXPECT_FALSE(boss->IsEnabled());
    EXPECT_FALSE(Reacting(boss));
}

/// A bare runner on the floor, set up by hand with its stun.
class BossRunner : public AgentFixture {
protected:
    void LoadRunner(float stun) {
        LoadAgent(R"(,
            {name: Level, GameConnector: {}},
            {name: Points, children: [{name: P0, at: [-3, 0, 6], turn: 90}, {name: P1, at: [3, 0, 6], turn: 270}]},
            {name: Runner, at: [0, 0, 6], layer: Character, Rigidbody: {useGravity: false, constraints: FreezeRotation},
             CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8},
             NavMeshAgent: {enabled: false, speed: 3}, BossRunnerModFSM: {agent: ., bossPoints: Points}})");
        NavMeshBuilder builder;
        builder.AddStaticColliders(*Scenes::Active());
        ASSERT_TRUE(builder.Bake());
        Step();
        runner = Get<BossRunnerModFSM>("Runner");
        auto record = std::make_shared<BossRunnerModData>();
        record->hitStunTime = stun;
        record->agentSpeed = 4;
        record->pushForceToBoss = 6;
        record->pushForceToPlayer = 5;
        runner->Setup(record);
    }

    /// One frame of the reaction, as its boss would play it.
    void Act() {
        Step();
        runner->Act(frameTime);
    }

    Ref<BossRunnerModFSM> runner;
};

TEST_F(BossRunner, AReactionWithoutAStunRunsAtOnce) {
    for (const float stun : {0.0f, -1.0f}) {
        LoadRunner(stun);
        runner->Hit({});
        Act();
        const Ref<NavMeshAgent> legs = Get<NavMeshAgent>("Runner");
        EXPECT_TRUE(legs->IsEnabled()) << "stun " << stun;
        ASSERT_TRUE(PlayUntil(
            [&] {
                runner->Act(frameTime);
                return runner->isFinished();
            },
            5))
            << "stun " << stun;
        EXPECT_THAT(Get("Runner")->Position(), IsNear({-3, 0, 6}, 0.01f)) << "stun " << stun;
    }
}

TEST_F(BossRunner, TheStunEndsOnTheFrameThatOutlastsItAndThePushGoesAlongTheLineToTheAgent) {
    LoadRunner(0.5f);
    agent->GetTransform().SetPosition({3, 0.02f, 2});
    runner->Hit({0, 0, 1});
    // The agent stands 5 off along (3, 0, -4), whatever way the shot came.
    EXPECT_THAT(agent->PushVelocity(), IsNear(Vec3(3, 0.02f, -4) / Length(Vec3(3, 0.02f, -4)) * 5.f, 0.05f));
    const Ref<NavMeshAgent> legs = Get<NavMeshAgent>("Runner");
    int frames = 0;
    while (!legs->IsEnabled() && frames < 60) {
        Act();
        ++frames;
    }
    // 0.5 s at 60 frames a second: the 30th frame finds 1/60 s left less a rounding, and ends it.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_THAT(legs->Destination(), IsNear({-3, 0, 6}, 0.05f));
}

TEST_F(BossRunner, ARunnerThatOutlastsItsPointsKeepsRunningToTheLast) {
    LoadRunner(0);
    const Ref<NavMeshAgent> legs = Get<NavMeshAgent>("Runner");
    for (const Vec3& expected : {Vec3(-3, 0, 6), Vec3(3, 0, 6), Vec3(3, 0, 6)}) {
        runner->Hit({});
        Act();
        ASSERT_TRUE(legs->IsEnabled());
        EXPECT_THAT(legs->Destination(), IsNear(expected, 0.05f));
    }
}

/// The shotgun boss at (0, 0.02, `distance`) facing the agent, which stands still at the origin.
class ShotgunBoss : public BossStories {
protected:
    void LoadShotgun(float distance, int bullets) {
        LoadBoss(fmt::format(R"({{template: enemies/boss_shotgun, name: Boss, at: [0, 0.02, {}], turn: 180,
                                 Damageable: {{health: 1000}}, ShotgunBossFSM: {{bulletsCount: {}}},
                                 PatrolModFSM: {{patrolMode: Rotation, lookTime: 1000}}}})",
                             distance, bullets));
    }

    /// The yaws of the shots in flight, in degrees from the boss's forward, and their damage.
    static std::vector<float> Yaws() {
        std::vector<float> yaws;
        for (const Ref<BulletProjectile>& shot : Helper::Find<BulletProjectile>()) {
            const Vec3 way = shot->GetTransform().Forward();
            yaws.push_back(std::round(glm::degrees(std::atan2(-way.x, -way.z))));
        }
        std::ranges::sort(yaws);
        return yaws;
    }
};

TEST_F(ShotgunBoss, FiresItsFanOnASteadyBeatFromTheStartWheneverTheAgentIsFartherThanItsRange) {
    LoadShotgun(6, 4);
    Step();
    EXPECT_EQ(Yaws(), (std::vector<float>{-45, -15, 15, 45})) << "the first volley needs no fight";
    for (const Ref<BulletProjectile>& shot : Helper::Find<BulletProjectile>()) EXPECT_FLOAT_EQ(shot->Damage(), 2);
    Play(1.9f);
    EXPECT_EQ(Helper::Find<BulletProjectile>().size(), 4u) << "the next comes 2 s later";
    Play(0.2f);
    EXPECT_EQ(Helper::Find<BulletProjectile>().size(), 8u);
}

TEST_F(ShotgunBoss, AVolleyOfOneGoesStraightAhead) {
    LoadShotgun(6, 1);
    Step();
    EXPECT_EQ(Yaws(), std::vector<float>{0});
}

TEST_F(ShotgunBoss, HoldsFireAtExactlyItsRange) {
    LoadShotgun(3, 4);
    Play(0.5f);
    EXPECT_TRUE(Helper::Find<BulletProjectile>().empty());
}

TEST_F(ShotgunBoss, HoldsFireForAMomentAfterEachReaction) {
    LoadShotgun(6, 4);
    const Ref<ShotgunBossFSM> boss = Get<ShotgunBossFSM>("Boss");
    Play(0.5f);
    Get<Damageable>("Boss")->DoDamage(1, {0, 0, 1}, {0, 0, -1});
    const Ref<BossPhasesModFSM> phases = boss->GetComponent<BossPhasesModFSM>();
    ASSERT_TRUE(PlayUntil([&] { return boss->Current() != phases; }, 6));
    const std::size_t before = Helper::Find<BulletProjectile>().size();
    Play(0.9f);
    EXPECT_EQ(Helper::Find<BulletProjectile>().size(), before) << "a second's pause";
    Play(0.2f);
    EXPECT_GT(Helper::Find<BulletProjectile>().size(), before);
}

} // namespace
} // namespace topfloor
