#include "engine/render/Model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/Shaders.h"

namespace topfloor {
namespace {

/// How far a plainer shadow may stray from the model's shape: about a texel of the sun's map over a room's view.
constexpr float casterTolerance = 0.015f;
/// Fewest sides for a round part's shadow.
constexpr int fewestSegments = 4;

/// The bone of each part, numbered in the order in which the parts first name them, and the names in that order.
std::vector<int> NumberBones(const std::vector<ModelPart>& parts, std::vector<std::string>& names) {
    std::vector<int> numbers;
    for (const ModelPart& part : parts) {
        int bone = -1;
        if (!part.bone.empty()) {
            auto found = std::ranges::find(names, part.bone);
            if (found == names.end()) found = names.insert(names.end(), part.bone);
            bone = static_cast<int>(found - names.begin());
        }
        numbers.push_back(bone);
    }
    return numbers;
}

/// The fewest sides that a round shape keeps at the lowest quality.
constexpr int plainSegments = 6;

bool IsRound(Shape shape) {
    return shape == Shape::Cylinder || shape == Shape::Cone || shape == Shape::Sphere || shape == Shape::Capsule;
}

void AddPart(MeshBuilder& builder, const ModelPart& part, int bone) {
    builder.AddShape(part.shape, {part.at, part.turn, part.color, bone}, part.size,
                     {part.segments, part.bevel, part.taper});
}

/// The part as the lowest quality draws it: a round shape with half its sides, but no fewer than six, and a rounded
/// box square. The figure keeps its size, its colours and its bones.
ModelPart Drawn(ModelPart part) {
    if (part.shape == Shape::RoundedBox) part.shape = Shape::Box;
    if (IsRound(part.shape)) part.segments = std::min(part.segments, std::max(plainSegments, part.segments / 2));
    return part;
}

/// Fills `mesh` with the shapes of `parts`.
void Lay(const std::vector<ModelPart>& parts, Mesh& mesh) {
    std::vector<std::string> boneNames;
    const std::vector<int> bones = NumberBones(parts, boneNames);
    MeshBuilder builder;
    for (std::size_t i = 0; i < parts.size(); ++i) AddPart(builder, parts[i], bones[i]);
    builder.Build(mesh);
    mesh.SetBoneNames(std::move(boneNames));
}

/// A part as it casts, never reaching outside the part itself, which would then shadow its own surface: a rounded box
/// as the box through the middles of its bevels, and a round part with the fewest sides that keep its outline within
/// the tolerance of the circle.
ModelPart Casting(const ModelPart& part) {
    ModelPart plain = part;
    if (plain.shape == Shape::RoundedBox) {
        plain.shape = Shape::Box;
        // As the builder cuts the bevel: at most nearly half the box's smallest side.
        const Vec3 size = glm::abs(part.size);
        const float bevel = std::clamp(part.bevel, 0.f, std::min({size.x, size.y, size.z}) * 0.5f * 0.95f);
        plain.size = size - Vec3(bevel);
    }
    if (IsRound(plain.shape)) {
        const float radius = std::max(std::abs(part.size.x), std::abs(part.size.z)) * 0.5f;
        for (int sides = fewestSegments; sides < part.segments; ++sides) {
            if (radius * (1 - std::cos(pi / static_cast<float>(sides))) <= casterTolerance) {
                plain.segments = sides;
                break;
            }
        }
    }
    return plain;
}

/// Whether `inner`'s box lies within the solid of `outer` grown by the tolerance, so that its shadow adds nothing.
/// Only boxes and straight cylinders are taken as holding anything.
bool Holds(const ModelPart& outer, const ModelPart& inner) {
    const bool box = outer.shape == Shape::Box;
    const bool cylinder = outer.shape == Shape::Cylinder && outer.taper == 1;
    if (!box && !cylinder) return false;
    const Vec3 reach = glm::abs(outer.size) * 0.5f;
    // The sides of a cylinder run between points on its circle, so they stand inside it by as much as they stray.
    const float inside = cylinder ? std::cos(pi / static_cast<float>(outer.segments)) : 1.f;
    const Vec3 half = glm::abs(inner.size) * 0.5f;
    const Quat toOuter = Inverse(outer.turn);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
        const Vec3 at = toOuter * (inner.at + inner.turn * offset - outer.at);
        if (std::abs(at.y) > reach.y + casterTolerance) return false;
        if (box && (std::abs(at.x) > reach.x + casterTolerance || std::abs(at.z) > reach.z + casterTolerance))
            return false;
        if (cylinder) {
            const float across = at.x / (reach.x * inside + casterTolerance);
            const float along = at.z / (reach.z * inside + casterTolerance);
            if (across * across + along * along > 1) return false;
        }
    }
    return true;
}

/// Lays the plainer mesh that casts a model's shadow. Parts too small to cast a shadow that shows are left out, unless
/// the model has nothing larger, and so are parts that lie within a larger part on the same bone; bones stay as they
/// are in the model's own mesh.
void LayCaster(const std::vector<ModelPart>& parts, Mesh& made) {
    std::vector<std::string> names;
    const std::vector<int> bones = NumberBones(parts, names);
    const auto small = [](const ModelPart& part) {
        const Vec3 size = glm::abs(part.size);
        return std::max({size.x, size.y, size.z}) < 2 * casterTolerance;
    };
    const bool anyLarger = !std::ranges::all_of(parts, small);
    std::vector<std::size_t> order(parts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto volume = [&](std::size_t i) {
        const Vec3 size = glm::abs(parts[i].size);
        return size.x * size.y * size.z;
    };
    // The larger first, so that a part is only ever left out for one that stays.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return volume(a) > volume(b); });
    std::vector<ModelPart> casting;
    for (const ModelPart& part : parts) casting.push_back(Casting(part));
    std::vector<std::size_t> kept;
    for (std::size_t i : order) {
        if (anyLarger && small(parts[i])) continue;
        const bool held = std::ranges::any_of(
            kept, [&](std::size_t k) { return bones[k] == bones[i] && Holds(casting[k], casting[i]); });
        if (!held) kept.push_back(i);
    }
    // In the model's own order, so that the mesh comes out the same whatever the sizes.
    std::ranges::sort(kept);
    MeshBuilder builder;
    for (std::size_t i : kept) AddPart(builder, casting[i], bones[i]);
    builder.BuildCaster(made);
    made.SetBoneNames(std::move(names));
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
    Ref<Mesh> caster = CreateAsset<Mesh>();
    caster->SetName(Name() + " (caster)");
    caster->Defer([parts = parts](Mesh& made) { LayCaster(parts, made); });
    // Content names many models that a run never shows, so the shapes are laid only when the mesh is first read, and
    // the caster's only when it first casts.
    mesh->Defer([parts = parts, name = Name(), caster](Mesh& made) {
        Lay(parts, made);
        made.SetShadowCaster(caster);
        std::vector<ModelPart> plain;
        for (const ModelPart& part : parts) plain.push_back(Drawn(part));
        if (std::ranges::equal(plain, parts, [](const ModelPart& a, const ModelPart& b) {
                return a.shape == b.shape && a.segments == b.segments;
            }))
            return;
        // Laid only if the lowest quality draws it.
        Ref<Mesh> plainer = CreateAsset<Mesh>();
        plainer->SetName(name);
        plainer->Defer([plain = std::move(plain)](Mesh& laid) { Lay(plain, laid); });
        made.SetPlainer(std::move(plainer));
    });
    return mesh;
}

} // namespace topfloor
