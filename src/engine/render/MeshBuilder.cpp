/*
 * Turns shapes into flat polygons and gathers them as the vertex and triangle lists of a mesh. The
 * helpers at the top build faces about the origin from half sizes and leave most of the winding to
 * AddSolid, which turns faces outwards before AddFace splits them into triangles. AddVertex
 * applies the placement last, so the helpers and the winding test work in the shape's own space.
 * Both ways of building a mesh read the gathered lists without changing them, so one builder can
 * fill several meshes.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace topfloor {
namespace {

using Polygon = std::vector<Vec3>;

// Sums the cross products of a fan from corner 0. Each is as long as twice its triangle's area, so
// a sliver hardly sways the result.
Vec3 FaceNormal(const Polygon& corners) {
    Vec3 sum{};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        sum += Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    return Normalized(sum);
}

Vec3 Centroid(const Polygon& corners) {
    Vec3 sum{};
    for (Vec3 corner : corners) sum += corner;
    return sum / static_cast<float>(corners.size());
}

std::vector<Polygon> Box(Vec3 h) {
    std::vector<Polygon> faces;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.f, 1.f}) {
            Polygon face;
            // The signs go round the rectangle, so neighbours in the list share an edge. Both
            // sides use the same order, so one of them winds inwards until AddSolid reverses it.
            for (auto [su, sv] : {std::pair{-1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}, {1.f, -1.f}}) {
                Vec3 corner;
                corner[axis] = side * h[axis];
                corner[u] = su * h[u];
                corner[v] = sv * h[v];
                face.push_back(corner);
            }
            faces.push_back(face);
        }
    }
    return faces;
}

/// A box with its edges and corners cut off at `bevel`.
std::vector<Polygon> RoundedBox(Vec3 h, float bevel) {
    // The bevel stays under the smallest half size, so that no face shrinks to nothing: a half
    // height of 0.03 cuts a bevel of 0.05 to 0.0285. The half sizes must not be negative, or the
    // clamp's limits would cross.
    const float r = std::clamp(bevel, 0.f, std::min({h.x, h.y, h.z}) * 0.95f);
    // The corner at signs `s`, pulled back from the edges along every axis but `face`.
    const auto at = [&](Vec3 s, int face) {
        // With h of (1, 1, 1), r of 0.1 and all signs positive, face 0 gives (1, 0.9, 0.9).
        Vec3 point = s * h;
        for (int axis = 0; axis < 3; ++axis) {
            if (axis != face) point[axis] -= s[axis] * r;
        }
        return point;
    };
    std::vector<Polygon> faces;
    const Vec3 signs[8] = {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {-1, 1, 1},
                           {1, -1, -1},  {1, -1, 1},  {1, 1, -1},  {1, 1, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.f, 1.f}) {
            Polygon face;
            for (auto [su, sv] : {std::pair{-1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}, {1.f, -1.f}}) {
                Vec3 s;
                s[axis] = side;
                s[u] = su;
                s[v] = sv;
                face.push_back(at(s, axis));
            }
            faces.push_back(face);
            // The bevel along the edge that runs along `axis`, between the faces `u` and `v`.
            for (float sv : {-1.f, 1.f}) {
                Vec3 low, high;
                low[axis] = -1, high[axis] = 1;
                // Here `side` is the sign along `u`, not along `axis` as for the face above. Two
                // sides by two `sv` give the four edges along this axis, twelve in all.
                low[u] = high[u] = side;
                low[v] = high[v] = sv;
                faces.push_back({at(low, u), at(high, u), at(high, v), at(low, v)});
            }
        }
    }
    for (Vec3 s : signs) faces.push_back({at(s, 0), at(s, 1), at(s, 2)});
    return faces;
}

/// A ring of `segments` points round the y axis at height `y`, with radii along x and z.
Polygon Ring(int segments, float y, Vec2 radius) {
    Polygon ring;
    for (int i = 0; i < segments; ++i) {
        // The half step turns flat sides towards the axes: four segments put points at 45, 135,
        // 225 and 315 degrees.
        const float angle = 2 * pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        ring.emplace_back(std::cos(angle) * radius.x, y, std::sin(angle) * radius.y);
    }
    return ring;
}

/// Bands between rings from bottom to top; a ring of zero radius closes the end as a point.
std::vector<Polygon> Lathe(const std::vector<Polygon>& rings) {
    std::vector<Polygon> faces;
    // Point i of one ring is joined to point i of the next, so there must be at least one ring and
    // all must have the same number of points.
    const std::size_t n = rings.front().size();
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const Polygon& low = rings[r];
        const Polygon& high = rings[r + 1];
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            Polygon face{low[i], high[i], high[j], low[j]};
            // A collapsed edge leaves a triangle.
            face.erase(std::unique(face.begin(), face.end(), [](Vec3 a, Vec3 b) { return Approximately(a, b); }),
                       face.end());
            // When the lower ring is the point, its two equal corners stand at the ends of the
            // list, where std::unique, which compares neighbours, misses them.
            if (face.size() > 3 && Approximately(face.front(), face.back())) face.pop_back();
            if (face.size() >= 3) faces.push_back(face);
        }
    }
    return faces;
}

std::vector<Polygon> Cylinder(Vec3 h, int segments, float taper) {
    const Vec2 radius{h.x, h.z};
    std::vector<Polygon> rings{Ring(segments, -h.y, radius), Ring(segments, h.y, radius * std::max(taper, 0.f))};
    std::vector<Polygon> faces = Lathe(rings);
    faces.push_back(rings.front());
    // With a taper of 0 the top ring is a point that the sides already close, so it needs no lid.
    if (taper > 0.01f) faces.push_back(rings.back());
    return faces;
}

/// Rings of a sphere of radii `r` from its bottom to its top, each half-height shifted by `stretch` from the middle.
std::vector<Polygon> SphereRings(Vec3 r, int segments, float stretch) {
    // Three segments would give one band, from point to point with no width between, so there are
    // at least two.
    const int bands = std::max(segments / 2, 2);
    std::vector<Polygon> rings;
    for (int b = 0; b <= bands; ++b) {
        const float angle = pi * (static_cast<float>(b) / static_cast<float>(bands) - 0.5f);
        const float y = std::sin(angle) * r.y;
        const float shift = b * 2 < bands ? -stretch : (b * 2 > bands ? stretch : 0);
        // An even number of bands has a ring on the equator, which is doubled to make the straight
        // middle. With an odd number, such as 5 for 10 segments, rings 2 and 3 are shifted apart
        // and the band between them stretches instead.
        if (b * 2 == bands && stretch > 0) {
            rings.push_back(Ring(segments, -stretch, Vec2(r.x, r.z)));
            rings.push_back(Ring(segments, stretch, Vec2(r.x, r.z)));
            continue;
        }
        rings.push_back(Ring(segments, y + shift, Vec2(r.x, r.z) * std::cos(angle)));
    }
    return rings;
}

std::vector<Polygon> Wedge(Vec3 h) {
    // A ramp: full height at -z, down to nothing at +z.
    const Vec3 a{-h.x, -h.y, -h.z}, b{h.x, -h.y, -h.z}, c{h.x, -h.y, h.z}, d{-h.x, -h.y, h.z};
    const Vec3 e{-h.x, h.y, -h.z}, f{h.x, h.y, -h.z};
    // The slope {e, d, c, f} passes through the origin, so its centroid is zero and AddSolid's
    // test cannot turn it. Its corners must be listed in outward order here.
    return {{a, b, c, d}, {a, e, f, b}, {e, d, c, f}, {a, d, e}, {b, f, c}};
}

} // namespace

int MeshBuilder::AddVertex(const Placement& at, Vec3 position, Vec3 normal) {
    positions.push_back(at.position + at.rotation * position);
    normals.push_back(Normalized(at.rotation * normal));
    vertexColors.push_back(at.color);
    uvs.emplace_back(position.x, position.z);
    // A shape without a bone is stored under bone 0, and follows that bone if another shape makes
    // the mesh skinned.
    bones.emplace_back(std::max(at.bone, 0), 0, 0, 0);
    if (at.bone >= 0) skinned = true;
    return VertexCount() - 1;
}

void MeshBuilder::AddFace(const Placement& at, const std::vector<Vec3>& corners) {
    if (corners.size() < 3) return;
    const Vec3 normal = FaceNormal(corners);
    if (normal == Vec3{}) return;
    const int first = VertexCount();
    for (Vec3 corner : corners) AddVertex(at, corner, normal);
    // Four corners starting at vertex 8 give (8, 9, 10) and (8, 10, 11). A fan from the first
    // corner suits convex polygons.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        triangles.insert(triangles.end(), {first, first + i, first + i + 1});
    }
}

void MeshBuilder::AddSolid(const Placement& at, std::vector<Polygon> faces) {
    for (Polygon& face : faces) {
        // Clockwise from outside means a normal that points away from the middle.
        if (Dot(FaceNormal(face), Centroid(face)) < 0) std::ranges::reverse(face);
        AddFace(at, face);
    }
}

void MeshBuilder::AddShape(Shape shape, const Placement& at, Vec3 size, const Detail& detail) {
    const Vec3 h = glm::abs(size) * 0.5f;
    const int segments = std::clamp(detail.segments, 3, 64);
    switch (shape) {
        case Shape::Box: return AddSolid(at, Box(h));
        case Shape::RoundedBox: return AddSolid(at, RoundedBox(h, detail.bevel));
        case Shape::Cylinder: return AddSolid(at, Cylinder(h, segments, detail.taper));
        case Shape::Cone: return AddSolid(at, Cylinder(h, segments, 0));
        case Shape::Sphere: return AddSolid(at, Lathe(SphereRings(h, segments, 0)));
        case Shape::Capsule: {
            // Round ends of the width's radius, and a straight middle for the rest of the height.
            const float radius = std::max(h.x, h.z);
            const float stretch = std::max(h.y - radius, 0.f);
            // A size of (1, 3, 1) gives a radius of 0.5 and a stretch of 1, so the ends reach 1.5.
            // If the height is less than the width, the stretch is 0 and the ends are flattened to
            // fit.
            return AddSolid(at, Lathe(SphereRings({h.x, std::min(radius, h.y), h.z}, segments, stretch)));
        }
        case Shape::Wedge: return AddSolid(at, Wedge(h));
    }
}

void MeshBuilder::AddPlane(const Placement& at, Vec2 size) {
    const Vec2 h = size * 0.5f;
    // This order gives a normal along +y. It skips AddSolid, whose test says nothing about a face
    // centred on the origin.
    AddFace(at, {{-h.x, 0, -h.y}, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y}});
}

void MeshBuilder::Build(Mesh& mesh) const {
    mesh.Clear();
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetColors(vertexColors);
    mesh.SetUVs(uvs);
    if (skinned) mesh.SetBoneWeights(bones, std::vector<Vec4>(bones.size(), Vec4(1, 0, 0, 0)));
    mesh.SetTriangles(triangles);
}

void MeshBuilder::BuildCaster(Mesh& mesh) const {
    std::map<std::tuple<float, float, float, int>, int> shared;
    std::vector<Vec3> corners;
    std::vector<glm::ivec4> cornerBones;
    std::vector<int> welded;
    std::vector<int> index(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vec3 at = positions[i];
        // A new key gets the next free index, while a known one keeps its own. Positions must
        // match exactly, and the bone is part of the key so that corners moving with different
        // bones stay apart. A box goes from 24 vertices to 8.
        const auto [found, added] =
            shared.try_emplace({at.x, at.y, at.z, bones[i].x}, static_cast<int>(corners.size()));
        if (added) {
            corners.push_back(at);
            cornerBones.push_back(bones[i]);
        }
        index[i] = found->second;
    }
    welded.reserve(triangles.size());
    for (int corner : triangles) welded.push_back(index[static_cast<std::size_t>(corner)]);
    mesh.Clear();
    // Counted before the move below, which may leave `corners` empty.
    const std::size_t count = corners.size();
    mesh.SetVertices(std::move(corners));
    if (skinned) mesh.SetBoneWeights(std::move(cornerBones), std::vector<Vec4>(count, Vec4(1, 0, 0, 0)));
    mesh.SetTriangles(std::move(welded));
}

Ref<Mesh> MeshBuilder::Build() const {
    Ref<Mesh> mesh = CreateAsset<Mesh>();
    Build(*mesh);
    return mesh;
}

} // namespace topfloor
