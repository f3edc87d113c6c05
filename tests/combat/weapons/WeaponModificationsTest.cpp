/*
 * Checks upgrades that are loaded as assets: changed stats, explosions on a hit, and shards that
 * fly on from a hit. A test writes an asset, then either puts it on a weapon with UpgradeWith and
 * fires, or calls OnHit or Explosion directly to arrange the hit by hand. Results are read from
 * the guards' health, the marks in EnemyCollection and the projectiles still enabled. Guards,
 * weapons and targets are looked up by name, so the level must be loaded first.
 */
#include <typeinfo>

#include "WeaponsFixture.h"
#include "ai/alarm/AlertLight.h"
#include "combat/modifiers/ExplosionOnHitModSO.h"
#include "combat/modifiers/ShardsGenerationModSO.h"
#include "combat/modifiers/WeaponStatsModSO.h"
#include "combat/weapons/MeleeWeaponGameplay.h"
#include "engine/content/AssetLibrary.h"
#include "engine/scene/Objects.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Mod = WeaponStatsModSO::WeaponModifyType;
using Stat = WeaponStatsModSO::ProjectileModifyType;

class Modifications : public WeaponsFixture {
protected:
    // Writes the text under the test's assets and loads it from there at once. Variants used in
    // one test get different names, as with the shards, whose amount is part of the name.
    template <class T>
    Ref<T> Asset(const std::string& name, const std::string& yaml) {
        Write("assets/test/" + name + ".yaml", yaml);
        return LoadAsset<T>("test/" + name);
    }
    Ref<RangedGameplayModifiable> Gun(const std::string& settings, std::vector<std::string> things) {
        // The settings come last, so an empty string leaves only a trailing comma, which YAML
        // accepts.
        things.push_back("{name: Gun, RangedGameplayModifiable: {attackDistance: 10, " + settings + "}}");
        LoadLevel(things);
        return Get<RangedGameplayModifiable>("Gun");
    }
    static void Fire(const Ref<WeaponGameplay>& gun, std::string_view target) {
        gun->Attack(Target(target), Mask("Character"), Mask("Walls"), Mask("GlassShards2"), terrorists);
    }
    // Counts only enabled projectiles: a spent bullet may still exist but is left out.
    static std::vector<Ref<PlayerProjectile>> Flying() {
        std::vector<Ref<PlayerProjectile>> flying;
        for (const Ref<PlayerProjectile>& each : FindComponents<PlayerProjectile>())
            if (each->IsEnabled()) flying.push_back(each);
        return flying;
    }
};

TEST_F(Modifications, StatEntriesReplaceTheWeaponsStatsAndEachLaunchedProjectiles) {
    // Entries apply in their order, so a later one for the same stat wins. Those with weaponModify
    // false do not touch the gun but are kept for the projectiles it launches.
    const auto stats = Asset<WeaponStatsModSO>("stats", R"(WeaponStatsModSO: {modifies: [
        {weaponModifyType: ShootType, dataShootType: Projectile},
        {weaponModifyType: ProjectileToShoot, dataProjectile: {template: test/bullet}},
        {weaponModifyType: BulletsPerShot, dataInt: 3},
        {weaponModifyType: ShootSpreadAngle, dataFloat: 10},
        {weaponModifyType: PiercingShot, dataInt: 1},
        {weaponModifyType: PiercingShot, dataInt: 2},
        {weaponModify: false, projectileModifyType: WallBounceN, dataInt: 2},
        {weaponModify: false, projectileModifyType: FlightSpeed, dataFloat: 7}]})");
    // The gun starts as the opposite of what the entries ask for, instant and piercing, so the
    // values below can only come from the upgrade.
    const auto gun = Gun("shootType: Instant, piercingShot: true", {Guard("Main", 0, 8)});
    gun->UpgradeWith({stats});
    EXPECT_EQ(gun->GetShootType(), GenericRangedGameplay::ShootType::Projectile);
    EXPECT_EQ(gun->BulletsPerShot(), 3);
    EXPECT_FLOAT_EQ(gun->ShootSpreadAngle(), 10);
    EXPECT_FALSE(gun->PiercingShot()) << "the later entry, 2, turns it off";
    EXPECT_TRUE(gun->Upgraded());

    Fire(gun, "Main");
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 3u);
    for (const auto& bullet : flying) {
        EXPECT_EQ(bullet->WallBounceN(), 2);
        EXPECT_FLOAT_EQ(bullet->FlightSpeed(), 7);
    }
    // Stats are written to the launched copies. Were they written to the template, each later
    // bullet made from it would carry them too.
    const Ref<PlayerProjectile> original = LoadTemplate("test/bullet")->GetComponent<PlayerProjectile>();
    EXPECT_FLOAT_EQ(original->FlightSpeed(), 20) << "the template stays as it is";
}

