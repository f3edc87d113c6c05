#include <algorithm>
#include <cmath>

#include "ai/EnemyCollection.h"
#include "ai/TestEnemy.h"
#include "ai/shooting/ProjectileWeapons.h"
#include "combat/enemy/Projectile.h"
#include "combat/player/AgentFixture.h"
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

} // namespace
} // namespace topfloor
