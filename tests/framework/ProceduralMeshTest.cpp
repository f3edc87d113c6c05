/*
 * Checks the vertices and indices that GeometryGenerator's building calls produce, and the
 * progress ring built on top of it. Shape hands its ConstructMesh to a function supplied by the
 * test, so each test states its mesh in a few lines and reads the buffers back. The progress ring
 * is loaded from a scene instead and rebuilt by stepping the engine. One test draws it and looks
 * at the brightness of chosen points.
 */
#include <cmath>

#include "engine/render/Capture.h"
#include "engine/render/RenderFixture.h"
#include "framework/GeometryGenerator.h"
#include "framework/Helper.h"
#include "framework/Register.h"

namespace topfloor {
namespace {

/// Builds whatever the test asks for.
struct Shape : GeometryGenerator {
    // The using declarations below make the generator's building calls public here, so that the
    // lambdas in the tests can reach them.
    void ConstructMesh() override { build(*this); }
    // Must be set before the mesh is generated: calling an empty std::function throws.
    std::function<void(Shape&)> build;

    using GeometryGenerator::AddQuad;
    using GeometryGenerator::AddQuadStrip;
    using GeometryGenerator::AddTriangle;
    using GeometryGenerator::AddTriangleFan;
    using GeometryGenerator::GenerateCircle;
    using GeometryGenerator::GenerateRing;
    using GeometryGenerator::GenerateRingSector;
};

// Lies between -180 and 180, so a corner at -270 would read as 90.
float AngleOf(Vec3 point) {
    return Degrees(std::atan2(point.y, point.x));
}

class ProceduralMesh : public RenderTest {
protected:
    ProceduralMesh() { RegisterFramework(Use<ClassRegistry>()); }

