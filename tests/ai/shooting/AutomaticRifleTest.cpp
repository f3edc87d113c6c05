#include <algorithm>
#include <cmath>

#include "ai/EnemyCollection.h"
#include "ai/TestEnemy.h"
#include "ai/shooting/ProjectileWeapons.h"
#include "combat/enemy/Projectile.h"
#include "combat/player/AgentFixture.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

/// A rifleman of the default record (a burst of 4 over 45 degrees either way, 0.1 s apart, not nearer than 3 to the
/// agent) at (0, 0, 10) facing the agent at the origin, and a hostage far off to its side.
class AutomaticRifle : public AgentFixture {
protected:
    AutomaticRifle() {
        Register<Fighter, DiaryMovement, ToldTargeting, PlainUnit>();
        LoadAgent(R"(,
            {name: Connector, GameConnector: {}},
            {name: Registry, EnemyCollection: {}, NoiseTransmitter: {}},
            {name: Tuning, DataManager: {
                movementSO: {dataArray: [{MovementModData: {id: dummy}}]},
                shootingSO: {dataArray: [{AKShootModData: {id: dummy, fireDelay: 0.1, betweenShotsDelay: 5}}]},
                targetingSO: {dataArray: [{TargetingModData: {id: dummy}}]}}},
            {name: Rifleman, at: [0, 0, 10], turn: 180, Fighter: {id: dummy}, DiaryMovement: {}, ToldTargeting: {},
             AKShootModFSM: {bulletPrefab: {template: enemies/enemy_bullet}, aimPoint: Muzzle}, Damageable: {health: 3},
             children: [{name: Muzzle, at: [0, 1.2, 0.5]}]},
            {name: Hostage, at: [-20, 0, 10], PlainUnit: {role: Hostage}})");
        rifleman = Get<Fighter>("Rifleman");
        eyes = Get<ToldTargeting>("Rifleman");
    }

    void Fight(const Ref<IUnit>& target) {
        eyes->Show(target);
        rifleman->SwitchCurrent(*Get<AKShootModFSM>("Rifleman"));
    }

    /// The bullets in flight, each with the frame on which it was first seen, in the order they were fired.
    struct Shot {
        Ref<BulletProjectile> bullet;
        int frame;
    };
    std::vector<Shot> PlayAndWatch(int frames) {
        std::vector<Shot> shots;
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            for (const Ref<BulletProjectile>& bullet : Helper::Find<BulletProjectile>()) {
                if (std::ranges::none_of(shots, [&](const Shot& shot) { return shot.bullet == bullet; }))
                    shots.push_back({bullet, frame});
            }
        }
        return shots;
    }

    /// The bullet's heading in the ground plane, in degrees from the rifleman's facing.
    static float Heading(const Shot& shot) {
        const Vec3 way = shot.bullet->GetTransform().Position() - Vec3(0, 1.2f, 9.5f);
        return Degrees(std::atan2(way.x, way.z)) - 180;
    }

    Ref<Fighter> rifleman;
    Ref<ToldTargeting> eyes;
};

TEST_F(AutomaticRifle, ABurstSweepsItsFanInOrderOneBulletAnIntervalApart) {
    Fight(unit);
    const std::vector<Shot> shots = PlayAndWatch(40);
    ASSERT_EQ(shots.size(), 4u);
    std::vector<float> headings;
    for (const Shot& shot : shots) headings.push_back(std::remainder(Heading(shot), 360.f));
    const float side = headings.front() < 0 ? 1.f : -1.f;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        EXPECT_NEAR(headings[i] * side, -45 + 30 * static_cast<float>(i), 1) << "bullet " << i;
        if (i > 0) {
            EXPECT_EQ(shots[i].frame - shots[i - 1].frame, 6) << "0.1 s after the one before";
        }
    }
}

TEST_F(AutomaticRifle, ItHoldsFireWhileTheAgentIsNearWhateverItAimsAt) {
    agent->GetTransform().SetPosition({0, 0.02f, 8});
    Fight(Get<PlainUnit>("Hostage"));
    EXPECT_TRUE(PlayAndWatch(60).empty()) << "the agent stands 2 away";
    agent->GetTransform().SetPosition({0, 0.02f, 7});
    EXPECT_FALSE(PlayAndWatch(30).empty()) << "at 3 the burst comes";
}

