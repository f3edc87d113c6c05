/*
 * Turns box, ball, capsule and mesh colliders into world-space triangles, answers whether a point
 * lies inside them, and passes their changes on to PhysicsScene. A setter stores its value and
 * calls Reshape, which reaches the scene only while the collider has a link; the component
 * callbacks add, remove and update it. For triangles, AppendTriangles asks the shape for its
 * scaled surface round its own origin, then turns and places that with ShapeMatrix. Scale goes
 * into the sizes and never into the matrix, and new shapes must keep to that split.
 */
#include "engine/physics/Collider.h"

#include <array>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

constexpr int roundSegments = 12;
// Must be even, so that ring roundRings / 2 falls exactly on the equator, where AppendRound splits
// the ball in two.
constexpr int roundRings = 6;

/// The point of the segment from -halfLength to +halfLength along y that lies nearest to `point`.
Vec3 NearestOnSpine(Vec3 point, float halfLength) {
    // With a half length of 0 this is the origin, which is how balls and boxes use it.
    return {0, Clamp(point.y, -halfLength, halfLength), 0};
}

/// Turns every new triangle so that it faces away from the spine, whatever order it was made in.
void FaceOutwards(const std::vector<Vec3>& vertices, std::vector<int>& indices, std::size_t firstIndex,
                  float halfLength) {
    // Starts at firstIndex, so triangles that were in the list before are left as they are.
    for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        const Vec3 middle = (a + b + c) / 3.f;
        // The cross product is the triangle's normal, and a negative dot means that it points
        // towards the spine. For (1,0,0), (0,1,0), (0,0,1) the normal is (1,1,1) and the dot is 1,
        // so the order stays. A dot of 0 also keeps the order.
        if (Dot(Cross(b - a, c - a), middle - NearestOnSpine(middle, halfLength)) < 0) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
}

/// A ball, or a capsule when halfLength is above zero, along y.
void AppendRound(float radius, float halfLength, std::vector<Vec3>& vertices, std::vector<int>& indices) {
    const int first = static_cast<int>(vertices.size());
    const std::size_t firstIndex = indices.size();
    // Two rings at the equator, one for each end, so that a capsule's straight part is a plain cylinder.
    std::vector<float> latitudes;
    // Gives -90, -60, -30, 0, 0, 30, 60, 90: eight rings, with the equator at places 3 and 4.
    for (int ring = 0; ring <= roundRings; ++ring) {
        const float latitude = -90 + 180.f * ring / roundRings;
        latitudes.push_back(latitude);
        if (ring == roundRings / 2) latitudes.push_back(latitude);
    }
    const int ringCount = static_cast<int>(latitudes.size());
    for (int ring = 0; ring < ringCount; ++ring) {
        const float latitude = Radians(latitudes[ring]);
        // Rings 0 to 3 move down and 4 to 7 move up, so the two equators end up 2 * halfLength
        // apart.
        const float lift = ring <= roundRings / 2 ? -halfLength : halfLength;
        for (int segment = 0; segment < roundSegments; ++segment) {
            const float longitude = Radians(360.f * segment / roundSegments);
            vertices.push_back(Vec3(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                    std::cos(latitude) * std::sin(longitude)) *
                                   radius +
                               Vec3(0, lift, 0));
        }
    }
    for (int ring = 0; ring + 1 < ringCount; ++ring) {
        // A ball's two equators are one, with nothing between them.
        if (halfLength <= 0 && ring == roundRings / 2) continue;
        for (int segment = 0; segment < roundSegments; ++segment) {
            const int next = (segment + 1) % roundSegments;
            // The corners of one patch: a and b lie on this ring, c and d above them on the next.
            // The remainder in `next` joins segment 11 back to segment 0.
            const int a = first + ring * roundSegments + segment, b = first + ring * roundSegments + next;
            const int c = a + roundSegments, d = b + roundSegments;
            // The rings at the poles shrink to a point, so one of each pair of triangles there has no area.
            if (ring > 0) indices.insert(indices.end(), {a, b, d});
            // A ball comes to 120 triangles, and a capsule to 144 with the 24 of its straight
            // part.
            if (ring + 2 < ringCount) indices.insert(indices.end(), {a, d, c});
        }
    }
    FaceOutwards(vertices, indices, firstIndex, halfLength);
}

} // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::isTrigger);
}

// Both are defined here because the header only declares ColliderLink, and unique_ptr needs the
// whole type to destroy it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    // The exchange answers the old value, so setting the same value again costs no reshape.
    if (std::exchange(isTrigger, trigger) != trigger) Reshape();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