    /// A shape on an object of its own, built once.
    Ref<Shape> Build(const std::function<void(Shape&)>& build, bool uv = false) {
        const Ref<SceneObject> object = SceneObject::Create("Shape");
        object->AddComponent<MeshFilter>();
        // The callback fills in build while the component is being added, ahead of the
        // GenerateMesh call that runs it.
        const Ref<Shape> shape = object->AddComponent<Shape>([&](Shape& made) { made.build = build; });
        shape->GenerateMesh(uv);
        return shape;
    }
};

TEST_F(ProceduralMesh, FansAndStripsJoinEachNewVertexToTheLastOnes) {
    const Ref<Shape> fan = Build([](Shape& s) {
        for (int i = 0; i < 4; ++i) s.AddTriangleFan({i, 0, 0});
    });
    EXPECT_EQ(fan->Vertices().size(), 4u);
    // The first two points make no triangle. From the third on, each point joins the first and the
    // one before it: 0, 1, 2 and then 0, 2, 3.
    EXPECT_THAT(fan->Indices(), testing::ElementsAre(0, 1, 2, 0, 2, 3));

    const Ref<Shape> strip = Build([](Shape& s) {
        for (int i = 0; i < 3; ++i) s.AddQuadStrip({i, 0, 0}, {i, 1, 0});
    });
    EXPECT_EQ(strip->Vertices().size(), 6u);
    EXPECT_THAT(strip->Indices(), testing::ElementsAre(0, 1, 2, 0, 2, 3, 2, 3, 4, 2, 4, 5));

    const Ref<Shape> mixed = Build([](Shape& s) {
        s.AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
        s.AddQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
    });
    // Each shape brings its own vertices even where corners coincide. The triangle takes 0 to 2,
    // so the quad starts at 3 and is split along 3 to 5.
    EXPECT_THAT(mixed->Indices(), testing::ElementsAre(0, 1, 2, 3, 4, 5, 3, 5, 6));
    EXPECT_EQ(mixed->GetComponent<MeshFilter>()->SharedMesh()->TriangleCount(), 3);
}

TEST_F(ProceduralMesh, CirclesAndRingsRepeatTheirFirstEdge) {
    const Ref<Shape> circle = Build([](Shape& s) { s.GenerateCircle(1, 5); });
    // Five rim points plus the centre make six vertices. The last rim point repeats the first to
    // close the circle, which leaves four steps of 90 degrees and 4 * 3 = 12 indices.
    ASSERT_EQ(circle->Vertices().size(), 6u);
    EXPECT_EQ(circle->Indices().size(), 12u);
    EXPECT_EQ(circle->maxVertices, 16);
    EXPECT_EQ(circle->Vertices()[0], Vec3(0));
    const Vec3 rim[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
    for (int i = 0; i < 5; ++i) EXPECT_THAT(circle->Vertices()[i + 1], IsNear(rim[i]));

    const Ref<Shape> ring = Build([](Shape& s) { s.GenerateRing(1, 2, 4); });
    const std::vector<Vec3>& corners = ring->Vertices();
    ASSERT_EQ(corners.size(), 16u);
    // Four quads of 120 degrees each cover one third twice: the band from 240 to 360 lies exactly
    // on that from -120 to 0. In each quad, corner 0 is the inner edge at the start of the band
    // and corner 2 the outer edge at its end.
    const float bands[] = {-120, 0, 120, 240, 360};
    for (int quad = 0; quad < 4; ++quad) {
        EXPECT_THAT(corners[quad * 4], IsNear(Vec3(Helper::AngleVec(bands[quad], 1), 0)));
        EXPECT_THAT(corners[quad * 4 + 2], IsNear(Vec3(Helper::AngleVec(bands[quad + 1], 2), 0)));
    }
    for (int corner = 0; corner < 4; ++corner) EXPECT_THAT(corners[corner], IsNear(corners[12 + corner]));
}

TEST_F(ProceduralMesh, AShapeLargerThanItsRoomStillFits) {
    const Ref<Shape> ring = Build([](Shape& s) {
        // Room for 3 is far too little: 40 segments take 40 * 4 = 160 vertices and 40 * 6 = 240
        // indices.
        s.maxVertices = 3;
        s.GenerateRingSector(1, 2, 0, 90, 40);
    });
    // The builder asked for room for the next time, and this time the buffers grew to take the whole shape.
    EXPECT_EQ(ring->maxVertices, 161);
    EXPECT_EQ(ring->Vertices().size(), 160u);
    EXPECT_EQ(ring->Indices().size(), 240u);
    EXPECT_EQ(ring->GetComponent<MeshFilter>()->SharedMesh()->Vertices().size(), 160u);
}

TEST_F(ProceduralMesh, AProgressRingRebuildsOnlyWhenItsValueMoves) {
    LoadScene(R"(
        - name: Ring
          MeshFilter: {}
          MeshRenderer: {}
          ProgressBarMesh: {R0: 1, R1: 2, value: 0.25}
    )");
    Step();
    const Ref<ProgressBarMesh> ring = Get<ProgressBarMesh>("Ring");
    // 256 vertices are 64 quads, and 64 * 6 gives the 384 indices. The sector ends at 0 degrees
    // and starts at -360 times the value, here -90.
    ASSERT_EQ(ring->Vertices().size(), 256u);
    EXPECT_EQ(ring->Indices().size(), 384u);
    EXPECT_EQ(ring->UVs().size(), 256u);
    EXPECT_NEAR(AngleOf(ring->Vertices()[0]), -90, 1e-3f);
    EXPECT_NEAR(AngleOf(ring->Vertices().back()), 0, 1e-3f);
    EXPECT_THAT(ring->UVs()[0], IsNear2({0.5f, 0.5f}));
    EXPECT_THAT(ring->UVs().back() - Vec2(0.5f), IsNear2({0, 0}));
    // Vertex 254 is corner 2 of the last quad, on the outer edge at 0 degrees. The texture is
    // spread from its middle at the inner edge to its border at the outer one.
    EXPECT_THAT(ring->UVs()[254], IsNear2({1, 0.5f}));

    // A rebuild would put the start at -91.44 degrees. It stays at -90 because a change of 0.004
    // is too small to trigger one.
    ring->value.SetValue(0.254f);
    Step();
    EXPECT_NEAR(AngleOf(ring->Vertices()[0]), -90, 1e-3f);
    ring->value.SetValue(0.5f);
    Step();
    // Half a turn may come out of atan2 as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::fabs(AngleOf(ring->Vertices()[0])), 180, 1e-3f);
}

TEST_F(ProceduralMesh, TheProgressRingIsDrawnAsFarAsItsValue) {
    LoadScene(R"(
        - name: Ring
          MeshFilter: {}
          MeshRenderer: {materials: [{shader: Unlit, colors: {_Color: ffd23c}}]}
          ProgressBarMesh: {R0: 1, R1: 2, value: 0.75}
    )");
    const Ref<Camera> camera = AddCamera({0, 0, 6}, {0, 0, 0});
    Step();
    Draw();
    // Saves the picture for looking at when the variable is set; the checks below do not depend on
    // it.
    if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"))
        SavePng(std::string(directory) + "/progress-ring.png", size, picture);
    // The sector runs from -270 to 0 degrees: everything but the quarter from 0 to 90.
    EXPECT_GT(Brightness(AtWorld(*camera, Vec3(Helper::AngleVec(-45, 1.5f), 0))), 0.5f);
    EXPECT_GT(Brightness(AtWorld(*camera, Vec3(Helper::AngleVec(180, 1.5f), 0))), 0.5f);
    // All three points on the ring use radius 1.5, midway between the edges at 1 and 2, so that a
    // blurred border cannot decide the result. 45 degrees is the same as -315, outside the sector.
    EXPECT_LT(Brightness(AtWorld(*camera, Vec3(Helper::AngleVec(45, 1.5f), 0))), 0.4f);
    EXPECT_LT(Brightness(AtWorld(*camera, Vec3(0))), 0.4f) << "the ring is hollow";
}

} // namespace
} // namespace topfloor