/// Two more weapons that fire bullets, each on a fighter of its own facing -z: a loose gun at (20, 0, 10) that fires
/// one bullet a shot anywhere within 45 degrees either way, and a launcher at (0, 0, 10) of one slow shell aimed
/// where its target will be.
class LooseAndLeading : public AgentFixture {
protected:
    LooseAndLeading() {
        Register<Fighter, DiaryMovement, ToldTargeting, PlainUnit>();
        LoadAgent(R"(,
            {name: Registry, EnemyCollection: {}, NoiseTransmitter: {}},
            {name: Tuning, DataManager: {
                movementSO: {dataArray: [{MovementModData: {id: loose}}, {MovementModData: {id: launcher}}]},
                shootingSO: {dataArray: [
                    {InfiniteFireShootModData: {id: loose, fireDelay: 0.1, betweenShotsDelay: 0.15}},
                    {ProjectileShootModData: {id: launcher, fireDelay: 0.1, betweenShotsDelay: 5, damage: 1,
                                              projectileSpeed: 3, predictionCoefficient: 1}}]},
                targetingSO: {dataArray: [{TargetingModData: {id: loose}}, {TargetingModData: {id: launcher}}]}}},
            {name: Loose, at: [20, 0, 10], turn: 180, Fighter: {id: loose}, DiaryMovement: {}, ToldTargeting: {},
             InfiniteFireShootModFSM: {bulletPrefab: {template: enemies/enemy_bullet}, aimPoint: LooseMuzzle},
             Damageable: {health: 3}, children: [{name: LooseMuzzle, at: [0, 1.2, 0.5]}]},
            {name: Launcher, at: [0, 0, 10], turn: 180, Fighter: {id: launcher}, DiaryMovement: {}, ToldTargeting: {},
             ProjectileShootModFSM: {projectile: {template: enemies/shell}, shootStart: Tube},
             Damageable: {health: 3}, children: [{name: Tube, at: [0, 1.5, 0.5]}]},
            {name: Target, at: [20, 0, 0], PlainUnit: {role: Player}},
            {name: Runner, at: [0, 0, 0], PlainUnit: {role: Hostage, velocity: [5, 0, 0]}})");
    }

    template <class Weapon>
    void Fight(const char* fighter, const char* target) {
        Get<ToldTargeting>(fighter)->Show(Get<PlainUnit>(target));
        Get<Fighter>(fighter)->SwitchCurrent(*Get<Weapon>(fighter));
    }

    /// The ground headings of the bullets in flight seen from `from`, in degrees from -z.
    static std::vector<float> Headings(Vec3 from) {
        std::vector<float> headings;
        for (const Ref<BulletProjectile>& bullet : Helper::Find<BulletProjectile>()) {
            const Vec3 way = bullet->GetTransform().Position() - from;
            headings.push_back(std::remainder(Degrees(std::atan2(way.x, way.z)) - 180, 360.f));
        }
        return headings;
    }
};

TEST_F(LooseAndLeading, TheLooseGunFiresOneBulletAShotAnywhereInItsFanAndNotAtATargetWithinItsRange) {
    Fight<InfiniteFireShootModFSM>("Loose", "Target");
    Play(0.05f);
    EXPECT_TRUE(Helper::Find<BulletProjectile>().empty());
    Play(0.1f);
    EXPECT_EQ(Helper::Find<BulletProjectile>().size(), 1u) << "one bullet a shot";
    Play(0.5f);
    const std::vector<float> headings = Headings({20, 1.2f, 9.5f});
    ASSERT_GE(headings.size(), 3u);
    for (const float heading : headings) EXPECT_LE(std::fabs(heading), 45.5f);
    EXPECT_GT(std::ranges::max(headings) - std::ranges::min(headings), 1) << "each goes its own way";

    // Its range is measured to its target, wherever the agent stands.
    Get("Target")->SetPosition({20, 0, 8});
    for (const Ref<BulletProjectile>& bullet : Helper::Find<BulletProjectile>()) Destroy(bullet->GetObject());
    Play(1);
    EXPECT_TRUE(Helper::Find<BulletProjectile>().empty());
}

TEST_F(LooseAndLeading, TheLauncherLeadsItsTargetByTheShellsOwnFlightTimeAtTheHeightOfOne) {
    Fight<ProjectileShootModFSM>("Launcher", "Runner");
    ASSERT_TRUE(PlayUntil([] { return !Helper::Find<BulletProjectile>().empty(); }, 1));
    Play(0.5f);
    const Ref<BulletProjectile> shell = Helper::Find<BulletProjectile>().front();
    // From (0, 1, 9.5) the target is 9.55 away: at the shell's own speed of 5 that is 1.91 s, in which the runner goes
    // 9.55 along x. The shell flies at the record's 3.
    const Vec3 from{0, 1, 9.5f};
    const Vec3 aim{9.55f, 1, 0};
    const Vec3 flown = shell->GetTransform().Position() - from;
    EXPECT_NEAR(flown.y, 0, 0.01f) << "level at the height of one";
    EXPECT_NEAR(Degrees(std::atan2(flown.x, flown.z)), Degrees(std::atan2(aim.x - from.x, aim.z - from.z)), 1);
    EXPECT_NEAR(Length(flown), 3 * (0.5f + 1 / 60.f), 0.1f);
}

} // namespace
} // namespace topfloor
