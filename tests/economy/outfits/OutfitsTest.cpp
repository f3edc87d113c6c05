/*
 * Checks that the chosen outfit, the weapon in the agent's hand and the inventory stay in step,
 * with the stored preferences and the remote config as inputs. The fixture registers the component
 * classes and writes small templates and assets; a test then sets preferences or remote values,
 * calls LoadAgent so that the managers start up with them, and works through the three references
 * that LoadAgent fills. RemoteConfigInitter's values are static and outlive a scene, so the tests
 * that set them clear them at the end. The two tests on skins and materials load bare renderers
 * instead and call SkinUtils directly.
 */
#include "combat/Register.h"
#include "combat/weapons/MeleeWeaponGameplay.h"
#include "combat/weapons/RangedGameplayModifiable.h"
#include "combat/weapons/WeaponSkinX.h"
#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/Register.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/WeaponsAmmoData.h"
#include "economy/outfits/BodySkin.h"
#include "economy/outfits/CharacterCustomization.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "economy/outfits/SkinUtils.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "flow/Register.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "ui/hud/Register.h"

namespace topfloor {
namespace {

/// Three outfits (the first free, with a sword; a second with knives; a third with a gun), a catalogue that sells
/// the gun and its upgrade, and an agent dressed by the customisation.
class Outfits : public EngineTest {
protected:
    // The written files refer to each other by path: outfits name their weapon templates, the
    // container names the outfits, and the catalogue names the gun and its upgrade. A renamed file
    // has to be renamed in each place that mentions it.
    Outfits() {
        Register();
        Write("templates/test/sword.yaml", R"(
            PlayerWeapon: {id: weaponSword}
            MeleeWeaponGameplay: {}
            MeleeSkin: {bodyPart: HandR, localPos: [0, 0.1, 0], animationStyles: [{style: 1}]})");
        Write("templates/test/knives.yaml", R"(
            PlayerWeapon: {id: weaponKunai}
            RangedGameplayModifiable: {shootType: Throwable}
            ThrowableSkin: {bodyPart: HandR})");
        // Of the three weapons this one alone has a body and a collider. Both are passive here,
        // kinematic and disabled, so that the gun stays with the hand; the tossing test expects it
        // to come loose.
        Write("templates/test/gun.yaml", R"(
            PlayerWeapon: {id: weaponPistol}
            RangedGameplayModifiable: {upgradable: true}
            FirearmSkin: {bodyPart: HandR, twoHanded: true}
            Rigidbody: {isKinematic: true}
            BoxCollider: {size: [0.1, 0.1, 0.3], enabled: false})");
        Write("assets/test/pierce.yaml",
              "WeaponStatsModSO: {modifies: [{weaponModifyType: PiercingShot, dataInt: 1}]}");
        // The upgrade reaches the weapon in two hops: the item upgradePierce lists test/pierce,
        // and that asset carries the PiercingShot modification which the tests read back through
        // PiercingShot().
        Write("templates/test/pierce_item.yaml", "PlayerWeaponUpgrade: {id: upgradePierce, upgrades: [test/pierce]}");
        // Each tuple becomes one PlayerSkin template. The second yields test/ninja, with
        // test/knives as its default weapon, a price of 200 and the braid switched on. The name
        // serves as the skinId too, and the same word turns up in the stored values that the tests
        // expect, such as G_Outfit_ninja.
        for (const auto& [name, weapon, extra] :
             {std::tuple{"plain", "sword", "availableByDefault: true"},
              std::tuple{"ninja", "knives", "price: 200, kosichka: true"}, std::tuple{"boss", "gun", "price: 400"}}) {
            Write("templates/test/" + std::string(name) + ".yaml",
                  std::string("PlayerSkin: {bodySkin: Body, defaultWeapon: {template: test/") + weapon + "}, " + extra +
                      "}\nchildren: [{name: Body, BodySkin: {skinId: " + name +
                      "}, children: [{name: Mesh, SkinnedMeshRenderer: {mesh: people/humanoid}}]}]");
        }
        // The order matters twice: Skin(0), Skin(1) and Skin(2) are plain, ninja and boss by
        // position, and the remote price list is matched by position as well.
        Write("assets/test/outfits.yaml", R"(OutfitsContainer: {skins: [{template: test/plain}, {template: test/ninja},
                                                                    {template: test/boss}]})");
        // The sword and the knives are not in the catalogue, so the tests get them into the hand
        // through an outfit's default weapon, while the pistol can also be looked up here by its
        // id.
        Write("assets/test/catalogue.yaml", R"(
            ItemsCollection:
              weapons: [{chance: 1, weapon: {template: test/gun}, upgrades: [{template: test/pierce_item}]}])");
    }

