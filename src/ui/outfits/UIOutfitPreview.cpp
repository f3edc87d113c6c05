/*
 * Copies an outfit's body mesh onto a standing preview model and puts a fresh copy of the outfit's
 * default weapon in its hand. Build may be called again and again: it clears the former weapon
 * before making the next.
 */
#include "ui/outfits/UIOutfitPreview.h"

#include "combat/weapons/WeaponSkinX.h"
#include "economy/PlayerItem.h"
#include "economy/outfits/PlayerSkin.h"
#include "economy/outfits/SkinUtils.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

void UIOutfitPreview::Describe(Fields<UIOutfitPreview>& fields) {
    fields.Require("skinnedMeshRenderer", &UIOutfitPreview::skinnedMeshRenderer);
    fields.Add("weaponPivot", &UIOutfitPreview::weaponPivot);
}

void UIOutfitPreview::Build(const Ref<PlayerSkin>& skin) {
    const Ref<SkinnedMeshRenderer> body = skin->GetComponentInChildren<SkinnedMeshRenderer>(Search::All);
    // An outfit without a skinned mesh leaves the body as it was.
    if (body) SkinUtils::SetSkinMesh(body, skinnedMeshRenderer, true);
    if (weapon) {
        // Hidden first, so the old weapon is not seen beside the new one even if its destruction
        // comes later.
        weapon->GetObject().SetActive(false);
        Destroy(Ref<SceneObject>(&weapon->GetObject()));
        // Needed because the next line may return, and Weapon() would then still hand out the
        // destroyed one.
        weapon = nullptr;
    }
    if (!weaponPivot || !skin->defaultWeapon) return;
    weapon = Instantiate(skin->defaultWeapon, {.parent = weaponPivot});
    if (const Ref<WeaponSkinX> view = weapon->GetComponent<WeaponSkinX>()) view->SetToRoot(weaponPivot);
    // The preview is lit plainly: a weapon's extra materials (glows, outlines) are left off.
    if (const Ref<MeshRenderer> look = weapon->GetComponentInChildren<MeshRenderer>(Search::All)) {
        const std::vector<Ref<Material>>& materials = look->SharedMaterials();
        if (materials.size() > 1) look->SetSharedMaterials({materials.front()});
    }
    // The weapon takes the body's layer, so that a camera which picks by layer treats the two
    // alike.
    SetLayerRecursively(&weapon->GetObject(), skinnedMeshRenderer->GetObject().Layer());
}

void UIOutfitPreview::SetLayerRecursively(SceneObject* obj, int newLayer) {
    if (!obj) return;
    obj->SetLayer(newLayer);
    for (const Ref<Transform>& child : obj->GetTransform().Children())
        SetLayerRecursively(&child->GetObject(), newLayer);
}

} // namespace topfloor