// Builds the whole surface anew on each call, so the cost grows with the triangle count. Balls and
// capsules are measured by the corners of their triangles.
Bounds Collider::Bounds() const {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    AppendTriangles(vertices, indices);
    // Qualified, because inside the class plain Bounds names this method.
    topfloor::Bounds bounds;
    for (Vec3 vertex : vertices) bounds.Encapsulate(vertex);
    return bounds;
}

// The shape writes to lists of its own first, so the matrix touches no vertex that the caller
// already had. With 8 vertices there before, local index 0 becomes 8.
void Collider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    std::vector<Vec3> localVertices;
    std::vector<int> localIndices;
    AppendLocalTriangles(localVertices, localIndices);
    const int offset = static_cast<int>(vertices.size());
    const Mat4 matrix = ShapeMatrix();
    for (Vec3 vertex : localVertices) vertices.push_back(matrix * Vec4(vertex, 1));
    for (int index : localIndices) indices.push_back(index + offset);
}

Mat4 Collider::ShapeMatrix() const {
    const Transform& transform = GetTransform();
    // The scale is 1 because the sizes hold it already. A size of 2 at scale 3 is 6 wide; scaling
    // again here would make it 18.
    return Compose(transform.TransformPoint(center), transform.Rotation(), Vec3(1));
}

Vec3 Collider::ShapeScale() const {
    // A mirrored object has a negative scale, which must not make sizes negative.
    return glm::abs(GetTransform().WorldScale());
}

void Collider::Reshape() {
    if (link) PhysicsScene::Reshape(*this);
}

void Collider::OnEnable() {
    PhysicsScene::Add(*this);
}

void Collider::OnDisable() {
    PhysicsScene::Remove(*this);
}

void Collider::OnMoved() {
    if (link) PhysicsScene::NoteMoved(*this);
}

// A new parent can change which Rigidbody AttachedRigidbody finds.
void Collider::OnHierarchyChanged() {
    if (link) PhysicsScene::Reattach(*this);
}

void Collider::OnSceneChanged() {
    // A scene may have a world of its own: the collider moves into the world of the scene that took it.
    if (!link) return;
    PhysicsScene::Remove(*this);
    PhysicsScene::Add(*this);
}

void Collider::OnLayerChanged() {
    if (link) PhysicsScene::Refilter(*this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("center", &BoxCollider::center);
    fields.Add("size", &BoxCollider::size);
}

void BoxCollider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    Reshape();
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    Reshape();
}

Vec3 BoxCollider::HalfExtents() const {
    return glm::abs(size) * ShapeScale() * 0.5f;
}

bool BoxCollider::ContainsPoint(Vec3 point) const {
    // Brings the point into the box's space, where taking absolute values lets one comparison an
    // axis stand for two opposite faces. The comparison is strict, so a point on a face is
    // outside.
    const Vec3 local = glm::abs(Vec3(glm::inverse(ShapeMatrix()) * Vec4(point, 1)));
    const Vec3 half = HalfExtents();
    return local.x < half.x && local.y < half.y && local.z < half.z;
}

void BoxCollider::AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    const Vec3 half = HalfExtents();
    const int first = static_cast<int>(vertices.size());
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 is binary 101, so with half extents (1,2,3) it lies at (1,-2,3).
        vertices.push_back(half * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
    }
    // Each face as two triangles over corner numbers, in which bit 0 is x, bit 1 is y and bit 2 is z.
    static constexpr std::array<int, 36> faces{0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                               2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    const std::size_t firstIndex = indices.size();
    for (int corner : faces) indices.push_back(first + corner);
    // The table already faces outwards. That matters for a box of no thickness, whose flat faces
    // give a dot of 0 and keep the table's order.
    FaceOutwards(vertices, indices, firstIndex, 0);
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("center", &SphereCollider::center);
    fields.Add("radius", &SphereCollider::radius);
}

void SphereCollider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    Reshape();
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

float SphereCollider::ScaledRadius() const {
    // Radius 0.5 at scale (1,2,3) gives 1.5.
    return std::abs(radius) * LargestPart(ShapeScale());
}

bool SphereCollider::ContainsPoint(Vec3 point) const {
    // Column 3 of the matrix is the centre in the world; a ball's rotation makes no difference.
    return Distance(point, Vec3(ShapeMatrix()[3])) < ScaledRadius();
}