    // Runs twice in the save test: from the constructor, and again after Restart, before the scene
    // that names these classes is loaded for the second time.
    static void Register() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterFlow(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
    }

    // Preferences and remote values that should count at start-up have to be set before this call.
    // Body and WeaponSocket, which the customisation refers to by name, are not spelled out in the
    // scene; they come in with the humanoid template.
    void LoadAgent() {
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Outfits, OutfitsManager: {container: test/outfits}},
            {name: Inventory, PlayerInventory: {itemsCollection: test/catalogue}},
            {name: Canvas, Canvas: {}, children: [
                {name: Coins, RectTransform: {}, UICurrencyNode2: {destination: Coins, prefName: G_Money}}]},
            {name: Agent, CharacterCustomization: {charRenderer: Body, kosichka: Braid,
                                                   places: [{bodyPart: HandR, root: WeaponSocket}]},
             children: [{template: people/humanoid, name: Figure}, {name: Braid}]}])");
        // The static instances are read after a frame has run. A second call, as after Restart,
        // replaces all three references with those of the new scene.
        Step();
        outfits = OutfitsManager::instance;
        dresser = CharacterCustomization::instance;
        inventory = PlayerInventory::instance;
    }

    Ref<PlayerSkin> Skin(int i) const { return outfits->GetSkins().at(i); }
    // An empty hand gives "none" instead of reading through an unset reference, so a failed
    // comparison shows what was held.
    std::string Held() const { return dresser->WeaponItem().IsSet() ? dresser->WeaponItem()->id : "none"; }

    Ref<OutfitsManager> outfits;
    Ref<CharacterCustomization> dresser;
    Ref<PlayerInventory> inventory;
};

TEST_F(Outfits, TheChoiceAndOwnershipLiveInTheStoreAndAForgottenChoiceFallsBackToTheFirst) {
    // No outfit in the container has this name, so the manager has to fall back to Skin(0) and
    // write "plain" over the stale value.
    Prefs::SetString("G_SelectedOutfit", "retired");
    LoadAgent();
    EXPECT_EQ(outfits->GetSelectedSkin(), Skin(0));
    EXPECT_EQ(Prefs::GetString("G_SelectedOutfit"), "plain");
    EXPECT_TRUE(outfits->IsSkinAvailable(Skin(0))) << "free without a key";
    EXPECT_FALSE(outfits->IsSkinAvailable(Skin(1)));
    outfits->SetSkinAvailable(Skin(1), true);
    EXPECT_EQ(Prefs::GetInt("G_Outfit_ninja"), 1);

    // 500 to spend: the ninja is owned now, the boss at 400 is the first affordable one left.
    Prefs::SetInt("G_Money", 500);
    EXPECT_EQ(outfits->GetSkinBuyProposal(), Skin(2));
    // One coin short of the boss's 400. The ninja is owned and the plain outfit is free, so
    // nothing is left to offer and the result is an unset reference.
    Prefs::SetInt("G_Money", 399);
    EXPECT_FALSE(outfits->GetSkinBuyProposal().IsSet());
}

TEST_F(Outfits, RemotePricesReplaceTheShippedOnesOnceAndOnlyForTheOutfitsTheyName) {
    // Read by position: 0 goes to plain, 50 replaces the ninja's 200, and the boss has no entry
    // and keeps 400.
    RemoteConfigInitter::skinCosts = "0,50";
    LoadAgent();
    EXPECT_EQ(Skin(1)->Price(), 50);
    EXPECT_EQ(Skin(2)->Price(), 400) << "a short list leaves the rest as shipped";
    RemoteConfigInitter::skinCosts = "0,70,80";
    EXPECT_EQ(Skin(1)->Price(), 50) << "applied once per manager";
    // The string is static, so a leftover value would change the prices in tests that run later in
    // the same process.
    RemoteConfigInitter::skinCosts.clear();
}

