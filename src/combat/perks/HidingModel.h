#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;

/// A hiding look for scene bindings: `Hide` swaps the agent's body for one of a few props that pops up in its place,
/// `Unhide` brings the body back.
class HidingModel : public Behaviour {
public:
    /// One prop the agent may turn into.
    struct HidingMeshInfo {
        static void Describe(Fields<HidingMeshInfo>& fields);
        Ref<Mesh> mesh;
        Ref<Material> material;
    };

    static void Describe(Fields<HidingModel>& fields);

    /// Key of the developer's choice of stand-in model; -1 when none was chosen.
    static constexpr std::string_view PREF_DBG_MODEL = "dbgStealthPerkModelIndex";
    /// Key of the developer's choice of stand-in skin; -1 when none was chosen.
    static constexpr std::string_view PREF_DBG_SKIN = "dbgStealthPerkSkinIndex";

    /// Turns into a prop picked at random, with a pop and the effect.
    void Hide();
    /// Shows the body again.
    void Unhide();
    void AddRotationConstraint();
    void RemoveRotationConstraint();
    /// A weapon taken up while hidden goes out of sight again.
    void OnWeaponSwitch();

    bool Hidden() const { return hidden; }

    std::vector<HidingMeshInfo> meshInfos;
    Ref<MeshRenderer> meshRenderer;
    Ref<MeshFilter> meshFilter;
    Ref<ParticleSystem> vfx;
    Ref<SkinnedMeshRenderer> currentSMR;
    Ref<SkinnedMeshRenderer> characterSkinnedMeshRenderer;
    bool hidden = false;
    float originalScale = 1;
    Ref<SkinnedMeshRenderer> originalSkinnedMeshRenderer;
    Ref<SceneObject> currModel;
    Ref<SceneObject> rotationConstraintProto;
    // Kept for the scene files that set them; nothing reads them.
    Ref<ParticleSystem> otherVfx;
    Ref<SceneObject> skinTemplate;
    Ref<SceneObject> skinModelsTemplate;

protected:
    void Awake() override;
    void Start() override;

private:
    static void HideWeapon(bool hide);
};

} // namespace topfloor
