/*
 * Fires a gun at named guards and checks how many shots leave it, at what angles and at whom, and
 * what they do on the way. Gun builds the level, adds the gun to it and subscribes to launches, so
 * the names and headings recorded for a shot share one index. Instant shots carry no projectile
 * and are followed through hits and health instead. The fixture's Fire passes the same masks each
 * time, so differences come from the gun's settings.
 */
#include "WeaponsFixture.h"
#include "combat/weapons/FirearmSkin.h"
#include "combat/weapons/RangedGameplayModifiable.h"
#include "engine/core/Time.h"
#include "flow/levels/GameplayFlow.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class RangedWeapon : public WeaponsFixture {
protected:
    /// A gun at the origin with these settings; every launch is written down.
    Ref<RangedGameplayModifiable> Gun(const std::string& settings, std::vector<std::string> things = {}) {
        things.push_back("{name: Gun, RangedGameplayModifiable: {" + settings + "}}");
        LoadLevel(things);
        Ref<RangedGameplayModifiable> gun = Get<RangedGameplayModifiable>("Gun");
        gun->EventOnProjectileLaunch +=
            {unbound, [this](Ref<WeaponGameplay>, Ref<PlayerProjectile> projectile, Ref<ITargetable> target) {
                 // A shot launched along a direction has no target and is written down as "dir".
                 launches.push_back(target.IsSet() ? NameOf(target) : "dir");
                 headings.push_back(Heading(projectile->GetMovementDir()));
             }};
        return gun;
    }
    void Fire(const Ref<RangedGameplayModifiable>& gun, std::string_view target) {
        gun->Attack(Target(target), Mask("Character"), Mask("Walls"), Mask("GlassShards2"), terrorists);
    }

    std::vector<std::string> launches;
    std::vector<float> headings;
};

// Settings shared by the tests that shoot projectiles; further ones are joined on after a comma.
constexpr const char* bullets = "shootType: Projectile, projectileToShoot: {template: test/bullet}";

TEST_F(RangedWeapon, AFanShootsTheTargetInTheMiddleAndTheRestAtItsAngles) {
    const auto gun =
        Gun(std::string(bullets) + ", bulletsPerShot: 5, shootStyle: Fan, shootSpreadAngle: 40", {Guard("Main", 0, 8)});
    Fire(gun, "Main");
    // The middle one of five is the aimed shot. By the even spacing it would leave at -4 degrees,
    // but it heads straight for Main, at 0.
    EXPECT_THAT(launches, ElementsAre("dir", "dir", "Main", "dir", "dir"));
    // i / 5 of the way from -20 to +20: the fan leans to one side.
    const float expected[] = {-20, -12, 0, 4, 12};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(headings.at(i), expected[i], 0.01f) << i;
    EXPECT_FALSE(gun->IsAutomatic());
    EXPECT_FLOAT_EQ(gun->GetAttackTime(), 0.33f);
}

TEST_F(RangedWeapon, ARandomBurstShootsTheTargetFirstThenWithinTheSpreadWithPauses) {
    const auto gun = Gun(
        std::string(bullets) + ", bulletsPerShot: 3, shootStyle: Random, shootSpreadAngle: 30, timeBetweenShots: 0.1",
        {Guard("Main", 0, 8)});
    Fire(gun, "Main");
    EXPECT_THAT(launches, ElementsAre("Main")) << "the later shots wait";
    // The pauses are 0.1 each, so the second and third shots leave at about 0.1 and 0.2 seconds.
    Play(0.25f);
    ASSERT_THAT(launches, ElementsAre("Main", "dir", "dir"));
    // A spread of 30 means up to 15 to either side, with a little room for rounding.
    for (int i = 1; i < 3; ++i) EXPECT_THAT(headings[i], FloatNear(0, 15.01f));
    EXPECT_TRUE(gun->IsAutomatic());
    // Three shots have two pauses between them, which lengthen the attack by 2 x 0.1.
    EXPECT_FLOAT_EQ(gun->GetAttackTime(), 0.33f + 0.2f);
}

