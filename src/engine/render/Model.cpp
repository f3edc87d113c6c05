#include "engine/render/Model.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/Shaders.h"

namespace topfloor {
namespace {

/// The fewest sides that a plainer round shape keeps.
constexpr int plainSegments = 6;

/// Fills `mesh` with the shapes of `parts`. Bones are numbered in the order in which the parts first name them.
void Lay(const std::vector<ModelPart>& parts, Mesh& mesh) {
    std::vector<std::string> boneNames;
    MeshBuilder builder;
    for (const ModelPart& part : parts) {
        int bone = -1;
        if (!part.bone.empty()) {
            auto found = std::ranges::find(boneNames, part.bone);
            if (found == boneNames.end()) found = boneNames.insert(boneNames.end(), part.bone);
            bone = static_cast<int>(found - boneNames.begin());
        }
        builder.AddShape(part.shape, {part.at, part.turn, part.color, bone}, part.size,
                         {part.segments, part.bevel, part.taper});
    }
    builder.Build(mesh);
    mesh.SetBoneNames(std::move(boneNames));
}

/// The part as the lowest quality draws it: a round shape with half its sides, but no fewer than six, and a rounded
/// box square. The figure keeps its size, its colours and its bones.
ModelPart Plainer(ModelPart part) {
    switch (part.shape) {
        case Shape::RoundedBox: part.shape = Shape::Box; break;
        case Shape::Cylinder:
        case Shape::Cone:
        case Shape::Sphere:
        case Shape::Capsule: part.segments = std::min(part.segments, std::max(plainSegments, part.segments / 2)); break;
        case Shape::Box:
        case Shape::Wedge: break;
    }
    return part;
}

} // namespace

void ModelPart::Describe(Fields<ModelPart>& fields) {
    fields.Add("shape", &ModelPart::shape);
    fields.Add("at", &ModelPart::at);
    fields.Add("turn", &ModelPart::turn);
    fields.Add("size", &ModelPart::size);
    fields.Add("color", &ModelPart::color);
    fields.Add("bone", &ModelPart::bone);
    fields.Add("segments", &ModelPart::segments);
    fields.Add("bevel", &ModelPart::bevel);
    fields.Add("taper", &ModelPart::taper);
}

void Model::Describe(Fields<Model>& fields) {
    fields.Require("parts", &Model::parts);
}

void Model::OnEnable() {
    std::vector<std::string_view> bones;
    for (const ModelPart& part : parts) {
        if (part.segments < 3 || part.segments > 64) throw std::invalid_argument("segments must lie in 3..64");
        if (!part.bone.empty() && std::ranges::find(bones, part.bone) == bones.end()) bones.push_back(part.bone);
    }
    if (bones.size() > static_cast<std::size_t>(maxBones))
        throw std::invalid_argument(fmt::format("a model moves with at most {} bones", maxBones));
}

Ref<Mesh> Model::GetMesh() {
    if (mesh) return mesh;
    mesh = CreateAsset<Mesh>();
    mesh->SetName(Name());
    // Content names many models that a run never shows, so the shapes are laid only when the mesh is first read.
    mesh->Defer([parts = parts, name = Name()](Mesh& made) {
        Lay(parts, made);
        std::vector<ModelPart> plain;
        for (const ModelPart& part : parts) plain.push_back(Plainer(part));
        if (std::ranges::equal(plain, parts, [](const ModelPart& a, const ModelPart& b) {
                return a.shape == b.shape && a.segments == b.segments;
            }))
            return;
        // Made only if the lowest quality draws it.
        Ref<Mesh> plainer = CreateAsset<Mesh>();
        plainer->SetName(name);
        plainer->Defer([plain = std::move(plain)](Mesh& laid) { Lay(plain, laid); });
        made.SetPlainer(std::move(plainer));
    });
    return mesh;
}

} // namespace topfloor
