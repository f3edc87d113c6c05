#pragma once

#include "engine/render/MeshBuilder.h"

namespace topfloor {

/// One shape of a model.
struct ModelPart {
    static void Describe(Fields<ModelPart>& fields);

    Shape shape = Shape::Box;
    /// Its centre, in the model's space.
    Vec3 at{0};
    Quat turn{1, 0, 0, 0};
    Vec3 size{1};
    Color color = colors::white;
    /// The bone that it moves with, for a model of a figure.
    std::string bone;
    int segments = 12;
    float bevel = 0.05f;
    float taper = 1;
};

/// A recipe for a mesh, under content/models: shapes with their places, sizes and colours. The mesh is made the first
/// time it is asked for, and shared by everything that shows the model.
///
///     parts:
///       - {shape: RoundedBox, at: [0, 0.74, 0], size: [1.4, 0.06, 0.7], color: e8d5b5, bevel: 0.02}
///       - {shape: Cylinder, at: [0.6, 0.36, 0.25], size: [0.06, 0.72, 0.06], color: 5a6270, segments: 8}
class Model : public Asset {
public:
    static constexpr std::string_view folder = "models";
    static void Describe(Fields<Model>& fields);

    Ref<Mesh> GetMesh();
    const std::vector<ModelPart>& Parts() const { return parts; }

private:
    void OnEnable() override;

    std::vector<ModelPart> parts;
    Ref<Mesh> mesh;
};

} // namespace topfloor
