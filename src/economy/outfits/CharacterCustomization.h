#pragma once

#include <vector>

#include "framework/SingletonMono.h"

namespace topfloor {

class AttackerModule;
class IWeaponModification;
class PlayerSkin;
class PlayerWeapon;
class SkinnedMeshRenderer;
class WeaponGameplay;
class WeaponSkinX;
enum class BodyPart;
enum class ShakeType;

/// A place on the agent's skeleton where things hang.
struct BodyPlace {
    static void Describe(Fields<BodyPlace>& fields);

    BodyPart bodyPart{};
    Ref<Transform> root;
};

/// What `CharacterCustomization::Clear` takes off.
enum class SkinType { Body = 0, Weapon = 1 };

/// Dresses the agent: puts the worn outfit's body on its skeleton and the weapon in its hands, and keeps the weapon
/// upgrades across weapon changes within the level.
class CharacterCustomization : public SingletonMono<CharacterCustomization> {
public:
    static void Describe(Fields<CharacterCustomization>& fields);

    /// Wears the outfit and takes up its default weapon.
    void SetSkin(const Ref<PlayerSkin>& skin);
    /// Takes up the bought weapon when asked for and held, else the outfit's default weapon.
    void UpdateWeapons(bool setSecondary);
    /// Takes up a new copy of the weapon; the old one is destroyed with `withDestroy`, else left where it is.
    void Apply(const Ref<PlayerWeapon>& weaponTemplate, bool withDestroy);
    /// Tosses the weapon in the hands away to the right, unless it is thrown anyway, and takes up the new one.
    void ApplyWithThrow(const Ref<PlayerWeapon>& weaponTemplate);
    /// Goes back to the default weapon with a toss, and forgets the bought one when asked.
    void ThrowOut(bool clearSecondaryWeaponSlot);
    /// Puts the upgrades on the weapon in the hands and on every later one.
    void AddWeaponUpgrade(const std::vector<Ref<IWeaponModification>>& weaponModifications);
    /// Wears a borrowed body for a while, as a disguise does.
    void SetTemporarySkin(const Ref<SkinnedMeshRenderer>& skinnedMeshRenderer, bool kosichka);
    void Clear(SkinType type, bool withDestroy);
    /// The transform of that body part; none, with an error, when the agent has none.
    Ref<Transform> GetRoot(BodyPart part) const;
    ShakeType GetWeaponShakeType() const;
    void DisableShadows();
    void HideWeapon(bool hide);

    const Ref<SkinnedMeshRenderer>& CharRenderer() const { return charRenderer; }
    const Ref<PlayerWeapon>& WeaponItem() const { return weaponItem; }
    const Ref<WeaponGameplay>& Weapon() const { return weapon; }
    const Ref<WeaponSkinX>& WeaponSkin() const { return weaponSkin; }

private:
    void Start() override;
    /// Gives the new weapon and its view to the attack driver.
    void HandToAttacker();
    /// Holds the arms as the weapon wants.
    void SwitchTwoHanded(bool twoHanded);

    Ref<AttackerModule> attacker;
    Ref<SkinnedMeshRenderer> charRenderer;
    std::vector<BodyPlace> places;
    Ref<SceneObject> kosichka;
    std::vector<Ref<SceneObject>> addititonalObjs;
    Ref<PlayerWeapon> weaponItem;
    Ref<WeaponSkinX> weaponSkin;
    Ref<WeaponGameplay> weapon;
    std::vector<Ref<IWeaponModification>> weaponModifications;
};

} // namespace topfloor
