#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace topfloor {

class Rigidbody;

/// Gives a person's bones bodies, colliders and joints. The bodies are kinematic and follow the animation until the
/// ragdoll goes limp; then the body falls as physics has it, and the bones follow the bodies.
///
/// The fields name the bones, which it looks for among the object's descendants. The bodies are made when the content
/// is loaded, so that copies have them too; a bone that content gives a Rigidbody of its own keeps it, so that other
/// fields can refer to it.
class Ragdoll : public Component {
public:
    static void Describe(Fields<Ragdoll>& fields);

    bool IsLimp() const { return limp; }
    /// Limp, the bodies move by physics; otherwise they follow the bones.
    void SetLimp(bool on);
    /// Goes limp, and pushes the bone with an instant impulse; without a bone, the hit bone.
    void FallLimp(Vec3 impulse, std::string_view bone = {});

    /// The body of a bone that has one.
    Ref<Rigidbody> Body(std::string_view bone) const;
    Ref<Rigidbody> RootBody() const { return Body(hips); }
    Ref<Rigidbody> HitBody() const { return Body(hitBone); }
    /// Every body, the root first and parents before children.
    std::vector<Ref<Rigidbody>> Bodies() const;

private:
    enum class Part { Torso, Head, Limb, Bend };
    struct Bone {
        const std::string* name;
        const std::string* parent;
        Part part;
        float massShare;
        float radius;
    };

    void OnLoad() override;
    void Awake() override;
    std::vector<Bone> Skeleton() const;
    void Build();
    void Equip(SceneObject& bone, const Bone& plan, SceneObject* end);
    SceneObject* Find(std::string_view bone) const;

    std::string hips = "Hips";
    std::string chest = "Chest";
    std::string head = "Head";
    std::string upperArmL = "UpperArm.L";
    std::string lowerArmL = "LowerArm.L";
    std::string upperArmR = "UpperArm.R";
    std::string lowerArmR = "LowerArm.R";
    std::string upperLegL = "UpperLeg.L";
    std::string lowerLegL = "LowerLeg.L";
    std::string upperLegR = "UpperLeg.R";
    std::string lowerLegR = "LowerLeg.R";
    /// The bone that shots aim at and that a killing hit pushes.
    std::string hitBone = "Chest";
    /// The layer that the bones go on; empty leaves them where they are.
    std::string layer = "CharacterBones";
    float totalMass = 60;
    float armRadius = 0.06f;
    float legRadius = 0.08f;
    float headRadius = 0.15f;
    float torsoWidth = 0.32f;
    float torsoDepth = 0.2f;
    bool limp = false;
    /// Bodies found so far by bone name, since aiming asks for the hit bone's every frame.
    mutable std::vector<std::pair<std::string, Ref<Rigidbody>>> known;
};

} // namespace topfloor