TEST_F(RangedWeapon, ASideShotNearAnotherEnemySnapsOntoItAndSlowsTheGame) {
    // Side stands at (4, 7), a heading of about -29.7 degrees, so the shot at -30 is off by only
    // 0.3. The gun sets no style and still shoots as a fan.
    const auto gun = Gun(std::string(bullets) + ", bulletsPerShot: 3, shootSpreadAngle: 60, autoAimMaxFix: 6",
                         {Guard("Main", 0, 8), Guard("Side", 4, 7), "{name: Flow, GameplayFlow: {}}"});
    // Gives the last check a known scale to compare with, so that a slowdown shows as a lower
    // value.
    Time::SetScale(1.1f);
    Fire(gun, "Main");
    // The first shot leaves at -30 degrees, within 6 of Side; the third at +10 finds nobody.
    EXPECT_THAT(launches, ElementsAre("Side", "Main", "dir"));
    EXPECT_TRUE(EnemyCollection::instance->IsAlmostKilled(Enemy("Side")));
    EXPECT_LT(Time::Scale(), 1.1f);
}

TEST_F(RangedWeapon, ABouncingBulletMarksTheWholeChainAndCarriesIt) {
    // Replaces the shared bullet with a bouncing one before the level that refers to it is loaded.
    Write("templates/test/bullet.yaml", R"(
        PlayerProjectile: {flightSpeed: 20, bouncesN: 2, bounceDistance: 3}
        SphereCollider: {radius: 0.1, isTrigger: true})");
    // Second is 2.24 from Main and Third is 2 from Second, both within the bounce distance of 3.
    // Third is 4.12 from Main, so it can be reached only through Second. Two bounces make three
    // targets.
    const auto gun = Gun(bullets, {Guard("Main", 0, 8), Guard("Second", 2, 9), Guard("Third", 4, 9)});
    Ref<PlayerProjectile> bullet;
    gun->EventOnProjectileLaunch +=
        {unbound, [&](Ref<WeaponGameplay>, Ref<PlayerProjectile> launched, Ref<ITargetable>) { bullet = launched; }};
    Fire(gun, "Main");
    // All three are marked at launch, before any of them has been hit, which keeps other shots
    // from being spent on them.
    for (const char* name : {"Main", "Second", "Third"})
        EXPECT_TRUE(EnemyCollection::instance->IsAlmostKilled(Enemy(name))) << name;
    ASSERT_TRUE(bullet.IsSet());
    std::vector<std::string> chain;
    for (const Ref<ITargetable>& target : bullet->Targets()) chain.push_back(NameOf(target));
    EXPECT_THAT(chain, ElementsAre("Main", "Second", "Third"));
    // It visits them in turn, a point each, and stops.
    Play(1.5f);
    for (const char* name : {"Main", "Second", "Third"}) EXPECT_EQ(Health(name), 2) << name;
}

/// Two guards one behind the other, with a wall between them.
class InstantShot : public RangedWeapon {
protected:
    // Everyone stands on one line: Front at 4, the wall at 6, Back at 8, and Past at 16, just
    // beyond the piercing limit of 15.
    Ref<RangedGameplayModifiable> Rifle(bool piercing) {
        return Gun(std::string("shootType: Instant, attackDistance: 5, piercingShot: ") + (piercing ? "true" : "false"),
                   {Guard("Front", 0, 4), Wall("Wall", 0, 6), Guard("Back", 0, 8), Guard("Past", 0, 16)});
    }
};

TEST_F(InstantShot, HitsItsTargetAtOnceAndNothingElse) {
    const auto gun = Rifle(false);
    std::vector<std::string> hits;
    gun->EventOnHit += {unbound, [&](Ref<WeaponGameplay>, Ref<PlayerProjectile> projectile, Ref<ITargetable> target) {
                            // An instant shot reports its hit with an empty projectile, so
                            // handlers of this event must not rely on having one.
                            EXPECT_FALSE(projectile.IsSet());
                            hits.push_back(NameOf(target));
                        }};
    // Back is at 8, beyond the attack distance of 5, and is hit all the same: the shot does not
    // measure the distance to the target it is given.
    Fire(gun, "Back");
    EXPECT_THAT(hits, ElementsAre("Back")) << "the target is hit through the wall: the driver chose it in view";
    EXPECT_EQ(Health("Front"), 3);
}

TEST_F(InstantShot, APiercingShotAlsoHitsEveryoneOnItsLineWithinThreeTimesItsReach) {
    const auto gun = Rifle(true);
    Fire(gun, "Front");
    EXPECT_EQ(Health("Front"), 2);
    EXPECT_EQ(Health("Back"), 2) << "walls do not stop it";
    EXPECT_EQ(Health("Past"), 3) << "16 is beyond 3 x 5";
}

} // namespace
} // namespace topfloor