TEST_F(Outfits, TheAgentWearsTheChosenOutfitAndHoldsItsWeaponInTheHand) {
    Prefs::SetString("G_SelectedOutfit", "ninja");
    LoadAgent();
    const Ref<SkinnedMeshRenderer> body = Get<SkinnedMeshRenderer>("Body");
    EXPECT_EQ(body->SharedMesh(),
              Skin(1)->bodySkin->GetComponentInChildren<SkinnedMeshRenderer>(Search::All)->SharedMesh());
    // The braid follows the outfit's kosichka flag: set for the ninja, absent for the plain outfit
    // selected below.
    EXPECT_TRUE(Named("Braid").IsActiveSelf());
    EXPECT_EQ(Held(), "weaponKunai");
    EXPECT_EQ(dresser->WeaponSkin()->GetTransform().Parent(), Get<Transform>("WeaponSocket"));

    // No Step follows, so SelectSkin has to change the braid, the held weapon and the default
    // weapon slot before it returns.
    outfits->SelectSkin(Skin(0));
    EXPECT_FALSE(Named("Braid").IsActiveSelf());
    EXPECT_EQ(Held(), "weaponSword");
    // The offset is the localPos from the sword's MeleeSkin, measured from the socket that it
    // hangs on.
    EXPECT_THAT(dresser->WeaponSkin()->GetTransform().LocalPosition(), IsNear({0, 0.1f, 0}));
    EXPECT_EQ(inventory->GetDefaultWeaponSlot().GetItem()->id, "weaponSword");
}

TEST_F(Outfits, UpgradesFollowEveryWeaponChangeAndAThrownKnifeIsNotTossedAway) {
    Prefs::SetString("G_SelectedOutfit", "ninja");
    LoadAgent();
    const auto catalogue = inventory->itemsCollection;
    inventory->ApplyItem(catalogue->GetWeaponById("weaponPistol"));
    // ApplyItem fills the inventory slot; this call then brings the agent's hand into line with
    // it.
    dresser->UpdateWeapons(true);
    EXPECT_EQ(Held(), "weaponPistol");
    inventory->ApplyItem(catalogue->GetUpgradesById("upgradePierce"));
    // Looks up the held weapon afresh at each call, so it does not stay with the pistol. By the
    // last use, after the toss, it reads the knives, which is how the test sees that the upgrades
    // outlast a weapon change.
    const auto gun = [&] { return dresser->Weapon().As<RangedGameplayModifiable>(); };
    EXPECT_TRUE(gun()->PiercingShot());

    // Back to the knives with a toss: the pistol flies free, the knives are in the hand.
    const Ref<WeaponSkinX> pistol = dresser->WeaponSkin();
    dresser->ThrowOut(true);
    Step();
    EXPECT_EQ(Held(), "weaponKunai");
    EXPECT_TRUE(pistol) << "the tossed gun falls on";
    EXPECT_FALSE(pistol->GetTransform().Parent().IsSet());
    EXPECT_FALSE(inventory->GetSecondaryWeaponSlot().GetItem().IsSet());
    EXPECT_TRUE(gun()->Upgraded()) << "the upgrades stay with the agent for the level";

    // Knives are not tossed: the old view simply goes.
    const Ref<WeaponSkinX> knives = dresser->WeaponSkin();
    dresser->ThrowOut(false);
    Step();
    EXPECT_FALSE(knives);
}

TEST_F(Outfits, TheInventoryComesBackFromTheSaveWithItsWeaponUpgradeAndOutfit) {
    LoadAgent();
    outfits->SelectSkin(Skin(2));
    inventory->ApplyItem(inventory->itemsCollection->GetWeaponById("weaponPistol"));
    inventory->ApplyItem(inventory->itemsCollection->GetUpgradesById("upgradePierce"));
    Prefs::Save();

    Restart();
    Register();
    LoadAgent();
    inventory->Load();
    dresser->UpdateWeapons(true);
    // Both slots hold the same id for different reasons: the default slot takes the boss outfit's
    // own gun, the secondary slot the pistol that was applied before saving.
    EXPECT_EQ(inventory->GetDefaultWeaponSlot().GetItem()->id, "weaponPistol") << "the boss outfit's weapon";
    EXPECT_EQ(inventory->GetSecondaryWeaponSlot().GetItem()->id, "weaponPistol");
    EXPECT_EQ(inventory->upgradesSlots[0].item->id, "upgradePierce");
    EXPECT_TRUE(dresser->Weapon().As<RangedGameplayModifiable>()->PiercingShot()) << "loaded upgrades apply again";
}

