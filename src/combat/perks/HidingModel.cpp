/*
 * Swaps the agent between its body and a prop by enabling one renderer and disabling the other,
 * and keeps the weapon out of sight in between. Awake records the resting scale and a spare copy
 * of the character's renderer, which Hide and Unhide rely on later. The `hidden` flag lets a
 * weapon switch tell whether the new weapon must be hidden too. Stored developer choices alter how
 * Unhide restores the body.
 */
#include "combat/perks/HidingModel.h"

#include "economy/outfits/CharacterCustomization.h"
#include "economy/outfits/SkinUtils.h"
#include "engine/animation/RotationConstraint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "framework/DLog.h"
#include "framework/FrameworkExtensions.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"

namespace topfloor {
namespace {

// The prop starts at this share of its resting scale and springs to full size within `popTime`;
// the amplitude and period shape the elastic swing.
constexpr float popStart = 0.4f;
constexpr float popTime = 0.5f;
constexpr float popAmplitude = 1.1f;
constexpr float popPeriod = 0.4f;
// Negative, so that index 0 still counts as a choice.
constexpr int noChoice = -1;

} // namespace

void HidingModel::HidingMeshInfo::Describe(Fields<HidingMeshInfo>& fields) {
    fields.Add("mesh", &HidingMeshInfo::mesh);
    fields.Add("material", &HidingMeshInfo::material);
}

// Holds the fields that scene files set. The hidden flag, the resting scale and the objects made
// at run time are left out.
void HidingModel::Describe(Fields<HidingModel>& fields) {
    fields.Add("meshInfos", &HidingModel::meshInfos);
    fields.Add("meshRenderer", &HidingModel::meshRenderer);
    fields.Add("meshFilter", &HidingModel::meshFilter);
    fields.Add("vfx", &HidingModel::vfx);
    fields.Add("currentSMR", &HidingModel::currentSMR);
    fields.Add("characterSkinnedMeshRenderer", &HidingModel::characterSkinnedMeshRenderer);
    fields.Add("otherVfx", &HidingModel::otherVfx);
    fields.Add("skinTemplate", &HidingModel::skinTemplate);
    fields.Add("skinModelsTemplate", &HidingModel::skinModelsTemplate);
}

void HidingModel::Awake() {
    // One axis stands for all three, so the object is expected to be scaled evenly; Hide writes
    // this value to every axis.
    originalScale = GetTransform().LocalScale().x;
    if (!characterSkinnedMeshRenderer) return;
    Placement placement;
    // The copy goes beside the visible body, under the same parent, and stays inactive: it is a
    // store of the original look for Unhide, not something to show.
    if (currentSMR) placement.parent = currentSMR->GetTransform().Parent();
    if (const Ref<SceneObject> copy =
            Instantiate(Ref<SceneObject>(&characterSkinnedMeshRenderer->GetObject()), placement)) {
        originalSkinnedMeshRenderer = copy->GetComponent<SkinnedMeshRenderer>();
        copy->SetActive(false);
    }
}

void HidingModel::Start() {
    if (UIConnector::instance) {
        if (const Ref<UIGameMenu> menu = UIConnector::GetGameMenu()) {
            menu->EventSwitchWeaponButtonPressed += {this, &HidingModel::OnWeaponSwitch};
        }
    }
}

void HidingModel::Hide() {
    hidden = true;
    Transform& own = GetTransform();
    // The small scale must be set before the tween starts, as the tween grows from it. A resting
    // scale of 2 begins at 0.4 * 2 = 0.8 and settles at 2 after half a second.
    own.SetLocalScale(Vec3(popStart * originalScale));
    own.TweenScale(Vec3(originalScale), popTime).SetEase(Ease::OutElastic, popAmplitude, popPeriod);
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (currentSMR) currentSMR->SetEnabled(false);
    if (vfx) vfx->Play();
    // A random pick needs at least one entry. With an empty list the renderer keeps the mesh and
    // material it already has, and an entry without a material changes the mesh alone.
    if (!meshInfos.empty()) {
        const HidingMeshInfo& chosen = FrameworkExtensions::Random(meshInfos);
        if (meshFilter) meshFilter->SetSharedMesh(chosen.mesh);
        if (meshRenderer && chosen.material) meshRenderer->SetSharedMaterial(chosen.material);
    }
    HideWeapon(true);
    DLog::Log("Hide!", DLog::Level::Normal, this);
}

void HidingModel::Unhide() {
    hidden = false;
    HideWeapon(false);
    const int modelIndex = Prefs::GetInt(PREF_DBG_MODEL, noChoice);
    const int skinIndex = Prefs::GetInt(PREF_DBG_SKIN, noChoice);
    // With a skin chosen, the body's mesh is set again from the copy kept by Awake before the body
    // is shown.
    if (skinIndex != noChoice && originalSkinnedMeshRenderer && currentSMR) {
        SkinUtils::SetSkinMesh(originalSkinnedMeshRenderer, currentSMR, false);
    }
    if (modelIndex != noChoice) RemoveRotationConstraint();
    // The effect on return plays just for the ordinary prop; a chosen model or skin leaves without
    // it.
    if (modelIndex == noChoice && skinIndex == noChoice && vfx) vfx->Play();
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (currentSMR) currentSMR->SetEnabled(true);
    // The reference is emptied after the destroy, so that a second Unhide finds nothing to remove.
    if (currModel) Destroy(currModel);
    currModel = nullptr;
    DLog::Log("Unhide!", DLog::Level::Normal, this);
}

void HidingModel::AddRotationConstraint() {
    // A source without weight: the constraint holds the object at its resting turn, whatever the body does.
    const Ref<Scene> scene = GetObject().GetScene();
    if (!scene) return;
    // The scene owns the helper object; the reference is kept so that RemoveRotationConstraint can
    // destroy it along with the constraint.
    rotationConstraintProto = &scene->Adopt(std::make_unique<SceneObject>("RotationConstraint"));
    const Ref<RotationConstraint> constraint = GetObject().AddComponent<RotationConstraint>();
    constraint->AddSource({.sourceTransform = Ref<Transform>(&rotationConstraintProto->GetTransform()), .weight = 0});
    constraint->SetConstraintActive(true);
}

void HidingModel::RemoveRotationConstraint() {
    // Does nothing when there is no constraint, so Unhide may call it without checking.
    if (const Ref<RotationConstraint> constraint = GetObject().GetComponent<RotationConstraint>()) {
        Destroy(Ref<Component>(constraint));
        if (rotationConstraintProto) Destroy(rotationConstraintProto);
        rotationConstraintProto = nullptr;
    }
}

void HidingModel::OnWeaponSwitch() {
    if (hidden) HideWeapon(true);
}

void HidingModel::HideWeapon(bool hide) {
    if (CharacterCustomization::instance) CharacterCustomization::instance->HideWeapon(hide);
}

} // namespace topfloor
