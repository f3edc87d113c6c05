#include "engine/render/Model.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/Shaders.h"

namespace topfloor {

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
    mesh->Defer([parts = parts](Mesh& made) {
        // Bones are numbered in the order in which the parts first name them.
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
        builder.Build(made);
        made.SetBoneNames(std::move(boneNames));
    });
    return mesh;
}

} // namespace topfloor
