/*
 * Flies single bullets through small levels and checks where they go, whom they hit and when they
 * end. Bullet prepares a copy with its masks and a hit handler, then the test launches it at an
 * enemy or along a direction and lets time pass. The names of those hit gather in one list, in
 * order, with "none" for a hit without a target. Guards start with 3 health, so 2 means exactly
 * one hit.
 */
#include "WeaponsFixture.h"
#include "combat/weapons/PlayerProjectile.h"
#include "engine/content/AssetLibrary.h"
#include "engine/scene/Objects.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

class Projectile : public WeaponsFixture {
protected:
    /// A copy of the bullet template, with these settings, flying for terrorists and stopped by walls.
    Ref<PlayerProjectile> Bullet(const std::string& settings = "", float speed = 20) {
        // The template is written before it is loaded, so each test can have its own settings.
        // With no settings a comma is left before the closing brace, which YAML allows.
        Write("templates/test/shot.yaml",
              "layer: Projectiles\nPlayerProjectile: {flightSpeed: " + std::to_string(speed) + ", " + settings +
                  "}\nSphereCollider: {radius: 0.1, isTrigger: true}");
        Ref<PlayerProjectile> bullet = Instantiate(LoadTemplate("test/shot")->GetComponent<PlayerProjectile>());
        bullet->SetTargetsMask(terrorists);
        bullet->SetWallsMask(Mask("Walls"));
        bullet->EventHit +=
            {unbound, [this](Ref<PlayerProjectile>, Ref<ITargetable> target) { hits.push_back(NameOf(target)); }};
        return bullet;
    }

    std::vector<std::string> hits;
};

TEST_F(Projectile, AChasingShotFollowsItsTargetAndHitsOnArrival) {
    LoadLevel({Guard("Runner", 0, 6)});
    const Ref<PlayerProjectile> bullet = Bullet();
    bullet->LaunchAtEnemy({0, 1, 0}, Target("Runner"), 10);
    Step(6);
    // The target moves aside while the shot is under way; one that flew straight on would pass it
    // 3 units away.
    Named("Runner").GetTransform().SetPosition({3, 0, 6});
    ASSERT_TRUE(PlayUntil([&] { return !hits.empty(); }, 1));
    EXPECT_THAT(hits, ElementsAre("Runner"));
    EXPECT_EQ(Health("Runner"), 2);
    // The shot aims 1 above the guard's feet. It may stop up to 0.3 short, plus the distance it
    // covers in one frame, since it moves in whole frames.
    EXPECT_LT(Distance(bullet->GetTransform().Position(), Vec3(3, 1, 6)), 0.3f + 20 * frameTime + 0.01f);
    EXPECT_FALSE(bullet->IsEnabled());
}

TEST_F(Projectile, AChasingShotWaitsBesideATargetOfAnotherRole) {
    LoadLevel({Guard("Guard", 0, 4)});
    const Ref<PlayerProjectile> bullet = Bullet();
    bullet->LaunchAtEnemy({0, 1, 0}, Target("Guard"), 10);
    // The mask is narrowed after the launch, so the shot still chases the guard but may no longer
    // hurt him. It needs only about 0.2 seconds to arrive and spends the rest of the second beside
    // him.
    bullet->SetTargetsMask(static_cast<int>(UnitRole::Hostage));
    Play(1);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(Health("Guard"), 3);
    EXPECT_TRUE(bullet->IsEnabled());
    EXPECT_LT(Distance(bullet->GetTransform().Position(), Vec3(0, 1, 4)), 0.7f);
}

TEST_F(Projectile, AChainDealsAPointToEachTargetInTurnThenStops) {
    LoadLevel({Guard("A", 0, 4), Guard("B", 3, 4), Guard("C", 3, 8)});
    const Ref<PlayerProjectile> bullet = Bullet();
    bullet->LaunchAtEnemy({0, 1, 0}, Target("A"), 10);
    // The chain replaces the single target given at launch. Its legs are about 4, 3 and 4 long,
    // roughly 0.55 seconds at speed 20, so two seconds are ample.
    bullet->SetTargets({Target("A"), Target("B"), Target("C")});
    Play(2);
    EXPECT_THAT(hits, ElementsAre("A", "B", "C"));
    for (const char* name : {"A", "B", "C"}) EXPECT_EQ(Health(name), 2) << name;
    EXPECT_FALSE(bullet->IsEnabled());
}