void SphereCollider::AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    AppendRound(ScaledRadius(), 0, vertices, indices);
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("center", &CapsuleCollider::center);
    fields.Add("radius", &CapsuleCollider::radius);
    fields.Add("height", &CapsuleCollider::height);
    fields.Add("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::OnLoad() {
    // The direction is used as an index into vectors, so it must stay within 0 to 2. Loading
    // refuses other values, while SetDirection clamps them, 5 becoming 2.
    if (direction < 0 || direction > 2) throw std::invalid_argument("direction is 0 for x, 1 for y or 2 for z");
}

void CapsuleCollider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    Reshape();
}

void CapsuleCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

void CapsuleCollider::SetHeight(float newHeight) {
    height = newHeight;
    Reshape();
}

void CapsuleCollider::SetDirection(int axis) {
    direction = Clamp(axis, 0, 2);
    Reshape();
}

float CapsuleCollider::ScaledRadius() const {
    const Vec3 scale = ShapeScale();
    // Only the two axes across the capsule widen it. Along y, radius 0.5 at scale (2,3,1) gives 1.
    const float across = direction == 0   ? std::max(scale.y, scale.z)
                         : direction == 1 ? std::max(scale.x, scale.z)
                                          : std::max(scale.x, scale.y);
    return std::abs(radius) * across;
}

float CapsuleCollider::ScaledHalfLength() const {
    const float along = std::abs(height) * ShapeScale()[direction];
    // Height 2 at a scale of 3 along the axis and a scaled radius of 1 gives 3 - 1 = 2. A capsule
    // too short for its ends gets 0 and becomes a ball; a negative length would turn round the
    // range in NearestOnSpine.
    return std::max(along * 0.5f - ScaledRadius(), 0.f);
}

bool CapsuleCollider::ContainsPoint(Vec3 point) const {
    Vec3 local = glm::inverse(ShapeMatrix()) * Vec4(point, 1);
    // Lays the spine along y, as NearestOnSpine expects; for direction 1 the swap changes nothing.
    // Along x with half length 2 and radius 1, (2.5,0,0) becomes (0,2.5,0), 0.5 from the spine's
    // end, and so is inside.
    std::swap(local[1], local[direction]);
    return Distance(local, NearestOnSpine(local, ScaledHalfLength())) < ScaledRadius();
}

void CapsuleCollider::AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    // Made along y, then turned by the swaps below. Those run over the whole lists, so the lists
    // must come in empty, as AppendTriangles passes them.
    AppendRound(ScaledRadius(), ScaledHalfLength(), vertices, indices);
    if (direction == 1) return;
    // Swapping two axes mirrors the shape, which turns its winding inside out.
    for (Vec3& vertex : vertices) std::swap(vertex[1], vertex[direction]);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("mesh", &MeshCollider::mesh);
}

void MeshCollider::SetMesh(const Ref<Mesh>& newMesh) {
    mesh = newMesh;
    // Triangles set by hand win over a mesh in AppendLocalTriangles, so they have to go for the
    // new mesh to count.
    vertices.clear();
    indices.clear();
    Reshape();
}

void MeshCollider::SetTriangles(std::vector<Vec3> newVertices, std::vector<int> newIndices) {
    // Both checks come before any field changes, so a throw leaves the old surface in place.
    for (int index : newIndices) {
        if (index < 0 || index >= static_cast<int>(newVertices.size())) {
            throw std::out_of_range("a triangle names a vertex that the mesh does not have");
        }
    }
    if (newIndices.size() % 3 != 0) throw std::invalid_argument("a mesh's indices come in threes");
    mesh = nullptr;
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    Reshape();
}

void MeshCollider::AppendLocalTriangles(std::vector<Vec3>& out, std::vector<int>& outIndices) const {
    const int first = static_cast<int>(out.size());
    const Vec3 scale = GetTransform().WorldScale();
    // Without a mesh and without triangles of its own, the collider adds nothing.
    const bool fromMesh = mesh.IsSet() && vertices.empty();
    for (Vec3 vertex : fromMesh ? mesh->Vertices() : vertices) out.push_back(vertex * scale);
    if (!fromMesh) {
        for (int index : indices) outIndices.push_back(first + index);
        return;
    }
    // The submeshes share one vertex list, so one offset serves them all.
    for (int submesh = 0; submesh < mesh->SubMeshCount(); ++submesh) {
        for (int index : mesh->Triangles(submesh)) outIndices.push_back(first + index);
    }
}

} // namespace topfloor