TEST_F(Modifications, AStatEntryOfTheWrongKindOrAnyModificationOnAMeleeWeaponChangesNothing) {
    const auto gun = Gun("", {Guard("Main", 0, 8), "{name: Sword, MeleeWeaponGameplay: {}}"});
    // A whole-number stat refuses a float instead of rounding it, and a value outside the enum is
    // refused as out of range.
    EXPECT_THROW(gun->ApplyStatsModification(Mod::BulletsPerShot, 2.5f), std::bad_cast);
    EXPECT_THROW(gun->ApplyStatsModification(static_cast<Mod>(8), 1), std::out_of_range);
    EXPECT_THROW(WeaponStatsModSO::GetDataTypeForProjectileModify(static_cast<Stat>(4)), std::out_of_range);
    // The refused calls leave the stat at its starting value.
    EXPECT_EQ(gun->BulletsPerShot(), 1);

    // The editor stores a value only into the field of its entry's kind.
    WeaponStatsModSO::ModifyElement entry;
    // The kind must be set before the value, because SetData checks against it. A Float entry
    // takes 2.5f but refuses the int 2, with no conversion between them.
    entry.SetDataType(WeaponStatsModSO::DataType::Float);
    entry.SetData(2.5f);
    EXPECT_EQ(std::get<float>(entry.GetData()), 2.5f);
    EXPECT_THROW(entry.SetData(2), std::bad_cast);
    // With a kind outside the enum no field can be chosen, so storing fails with a different
    // exception than a mere mismatch.
    entry.SetDataType(static_cast<WeaponStatsModSO::DataType>(5));
    EXPECT_THROW(entry.SetData(2), std::out_of_range);

    const auto stats = Asset<WeaponStatsModSO>(
        "melee", "WeaponStatsModSO: {modifies: [{weaponModifyType: HitImpulse, dataFloat: 99}]}");
    const auto blast = Asset<ExplosionOnHitModSO>("blast", "ExplosionOnHitModSO: {explosionRadius: 30}");
    const Ref<MeleeWeaponGameplay> sword = Get<MeleeWeaponGameplay>("Sword");
    // Both upgrades are accepted without an error on a melee weapon; they just have no effect.
    sword->UpgradeWith({stats, blast});
    Named("Main").GetTransform().SetPosition({0, 0, 1});
    Fire(sword, "Main");
    EXPECT_EQ(Health("Main"), 2) << "one strike, and no blast after it";
}

/// Two guards next to the target, one just inside the blast and one exactly at its edge.
class Explosion : public Modifications {
protected:
    // Loads the level, so the guards exist only after this call. Inside is 1.5 to the side and 1
    // below the blast's centre, about 1.8 away and within the radius of 2.
    Ref<RangedGameplayModifiable> BlastGun(const std::string& settings) {
        const auto blast =
            Asset<ExplosionOnHitModSO>("explosion", "ExplosionOnHitModSO: {explosionRadius: 2, hitImpulse: 5}");
        // The blast's centre is at shot height, 1 above the guards' feet.
        auto gun = Gun(settings, {Guard("Main", 0, 8), Guard("Inside", 1.5f, 8), Guard("Edge", -2, 8)});
        // Raised to the height of the blast, Edge is exactly 2 away. With its feet on the floor it
        // would be about 2.24 away and would not test the boundary.
        Named("Edge").GetTransform().SetPosition({-2, 1, 8});
        gun->UpgradeWith({blast});
        return gun;
    }
};

TEST_F(Explosion, AnInstantHitExplodesAtTheTargetAndSparesIt) {
    Fire(BlastGun("shootType: Instant"), "Main");
    EXPECT_EQ(Health("Main"), 2) << "hit by the shot, spared by the blast";
    EXPECT_EQ(Health("Inside"), 2);
    EXPECT_EQ(Health("Edge"), 3) << "exactly at the radius is outside";
}

TEST_F(Explosion, AProjectileThatEndedInAWallExplodesWhereItStopsAndSparesNobody) {
    // Called for its level and its asset only; the gun is never fired.
    BlastGun("shootType: Instant");
    const Ref<PlayerProjectile> bullet = Instantiate(LoadTemplate("test/bullet")->GetComponent<PlayerProjectile>());
    // From here Main is about 0.54 away and Inside about 1.59, both within the radius.
    bullet->GetTransform().SetPosition({0, 0.2f, 8.5f});
    // With no target given, the blast is centred on the bullet and there is nobody to spare, so
    // Main loses a point too. The weapon may be null as well.
    LoadAsset<ExplosionOnHitModSO>("test/explosion")->OnHit(nullptr, bullet, nullptr);
    EXPECT_EQ(Health("Main"), 2);
    EXPECT_EQ(Health("Inside"), 2);
}

