/*
 * Checks that a skinned mesh follows its skeleton, by moving bones and reading the colour drawn
 * where a part should or should not be. The fixture makes an arm of a green upper and a red lower
 * box, a matching pair of bones and a camera facing them. Each test changes a bone or the mesh,
 * then calls Draw, because the pixel checks read the last picture kept and not the live scene.
 */
#include "RenderFixture.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace topfloor {
namespace {

class SkinnedMeshRendererTest : public RenderTest {
protected:
    SkinnedMeshRendererTest() {
        Write("models/test/arm.yaml", R"(
            parts:
              - {shape: Box, at: [0, 1, 0], size: 0.2, bone: Upper, color: 00ff00}
              - {shape: Box, at: [0, 0.5, 0], size: [0.2, 0.3, 0.2], bone: Lower, color: ff0000}
        )");
        // Unlit, so the parts show their own colours without a light in the scene.
        Write("assets/materials/test/plain.yaml", "shader: Unlit");
        // Lower sits at a height of 1 - 0.25 = 0.75, so the red box, centred at 0.5, hangs a
        // quarter of a unit below its bone.
        LoadScene(R"([{name: Figure, children: [
            {name: Skin, SkinnedMeshRenderer: {mesh: test/arm, rootBone: Upper, materials: [materials/test/plain]}},
            {name: Upper, at: [0, 1, 0], children: [{name: Lower, at: [0, -0.25, 0]}]}]}])");
        camera = AddCamera({0, 0.75f, -4}, {0, 0.75f, 0});
        camera->SetBackgroundColor(colors::black);
    }

    // The limits leave a little room for rounding but reject both the green part and the black
    // background.
    bool RedAt(Vec3 point) const {
        const Color pixel = AtWorld(*camera, point);
        return pixel.r > 0.9f && pixel.g < 0.1f;
    }

    Ref<Camera> camera;
};

TEST_F(SkinnedMeshRendererTest, PartsFollowTheBonesTheyAreBoundTo) {
    Draw();
    // The boxes are 0.2 deep, so z = -0.1 is the face towards the camera.
    EXPECT_TRUE(RedAt({0, 0.5f, -0.1f}));

    // The lower part swings up to the side about its bone; the upper part stays.
    Named("Figure").FindChild("Upper/Lower")->GetTransform().SetLocalEulerAngles({0, 0, 90});
    Draw();
    EXPECT_FALSE(RedAt({0, 0.5f, -0.1f}));
    // A quarter turn carries the box from 0.25 below the bone to 0.25 beside it, at the bone's
    // height of 0.75. Either side is accepted.
    EXPECT_TRUE(RedAt({0.25f, 0.75f, -0.1f}) || RedAt({-0.25f, 0.75f, -0.1f}));
    EXPECT_GT(AtWorld(*camera, {0, 1, -0.1f}).g, 0.9f);

    // The whole figure moves with its root.
    Named("Figure").GetTransform().SetPosition({1, 0, 0});
    Draw();
    EXPECT_GT(AtWorld(*camera, {1, 1, -0.1f}).g, 0.9f);
    EXPECT_EQ(Brightness(AtWorld(*camera, {0, 1, -0.1f})), 0);
}

TEST_F(SkinnedMeshRendererTest, AnotherMeshBindsToTheSameBonesByName) {
    Write("models/test/other.yaml", R"(
        parts:
          - {shape: Box, at: [0, 0.5, 0], size: [0.2, 0.3, 0.2], bone: Lower, color: ff0000}
          - {shape: Box, at: [0, 0, 0], size: 0.1, bone: Missing}
    )");
    const Ref<SkinnedMeshRenderer> skin = Named("Figure").FindChild("Skin")->GetComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(LoadAsset<Model>("test/other")->GetMesh());
    ASSERT_EQ(skin->Bones().size(), 2u);
    // The list of bones follows the new mesh's order, so Lower, second in the old mesh, now comes
    // first.
    EXPECT_EQ(skin->Bones()[0]->Name(), "Lower");
    EXPECT_FALSE(skin->Bones()[1]) << "a bone that the skeleton lacks stays empty";
    Named("Figure").FindChild("Upper/Lower")->GetTransform().SetLocalEulerAngles({0, 0, 90});
    Draw();
    EXPECT_FALSE(RedAt({0, 0.5f, -0.1f}));
}

// Rigid parts follow one bone each and take a shorter way through the shader; corners shared between bones still
// blend them.
TEST_F(SkinnedMeshRendererTest, CornersSharedBetweenTwoBonesGoHalfWayWithEach) {
    const Ref<SkinnedMeshRenderer> skin = Named("Figure").FindChild("Skin")->GetComponent<SkinnedMeshRenderer>();
    EXPECT_TRUE(skin->SharedMesh()->FollowsOneBoneEach());
    ASSERT_EQ(skin->Bones().size(), 2u);
    ASSERT_EQ(skin->Bones()[1]->Name(), "Lower");
    Ref<Mesh> shared = CreateAsset<Mesh>();
    // The loaded mesh belongs to the model asset, so the weights are changed on a copy.
    shared->CopyFrom(*skin->SharedMesh());
    const std::size_t corners = shared->Vertices().size();
    // Every corner takes half its movement from bone 0, Upper, and half from bone 1, Lower.
    shared->SetBoneWeights(std::vector<glm::ivec4>(corners, {0, 1, 0, 0}),
                           std::vector<Vec4>(corners, {0.5f, 0.5f, 0, 0}));
    EXPECT_FALSE(shared->FollowsOneBoneEach());
    skin->SetSharedMesh(shared);

    // Lower moves from x = 0 to x = 2 at the same height while Upper stays, so the average puts
    // the red box at x = 1. It is 0.2 wide and reaches neither 0 nor 2.
    Named("Figure").FindChild("Upper/Lower")->GetTransform().SetLocalPosition({2, -0.25f, 0});
    Draw();
    EXPECT_TRUE(RedAt({1, 0.5f, -0.1f})) << "half of the lower bone's step";
    EXPECT_FALSE(RedAt({0, 0.5f, -0.1f}));
    EXPECT_FALSE(RedAt({2, 0.5f, -0.1f}));
}

} // namespace
} // namespace topfloor
