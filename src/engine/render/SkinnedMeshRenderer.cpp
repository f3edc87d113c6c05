/*
 * Turns the current pose of a skeleton into the matrices that a skinned mesh is drawn with.
 * Binding looks up the mesh's bone names below the root and stores one bone and one bind pose for
 * each name, in the mesh's order. Collecting pairs the two lists by index, so they must keep equal
 * lengths, and gives the new draw items bounds taken from the bones.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

/// How far a figure's surface may stand off its bones, for culling.
constexpr float boneReach = 0.45f;

// Searches depth first, `root` included, so of several transforms with one name the first in child
// order wins.
Transform* FindByName(Transform& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (Transform* found = FindByName(root.Child(i), name)) return found;
    }
    return nullptr;
}

} // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("mesh", &SkinnedMeshRenderer::mesh);
    fields.Add("rootBone", &SkinnedMeshRenderer::rootBone);
}

void SkinnedMeshRenderer::Awake() {
    Bind();
}

void SkinnedMeshRenderer::SetSharedMesh(Ref<Mesh> newMesh) {
    mesh = std::move(newMesh);
    Bind();
}

void SkinnedMeshRenderer::Bind() {
    bones.clear();
    bindPoses.clear();
    if (!mesh.IsSet()) return;
    Transform* root = rootBone.IsSet() ? &*rootBone : GetTransform().Parent().Get();
    if (!root) root = &GetTransform();
    const Mat4 meshToWorld = GetTransform().Matrix();
    for (const std::string& name : mesh->BoneNames()) {
        Transform* bone = FindByName(*root, name);
        bones.emplace_back(bone);
        auto rest = restPoses.find(name);
        // A name already remembered keeps its first matrix, however the skeleton stands now. A
        // bone that was not found is not remembered, so a later bind can still measure it.
        if (rest == restPoses.end() && bone)
            rest = restPoses.emplace(name, glm::inverse(bone->Matrix()) * meshToWorld).first;
        bindPoses.push_back(rest != restPoses.end() ? rest->second : Mat4(1));
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Ref<Transform>& bone : bones) {
        if (bone.IsSet()) bounds.Encapsulate(bone->Position());
    }
    if (bounds.IsEmpty()) return mesh.IsSet() ? mesh->Bounds().Transformed(GetTransform().Matrix()) : Bounds{};
    bounds.min -= Vec3(boneReach);
    bounds.max += Vec3(boneReach);
    return bounds;
}

void SkinnedMeshRenderer::Collect(std::vector<DrawItem>& items) const {
    const Mesh* drawn = mesh.Get();
    if (!drawn) return;
    const Mat4 world = GetTransform().Matrix();
    if (bones.empty()) return CollectMesh(*drawn, world, nullptr, items);
    const Mat4 toMesh = glm::inverse(world);
    skin.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Read from the right: mesh space to the bone's rest space, out to the world by the bone's
        // present matrix, then back to mesh space. While nothing has moved since binding, the
        // product is the identity.
        skin[i] = bones[i].IsSet() ? toMesh * bones[i]->Matrix() * bindPoses[i] : Mat4(1);
    }
    const std::size_t first = items.size();
    CollectMesh(*drawn, world, &skin, items);
    const Bounds bounds = WorldBounds();
    for (std::size_t i = first; i < items.size(); ++i) items[i].bounds = bounds;
}

} // namespace topfloor