TEST_F(Explosion, AnAlarmingBlastRaisesTheLevelsAlarmAndAQuietOneDoesNot) {
    // The level is loaded anew for each case, so the lamp starts without an alarm from the run
    // before. It holds no guards, which leaves the blast as the only thing that could raise one.
    for (const bool alarming : {false, true}) {
        LoadLevel({"{name: Alarm, AlertEnabler: {}}", "{name: Lamp, AlertLight: {}}"});
        const auto blast = Asset<ExplosionOnHitModSO>(
            alarming ? "alarming" : "quiet", std::string("ExplosionOnHitModSO: {explosionRadius: 2, enableAlert: ") +
                                                 (alarming ? "true" : "false") + "}");
        blast->Explosion({0, 1, 4}, nullptr);
        Play(1.5f);
        EXPECT_EQ(Get<AlertLight>("Lamp")->Lit(), alarming) << "the lamps light up within a second of an alarm";
    }
}

class Shards : public Modifications {
protected:
    Ref<ShardsGenerationModSO> Fan(int amount) {
        return Asset<ShardsGenerationModSO>("shards" + std::to_string(amount),
                                            "ShardsGenerationModSO: {shardsAmount: " + std::to_string(amount) +
                                                ", angSpan: 60, error: 10, shardProjectile: {template: test/bullet}}");
    }
    /// A spent bullet at the origin, as if it had just hit Hit at (0, 0, 2).
    void HitAtOrigin(const Ref<ShardsGenerationModSO>& fan) {
        bullet = Instantiate(LoadTemplate("test/bullet")->GetComponent<PlayerProjectile>());
        bullet->GetTransform().SetPosition({0, 1, 0});
        bullet->SetTargetsMask(terrorists);
        bullet->SetWallsMask(Mask("Walls"));
        // Disabled like a bullet that has ended, so that Flying finds the shards alone.
        bullet->SetEnabled(false);
        fan->OnHit(nullptr, bullet, Target("Hit"));
        Step();
    }
    Ref<PlayerProjectile> bullet;
};

TEST_F(Shards, AFanLeavesAtEvenAnglesAndHomesOnlyOnOtherTargets) {
    // Left stands at a heading of about 31 degrees, 1 away from the shard that leaves at 30. Hit
    // is straight ahead, right on the middle shard's line, but as the target just struck it is
    // passed over.
    LoadLevel({Guard("Hit", 0, 2), Guard("Left", -6, 10)});
    HitAtOrigin(Fan(3));
    std::vector<std::string> aims;
    std::vector<float> headings;
    for (const auto& shard : Flying()) {
        aims.push_back(NameOf(shard->Target()));
        headings.push_back(Heading(shard->GetMovementDir()));
    }
    // +30 anticlockwise points left, where a guard stands within 10 degrees of the line.
    EXPECT_THAT(aims, ElementsAre("none", "none", "Left"));
    // Three shards over a span of 60 are 30 apart and reach both ends, unlike the gun's own fan.
    // The third turns toward Left, so its exact heading is not checked.
    EXPECT_NEAR(headings[0], -30, 0.01f);
    EXPECT_NEAR(headings[1], 0, 0.01f);
    EXPECT_TRUE(EnemyCollection::instance->IsAlmostKilled(Enemy("Left")));
    EXPECT_FALSE(EnemyCollection::instance->IsAlmostKilled(Enemy("Hit")));
}

TEST_F(Shards, ASingleShardFliesStraightOnAndAnInstantHitMakesNone) {
    LoadLevel({Guard("Hit", 0, 2)});
    const auto fan = Fan(1);
    // Without a projectile there is no place or direction for shards to start from, so the hit is
    // ignored.
    fan->OnHit(nullptr, nullptr, Target("Hit"));
    Step();
    EXPECT_TRUE(Flying().empty());
    HitAtOrigin(fan);
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    // A lone shard takes the middle of the span, not its edge at -30.
    EXPECT_NEAR(Heading(flying[0]->GetMovementDir()), 0, 0.01f);
}

TEST_F(Shards, AnExplodingShardBlastsWhereItHitsAndSparesNobody) {
    // Seen from the shard at (0, 1, 4), Struck is 1 away, Near 1.5 and Far about 4.1, against a
    // radius of 2.
    LoadLevel({Guard("Struck", 0, 4), Guard("Near", 1, 4.5f), Guard("Far", 4, 4)});
    const auto fan = Asset<ShardsGenerationModSO>(
        "blasting",
        "ShardsGenerationModSO: {withExplosion: true, explosionRadius: 2, shardProjectile: {template: test/bullet}}");
    const Ref<PlayerProjectile> shard = Instantiate(LoadTemplate("test/bullet")->GetComponent<PlayerProjectile>());
    shard->GetTransform().SetPosition({0, 1, 4});
    // This form of OnHit takes a shard and what it struck. It is called by hand, without a real
    // collision, so the point Struck loses comes from the blast alone.
    fan->OnHit(shard, Target("Struck"));
    EXPECT_EQ(Health("Struck"), 2) << "the shard's own target is not spared";
    EXPECT_EQ(Health("Near"), 2);
    EXPECT_EQ(Health("Far"), 3);
    // This fan has no explosion set, so the same call must leave Near's health where the first
    // blast put it.
    Fan(2)->OnHit(shard, Target("Struck"));
    EXPECT_EQ(Health("Near"), 2) << "a plain shard only hurts what it hits";
}

} // namespace
} // namespace topfloor
