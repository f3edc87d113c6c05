#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class ShapeTest : public EngineTest {};

TEST_F(ShapeTest, SurfacesFaceOutwardsAndFitTheirBounds) {
    struct Case {
        const char* collider;
        Vec3 size;
    };
    // Turned and scaled, each shape's bounds are worked out by hand from its extent along the world's axes.
    const std::vector<Case> cases{
        {"BoxCollider: {center: [0, 1, 0], size: [1, 2, 3]}", {2, 4, 6}},
        {"SphereCollider: {radius: 0.5}", {2, 2, 2}},
        {"CapsuleCollider: {radius: 0.25, height: 2, direction: 0}", {4, 1, 1}},
        {"CapsuleCollider: {radius: 0.25, height: 2, direction: 1}", {1, 4, 1}},
        {"CapsuleCollider: {radius: 0.25, height: 2, direction: 2}", {1, 1, 4}},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.collider);
        LoadScene(fmt::format("[{{name: Shape, at: [5, 0, 0], scale: 2, {}}}]", shape.collider));
        const Collider& collider = *Named("Shape").GetComponent<Collider>();
        const Bounds bounds = collider.Bounds();
        // The round shapes are made of flat faces, which lie inside the true surface.
        EXPECT_THAT(bounds.Size(), IsNear(shape.size, 0.1f));
        std::vector<Vec3> vertices;
        std::vector<int> indices;
        collider.AppendTriangles(vertices, indices);
        ASSERT_EQ(indices.size() % 3, 0u);
        const Vec3 middle = bounds.Center();
        int inward = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
            inward += Dot(Cross(b - a, c - a), (a + b + c) / 3.f - middle) <= 0;
        }
        EXPECT_EQ(inward, 0);
        EXPECT_TRUE(collider.ContainsPoint(middle));
        EXPECT_FALSE(collider.ContainsPoint(bounds.max + Vec3(0.01f)));
    }
}

TEST_F(ShapeTest, AMeshStopsBodiesAndIsHitByRaysFromTheFrontOnly) {
    LoadScene("[{name: Ramp}, {name: Crate, at: [0, 2, 0], Rigidbody: {}, BoxCollider: {size: [0.5, 0.5, 0.5]}}]");
    const Ref<MeshCollider> ramp = Named("Ramp").AddComponent<MeshCollider>();
    // A floor of two triangles, wound clockwise seen from above.
    ramp->SetTriangles({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, axis::down, hit, 10));
    EXPECT_EQ(hit.collider->Name(), "Ramp");
    EXPECT_THAT(hit.normal, IsNear(axis::up));
    EXPECT_FALSE(Physics::Raycast({1, -3, 1}, axis::up, 10)) << "from below, the ray passes out through it";
    Play(2);
    EXPECT_NEAR(Get("Crate")->Position().y, 0.25f, 0.03f);
    EXPECT_THROW(ramp->SetTriangles({{0, 0, 0}}, {0, 0, 1}), std::out_of_range);

    // A drawn mesh serves as well, all its submeshes together, and grows with the object's scale.
    const Ref<Mesh> mesh = CreateAsset<Mesh>();
    mesh->SetVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    Get("Ramp")->SetLocalScale(3);
    ramp->SetMesh(mesh);
    EXPECT_TRUE(Physics::Raycast({2.5f, 3, -2.5f}, axis::down, 10));
    EXPECT_FALSE(Physics::Raycast({3.5f, 3, 0}, axis::down, 10));
}

} // namespace
} // namespace topfloor
