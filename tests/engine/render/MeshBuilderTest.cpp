/*
 * Checks the meshes that shapes and model files turn into: their geometry, their bones, the
 * plainer versions used for drawing and for shadows, and meshes that are built late. Shape tests
 * measure triangles directly, while model tests write a small YAML model and inspect the mesh it
 * yields. The plainer versions belong to the mesh as built, so the tests change a mesh last, after
 * everything that depends on them has been read.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using MeshBuilderTest = EngineTest;

TEST_F(MeshBuilderTest, EveryShapeIsClosedAndFacesOutwards) {
    for (Shape shape :
         {Shape::Box, Shape::RoundedBox, Shape::Cylinder, Shape::Cone, Shape::Sphere, Shape::Capsule, Shape::Wedge}) {
        MeshBuilder builder;
        const Vec3 size{0.6f, 1.4f, 0.8f};
        // The shape is moved and turned so that a face is not judged by its position relative to
        // the origin, and an odd segment count gives round parts no matching opposite sides.
        builder.AddShape(shape, {.position = {1, 2, 3}, .rotation = Euler(0, 30, 0)}, size, {.segments = 9});
        Mesh mesh;
        builder.Build(mesh);
        const std::vector<int>& corners = mesh.Triangles();
        ASSERT_FALSE(corners.empty()) << EnumName(shape);

        // The average of the corners serves as a point inside the shape. That holds because these
        // shapes are convex, so each outward face must look away from it.
        Vec3 middle{};
        for (Vec3 vertex : mesh.Vertices()) middle += vertex;
        middle /= static_cast<float>(mesh.Vertices().size());
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 a = mesh.Vertices()[corners[i]], b = mesh.Vertices()[corners[i + 1]],
                       c = mesh.Vertices()[corners[i + 2]];
            // Clockwise from the front: the cross product points out of the shape, as does the stored normal.
            const Vec3 face = Cross(b - a, c - a);
            EXPECT_GT(Dot(face, (a + b + c) / 3.f - middle), 0) << EnumName(shape) << " triangle " << i / 3;
            EXPECT_GT(Dot(mesh.Normals()[corners[i]], face), 0) << EnumName(shape);
            // The cross product of two edges is twice the triangle's area.
            area += Length(face) / 2;
        }
        // A closed surface: the signed areas projected on any axis cancel out.
        Vec3 projected{};
        // In a closed surface each edge is walked once in either direction, so the cross products
        // sum to zero. A missing triangle would leave its own vector over. The limit scales with
        // the area to allow for rounding.
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 a = mesh.Vertices()[corners[i]];
            projected += Cross(mesh.Vertices()[corners[i + 1]] - a, mesh.Vertices()[corners[i + 2]] - a);
        }
        EXPECT_LT(Length(projected), area * 1e-4f) << EnumName(shape) << " has a hole";
        // Height is the one extent compared, because the turn about the vertical axis widens the
        // bounds in x and z but leaves y alone.
        EXPECT_LE(mesh.Bounds().Size().y, size.y + 1e-4f) << EnumName(shape) << " stays within its size";
    }
}

TEST_F(MeshBuilderTest, PartsThatNameBonesMakeASkinnedMesh) {
    Write("models/test/arm.yaml", R"(
        parts:
          - {shape: Box, at: [0, 1, 0], size: 0.2, bone: Upper}
          - {shape: Box, at: [0, 0.5, 0], size: 0.2, bone: Lower}
          - {shape: Sphere, at: [0, 0.2, 0], size: 0.1, bone: Upper, color: ff0000}
    )");
    LoadScene("[{name: Arm, MeshFilter: {mesh: test/arm}}]");
    const Ref<Mesh> mesh = Get<MeshFilter>("Arm")->SharedMesh();
    ASSERT_TRUE(mesh);
    // Bones are numbered in the order the parts first name them. The third part names Upper again
    // and adds no entry, so its corners go back to index 0.
    EXPECT_THAT(mesh->BoneNames(), testing::ElementsAre("Upper", "Lower"));
    ASSERT_EQ(mesh->BoneIndices().size(), mesh->Vertices().size());
    EXPECT_EQ(mesh->BoneIndices().front().x, 0);
    // A box has four corners for each of six faces, 24 in all, so index 24 is the first corner of
    // the second box.
    EXPECT_EQ(mesh->BoneIndices()[24].x, 1) << "the second box's corners follow the second bone";
    EXPECT_EQ(mesh->BoneIndices().back().x, 0);
    EXPECT_EQ(mesh->Colors().back(), colors::red);
    EXPECT_EQ(LoadAsset<Model>("test/arm")->GetMesh(), mesh) << "made once, then shared";
}

TEST_F(MeshBuilderTest, AModelOfRoundOrBevelledPartsHasAPlainerMeshWithTheSameBones) {
    Write("models/test/figure.yaml", R"(
        parts:
          - {shape: Capsule, at: [0, 0.5, 0], size: [0.3, 1, 0.3], bone: Body, segments: 16}
          - {shape: RoundedBox, at: [0, 1.2, 0], size: 0.4, bone: Head, bevel: 0.1}
          - {shape: Sphere, at: [0.3, 0.6, 0], size: 0.1, bone: Hand, segments: 6}
    )");
    Write("models/test/crate.yaml", "parts: [{shape: Box, size: 1}, {shape: Wedge, at: [0, 1, 0], size: 1}]");
    LoadScene("[{name: Figure, MeshFilter: {mesh: test/figure}}, {name: Crate, MeshFilter: {mesh: test/crate}}]");
    const Ref<Mesh> full = Get<MeshFilter>("Figure")->SharedMesh();
    ASSERT_TRUE(full);
    const Mesh* plain = full->Plainer();
    ASSERT_NE(plain, nullptr);
    // The plainer mesh must have fewer than half the triangles of the full one.
    EXPECT_LT(plain->TriangleCount() * 2, full->TriangleCount());
    EXPECT_EQ(plain->BoneNames(), full->BoneNames());
    EXPECT_TRUE(plain->FollowsOneBoneEach());
    // The figure keeps its place and size: the round parts' corners lie on the full ones' circles.
    EXPECT_LT(Length(plain->Bounds().min - full->Bounds().min), 0.03f);
    EXPECT_LT(Length(plain->Bounds().max - full->Bounds().max), 0.03f);

    // A box and a wedge have neither bevels nor round sides to reduce, so the pointer is null and
    // callers must allow for that.
    EXPECT_EQ(Get<MeshFilter>("Crate")->SharedMesh()->Plainer(), nullptr) << "nothing to make plainer";

    // The colours fit the mesh and leave its shape alone, yet the change still drops the plainer
    // version, which would otherwise show the old colours.
    full->SetColors(std::vector<Color>(full->Vertices().size(), colors::red));
    EXPECT_EQ(full->Plainer(), nullptr) << "a changed mesh is drawn as it is";
}

// A model casts its shadow with a plainer mesh: rounded boxes as boxes, round parts with fewer sides, and neither the
// parts too small to show nor those within a larger part on the same bone.
TEST_F(MeshBuilderTest, AModelCastsWithAPlainerMeshOnTheSameBones) {
    Write("models/test/figure.yaml", R"(
        parts:
          - {shape: RoundedBox, at: [0, 1, 0], size: [0.4, 0.6, 0.3], bone: Chest, bevel: 0.08}
          - {shape: Box, at: [0, 1, 0.11], size: [0.1, 0.2, 0.02], bone: Chest}
          - {shape: Box, at: [0, 1, 0.11], size: [0.1, 0.2, 0.02], bone: Head}
          - {shape: Capsule, at: [0.3, 0.5, 0], size: [0.12, 0.5, 0.12], bone: Arm, segments: 16}
          - {shape: Sphere, at: [-0.3, 0.5, 0], size: 0.02, bone: Chest}
    )");
    const Ref<Mesh> mesh = LoadAsset<Model>("test/figure")->GetMesh();
    const Mesh& caster = mesh->ShadowCaster();
    ASSERT_NE(&caster, mesh.Get());
    EXPECT_EQ(caster.BoneNames(), mesh->BoneNames());
    EXPECT_LT(caster.TriangleCount() * 4, mesh->TriangleCount());
    // Gathers the caster's corners by the first bone index. Chest is 0, Head 1 and Arm 2, in the
    // order the parts name them.
    const auto cornersOn = [&](int bone) {
        std::vector<Vec3> corners;
        for (std::size_t i = 0; i < caster.Vertices().size(); ++i) {
            if (caster.BoneIndices()[i].x == bone) corners.push_back(caster.Vertices()[i]);
        }
        return corners;
    };
    // The chest is a box of eight shared corners through the middles of its bevels, so that it never shadows its own
    // surface; it holds the badge on its own bone, but not the one on the head's; the speck is left out.
    EXPECT_EQ(cornersOn(0).size(), 8u);
    EXPECT_EQ(cornersOn(1).size(), 8u);
    // Half the width is 0.2, and half the bevel of 0.08 comes off it: 0.2 - 0.04 = 0.16.
    for (Vec3 corner : cornersOn(0)) EXPECT_NEAR(std::abs(corner.x), 0.16f, 1e-5f);
    const std::vector<Vec3> arm = cornersOn(2);
    EXPECT_GT(arm.size(), 8u);
    EXPECT_LT(arm.size(), 40u) << "fewer sides";
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(caster.Bounds().min[axis], mesh->Bounds().min[axis] - 1e-5f) << "within the model's own box";
        EXPECT_LE(caster.Bounds().max[axis], mesh->Bounds().max[axis] + 1e-5f);
    }

    // Even an empty list of colours counts as a change.
    mesh->SetColors({});
    EXPECT_EQ(&mesh->ShadowCaster(), mesh.Get()) << "a changed mesh casts itself";
}

TEST_F(MeshBuilderTest, ADeferredMeshIsMadeOnceWhenFirstReadOrChanged) {
    int made = 0;
    // The counter is captured by reference, so copies of the recipe held by different meshes add
    // to the same count.
    const auto recipe = [&made](Mesh& mesh) {
        ++made;
        MeshBuilder builder;
        builder.AddBox({}, Vec3(1));
        builder.Build(mesh);
    };
    Mesh atOnce;
    recipe(atOnce);
    // The reference mesh ran the recipe directly, and that run must not count among the deferred
    // ones.
    made = 0;

    Mesh read;
    read.Defer(recipe);
    EXPECT_EQ(made, 0);
    // Taken before the first read, so that the test proves building late does not pass for a
    // change of the mesh.
    const std::uint64_t version = read.Version();
    EXPECT_EQ(read.Vertices(), atOnce.Vertices());
    EXPECT_EQ(read.Version(), version) << "made once, at the first read";

    Mesh changed;
    changed.Defer(recipe);
    // The recipe has to run before the count is set; if it ran afterwards, it would build over the
    // change.
    changed.SetSubMeshCount(2);
    EXPECT_EQ(changed.Triangles(0), atOnce.Triangles(0)) << "the change applies to the mesh as made";

    Mesh source;
    source.Defer(recipe);
    Mesh copy;
    // Copying counts as a read of the source, so the copy receives real geometry.
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Bounds().max, atOnce.Bounds().max);

    Mesh cleared;
    cleared.Defer(recipe);
    cleared.Clear();
    EXPECT_EQ(cleared.TriangleCount(), 0);
    // One run each for the mesh that was read, the one that was changed and the one that was
    // copied from.
    EXPECT_EQ(made, 3) << "a cleared mesh never makes its recipe";
}

} // namespace
} // namespace topfloor