TEST_F(Outfits, AWeaponThatTheRemoteTableLeavesOutTakesItsShippedMagazine) {
    // The table lists the rifle alone, so the lookup for the pistol gives an empty optional and
    // the ammo getters have to use the weapon's own values.
    RemoteConfigInitter::WeaponsAmmoData = std::make_shared<const WeaponsAmmoData>(
        WeaponsAmmoData::FromJson(R"({"WeaponAmmoData": [{"WeaponId": "weaponRifle", "AmmoPerLevelData": [1]}]})"));
    LoadAgent();
    const Ref<PlayerWeapon> pistol = inventory->itemsCollection->GetWeaponById("weaponPistol");
    EXPECT_FALSE(RemoteConfigInitter::WeaponsAmmoData->GetAmmoInfoByWeaponId("weaponPistol").has_value());
    pistol->SetLevel(1);
    // Neither 16 nor 4 appears in the templates or the JSON above, so a change to the shipped
    // magazine sizes has to be repeated here.
    EXPECT_EQ(pistol->GetMaxAmmo(), 16);
    EXPECT_EQ(pistol->GetNextAmmoUpgradeAmount(), 4);
    RemoteConfigInitter::WeaponsAmmoData.reset();
}

TEST_F(Outfits, ASkinTakesItsBonesByNameAndLeavesUnknownOnesEmpty) {
    // Below the target's root bone there is a single object, Hips, while the source mesh is
    // skinned to the whole humanoid. The bone list keeps an entry for each bone that was not
    // found, but leaves it unset.
    LoadScene(R"([
        {name: Target, children: [{name: Root, children: [{name: Hips}]}, {name: Skin, SkinnedMeshRenderer: {rootBone: Root}}]},
        {name: Source, SkinnedMeshRenderer: {mesh: people/humanoid}}])");
    Step();
    const auto target = Get<SkinnedMeshRenderer>("Skin");
    SkinUtils::SetSkinMesh(Get<SkinnedMeshRenderer>("Source"), target, true);
    const auto& bones = target->Bones();
    ASSERT_FALSE(bones.empty());
    int found = 0;
    for (const auto& bone : bones) {
        if (!bone.IsSet()) continue;
        ++found;
        EXPECT_EQ(bone->Name(), "Hips");
    }
    EXPECT_GE(found, 1);
    // At least one entry must be unset, or the test would not show what happens to unknown bones.
    EXPECT_LT(found, static_cast<int>(bones.size()));
}

TEST_F(Outfits, ANewSkinChangesTheBodysMainMaterialAndKeepsTheTintOverIt) {
    LoadScene(R"([
        {name: Body, SkinnedMeshRenderer: {mesh: people/agent, materials: [materials/people/body, player/tint]}},
        {name: Source, SkinnedMeshRenderer: {mesh: people/humanoid, materials: [player/tint]}}])");
    Step();
    const auto body = Get<SkinnedMeshRenderer>("Body");
    // Kept before the call, so that the check below compares against the body's own tint and not
    // against whatever slot 1 holds later.
    const Ref<Material> tint = body->SharedMaterials()[1];
    SkinUtils::SetSkinMesh(Get<SkinnedMeshRenderer>("Source"), body, true);
    // The source brings one material and the body has two. Slot 0 is replaced and the count stays
    // at 2; the assertion also guards the indexing below.
    ASSERT_EQ(body->SharedMaterials().size(), 2u);
    EXPECT_EQ(body->SharedMaterials()[0], Get<SkinnedMeshRenderer>("Source")->SharedMaterial());
    EXPECT_EQ(body->SharedMaterials()[1], tint) << "the tint overlay stays on the body";
    EXPECT_EQ(body->SharedMesh(), Get<SkinnedMeshRenderer>("Source")->SharedMesh());
}

} // namespace
} // namespace topfloor