TEST_F(Projectile, ASideShotPassesTheMainTargetAndHitsTheNextOnItsLine) {
    LoadLevel({Guard("Main", 0, 3), Guard("Next", 0, 6)});
    const Ref<PlayerProjectile> bullet = Bullet();
    bullet->LaunchAtDir({0, 1, 0}, {0, 0, 1}, Target("Main"), 10);
    Play(1);
    EXPECT_THAT(hits, ElementsAre("Next"));
    EXPECT_EQ(Health("Main"), 3);
    EXPECT_EQ(Health("Next"), 2);
}

TEST_F(Projectile, AWallTurnsItOnceAndTheNextStopsIt) {
    LoadLevel({Wall("Ahead", 0, 3), Wall("Behind", 0, -3)});
    const Ref<PlayerProjectile> bullet = Bullet("wallBounceN: 1, stayInWalls: false");
    bullet->LaunchAtDir({0, 1, 0}, {0, 0, 1}, nullptr, 10);
    // At speed 20 this is 6 units: nearly 3 to the first wall and the rest on the way back, so the
    // shot is still between the walls when its direction is read.
    Play(0.3f);
    EXPECT_LT(bullet->GetMovementDir().z, -0.99f) << "reflected off the first wall";
    EXPECT_TRUE(hits.empty());
    Play(0.4f);
    EXPECT_THAT(hits, ElementsAre("none"));
    EXPECT_NEAR(bullet->GetTransform().Position().z, -2.9f + 0.1f, 0.01f) << "just off the second wall";
    EXPECT_FALSE(bullet->IsEnabled());
    // The stopped bullet is first only disabled and lives on for a moment, which is why its
    // position could still be read above. The reference turns false once the object is destroyed.
    Play(0.2f);
    EXPECT_FALSE(bullet) << "without a renderer to switch off, it is removed";
}

TEST_F(Projectile, AShotWithoutATargetEndsWithItsLifetime) {
    LoadLevel({});
    const Ref<PlayerProjectile> bullet = Bullet("bulletLifetime: 2", 1);
    bullet->LaunchAtDir({0, 1, 0}, {1, 0, 0}, nullptr, 10);
    Play(1.9f);
    EXPECT_TRUE(bullet->IsEnabled());
    Play(0.2f);
    EXPECT_FALSE(bullet->IsEnabled());
}

TEST_F(Projectile, AKnifeSticksInABoneOnItsLineAndGoesFiveSecondsLater) {
    // The guard is written out in full because he needs a bone with its own collider. The chest's
    // box is 0.4 deep around z = 4, so its near face is at 3.8.
    LoadLevel({R"({name: Guard, layer: Character, at: [0, 0, 4], CountingEnemy: {id: dummy}, DiaryMovement: {},
                   Damageable: {health: 3}, children: [
                       {name: Chest, layer: CharacterBones, at: [0, 1, 0], BoxCollider: {size: [0.4, 0.4, 0.4]}}]})"});
    const Ref<PlayerProjectile> knife = Bullet("stayInWalls: true, depthInside: 0.3, enemyBonesMask: [CharacterBones]");
    knife->LaunchAtEnemy({0, 1, 0}, Target("Guard"), 10);
    Play(0.5f);
    ASSERT_THAT(hits, ElementsAre("Guard"));
    // Being a child of the bone, the knife moves along with the body.
    EXPECT_EQ(knife->GetTransform().Parent(), Get<Transform>("Chest"));
    EXPECT_NEAR(knife->GetTransform().Position().z, 3.8f - 0.3f, 0.01f) << "its depth back from the chest's face";
    // The knife lands after about 0.2 seconds. At 4.8 seconds in all it has been stuck for less
    // than five; at 5.4 it has been stuck for more.
    Play(4.3f);
    EXPECT_TRUE(knife);
    Play(0.6f);
    EXPECT_FALSE(knife);
}

} // namespace
} // namespace topfloor
