/*
 * Dresses the agent and keeps track of the weapon in its hands. An outfit change copies the body
 * mesh onto the agent's own renderer and then goes through UpdateWeapons to Apply, where weapon
 * changes from the other routes end as well. Apply clears the old weapon, instantiates the new
 * one, hangs it on the skeleton, hands it to the attacker and replays the stored upgrades. The
 * item, its view and its gameplay part are set together and cleared together, so the rest of the
 * class tests just one of them.
 */
#include "economy/outfits/CharacterCustomization.h"

#include "combat/modifiers/IWeaponModification.h"
#include "combat/player/AttackerModule.h"
#include "combat/player/Character.h"
#include "combat/weapons/ThrowableSkin.h"
#include "combat/weapons/WeaponGameplay.h"
#include "combat/weapons/WeaponSkinX.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/outfits/BodySkin.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "economy/outfits/SkinUtils.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "framework/DLog.h"

namespace topfloor {

void BodyPlace::Describe(Fields<BodyPlace>& fields) {
    fields.Add("bodyPart", &BodyPlace::bodyPart);
    fields.Add("root", &BodyPlace::root);
}

// Only the renderer is required, since it is used without a test; the other references are checked
// before use, and the lists may be empty. The weapon in the hands and its upgrades are runtime
// state and are not described.
void CharacterCustomization::Describe(Fields<CharacterCustomization>& fields) {
    fields.Add("attacker", &CharacterCustomization::attacker);
    fields.Require("charRenderer", &CharacterCustomization::charRenderer);
    fields.Add("places", &CharacterCustomization::places);
    fields.Add("kosichka", &CharacterCustomization::kosichka);
    fields.Add("addititonalObjs", &CharacterCustomization::addititonalObjs);
}

void CharacterCustomization::Start() {
    // A scene without a wardrobe, such as a test bench, leaves the agent as it was made, with empty hands.
    const Ref<OutfitsManager>& outfits = OutfitsManager::instance;
    if (!outfits) return;
    // The event reports later changes only, so the outfit already selected is put on by hand
    // first.
    SetSkin(outfits->GetSelectedSkin());
    outfits->EventSkinChanged += {this, &CharacterCustomization::SetSkin};
}

void CharacterCustomization::SetSkin(const Ref<PlayerSkin>& skin) {
    if (kosichka.IsSet()) kosichka->SetActive(skin->kosichka);
    const Ref<SkinnedMeshRenderer> body = skin->bodySkin->GetComponentInChildren<SkinnedMeshRenderer>(Search::All);
    if (body.IsSet()) {
        SkinUtils::SetSkinMesh(body, charRenderer, true);
    } else {
        Log::Warning("The outfit {} has no body to wear", skin->skinId());
    }
    // Passing false goes straight to the default weapon slot, so a change of outfit puts a bought
    // weapon out of the hands but leaves it in its slot.
    UpdateWeapons(false);
}

void CharacterCustomization::UpdateWeapons(bool setSecondary) {
    if (!PlayerInventory::instance) return;
    PlayerInventory& inventory = *PlayerInventory::instance;
    Ref<PlayerItem> item;
    if (setSecondary) item = inventory.GetSecondaryWeaponSlot().GetItem();
    // Covers both cases: the secondary weapon was not asked for, or its slot is empty.
    if (!item.IsSet()) item = inventory.GetDefaultWeaponSlot().GetItem();
    Apply(item.As<PlayerWeapon>(), true);
}

void CharacterCustomization::Apply(const Ref<PlayerWeapon>& weaponTemplate, bool withDestroy) {
    // Has to come first: Clear works on the current fields, which the lines below overwrite with
    // the new weapon. It also runs for an empty template, which leaves the hands empty.
    Clear(SkinType::Weapon, withDestroy);
    if (!weaponTemplate.IsSet()) {
        Log::Warning("The agent has no weapon to take up");
        return;
    }
    weaponItem = Instantiate(weaponTemplate);
    weaponSkin = weaponItem->GetComponent<WeaponSkinX>();
    weapon = weaponItem->GetComponent<WeaponGameplay>();
    // A weapon template must carry both components on the same object as its item.
    if (!weaponSkin.IsSet() || !weapon.IsSet())
        throw std::logic_error("The weapon " + weaponTemplate->id + " lacks its view or its gameplay");
    weaponSkin->SetToRoot(GetRoot(weaponSkin->BodyPart()));
    HandToAttacker();
    // The fresh copy has none of the upgrades given to its predecessor, so the whole stored list
    // is put on again.
    if (!weaponModifications.empty()) weapon->UpgradeWith(weaponModifications);
    SwitchTwoHanded(weaponSkin->TwoHanded());
}

void CharacterCustomization::ApplyWithThrow(const Ref<PlayerWeapon>& weaponTemplate) {
    // With empty hands there is nothing to toss, and a throwable is not tossed as a discarded
    // weapon; both cases are a plain swap that destroys what was held.
    if (!weaponSkin.IsSet() || weaponSkin.As<ThrowableSkin>().IsSet()) {
        Apply(weaponTemplate, true);
        return;
    }
    weaponSkin->ThrowOutWeapon(GetTransform().Right());
    // The tossed weapon is still in the scene, so Apply may only let go of it; destroying it here
    // would cut the toss short.
    Apply(weaponTemplate, false);
}

// Needs an inventory to exist, unlike UpdateWeapons, which returns without one. When the secondary
// slot is not cleared, the bought weapon stays there and UpdateWeapons(true) can take it up again.
void CharacterCustomization::ThrowOut(bool clearSecondaryWeaponSlot) {
    PlayerInventory& inventory = *PlayerInventory::instance;
    ApplyWithThrow(inventory.GetDefaultWeaponSlot().GetItem().As<PlayerWeapon>());
    if (clearSecondaryWeaponSlot) inventory.ClearSecondaryWeaponSlot();
}

void CharacterCustomization::AddWeaponUpgrade(const std::vector<Ref<IWeaponModification>>& mods) {
    if (weapon.IsSet()) weapon->UpgradeWith(mods);
    // Replaces the stored list rather than extending it. With empty hands this is all that
    // happens, and the next Apply puts the upgrades on.
    weaponModifications = mods;
}

// Leaves the selected outfit and the weapon alone, so calling SetSkin with the selected outfit
// ends the disguise.
void CharacterCustomization::SetTemporarySkin(const Ref<SkinnedMeshRenderer>& skinnedMeshRenderer, bool braid) {
    if (kosichka.IsSet()) kosichka->SetActive(braid);
    SkinUtils::SetSkinMesh(skinnedMeshRenderer, charRenderer, true);
}

void CharacterCustomization::Clear(SkinType type, bool withDestroy) {
    if (type == SkinType::Body) {
        if (withDestroy) {
            for (const Ref<SceneObject>& extra : addititonalObjs) Destroy(extra);
        }
        addititonalObjs.clear();
        return;
    }
    // Destroys the whole object the view sits on, which carries the item and the gameplay part
    // too. Without `withDestroy` just the references go, and the object lives on in the scene.
    if (withDestroy && weaponSkin.IsSet()) Destroy(Ref<SceneObject>(&weaponSkin->GetObject()));
    weaponSkin = nullptr;
    weapon = nullptr;
    weaponItem = nullptr;
}

Ref<Transform> CharacterCustomization::GetRoot(BodyPart part) const {
    for (const BodyPlace& place : places) {
        if (place.bodyPart != part) continue;
        if (place.root.IsSet()) return place.root;
        // The first entry for a body part decides: if its root is unset, later entries for the
        // same part are not tried.
        break;
    }
    DLog::Error("Don't have that body part!", DLog::Level::Normal, this);
    return {};
}

ShakeType CharacterCustomization::GetWeaponShakeType() const {
    return weaponSkin.IsSet() ? weaponSkin->AttackShakeType() : ShakeType::Weak;
}

// Reaches only the weapon held at the time of the call; Apply does not repeat it for the next one.
void CharacterCustomization::DisableShadows() {
    if (kosichka.IsSet()) {
        for (const Ref<Renderer>& renderer : kosichka->GetComponentsInChildren<Renderer>(Search::All))
            renderer->SetShadowCasting(false);
    }
    charRenderer->SetShadowCasting(false);
    if (weaponSkin.IsSet()) weaponSkin->DisableShadows();
}

void CharacterCustomization::HideWeapon(bool hide) {
    if (weaponSkin.IsSet()) weaponSkin->Hide(hide);
}

} // namespace topfloor

namespace topfloor {

void CharacterCustomization::HandToAttacker() {
    if (attacker.IsSet()) attacker->SetWeapon(weapon, weaponSkin);
}

void CharacterCustomization::SwitchTwoHanded(bool twoHanded) {
    // The Character is looked up on this same object; without one the arms stay as they are.
    if (const Ref<Character> character = GetComponent<Character>(); character.IsSet())
        character->SwitchTwoHanded(twoHanded);
}

} // namespace topfloor
