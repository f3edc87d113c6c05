#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class PlayerSkin;
class PlayerWeapon;
class SkinnedMeshRenderer;
class Transform;

/// The agent of the outfit screens: wears the outfit on display and holds its weapon.
class UIOutfitPreview : public Behaviour {
public:
    static void Describe(Fields<UIOutfitPreview>& fields);

    /// Dresses the preview in the outfit and puts its weapon in hand.
    void Build(const Ref<PlayerSkin>& skin);
    /// Puts the object and everything under it on `newLayer`; nothing for no object.
    static void SetLayerRecursively(SceneObject* obj, int newLayer);

    const Ref<SkinnedMeshRenderer>& Mesh() const { return skinnedMeshRenderer; }
    const Ref<PlayerWeapon>& Weapon() const { return weapon; }

private:
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    Ref<Transform> weaponPivot;
    Ref<PlayerWeapon> weapon;
};

} // namespace topfloor
