/*
 * Hides the agent's body behind a piece of furniture and brings it back, telling the two states
 * apart by which of two renderers is enabled.
 */
#include "combat/perks/HidingModel.h"
#include "combat/player/AgentFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace topfloor {
namespace {

using HidingModelTest = AgentFixture;

TEST_F(HidingModelTest, HidingSwapsTheBodyForOneOfTheStandInsAndUnhidingBringsItBack) {
    LoadAgent(R"(, {name: Hider, MeshFilter: {}, MeshRenderer: {enabled: false},
                    HidingModel: {meshInfos: [{mesh: rooms/plant}, {mesh: rooms/chair}], meshRenderer: Hider,
                                  meshFilter: Hider, currentSMR: Agent/Body, characterSkinnedMeshRenderer: Agent/Body}})");
    const Ref<HidingModel> hider = Get<HidingModel>("Hider");
    const Ref<SkinnedMeshRenderer> body = hider->currentSMR;
    ASSERT_TRUE(body);
    const Ref<Mesh> plant = LoadAsset<Mesh>("rooms/plant");
    const Ref<Mesh> chair = LoadAsset<Mesh>("rooms/chair");

    hider->Hide();
    Play(0.6f);
    EXPECT_TRUE(hider->Hidden());
    EXPECT_TRUE(hider->meshRenderer->IsEnabled());
    EXPECT_FALSE(body->IsEnabled());
    const Ref<Mesh> shown = hider->meshFilter->SharedMesh();
    // Either mesh will do, since the test does not depend on which entry is picked.
    EXPECT_TRUE(shown == plant || shown == chair);
    EXPECT_NEAR(hider->GetTransform().LocalScale().x, 1, 0.01f) << "the pop has settled";

    hider->Unhide();
    // No frame runs after Unhide, so the swap back has to be complete when the call returns.
    EXPECT_FALSE(hider->Hidden());
    EXPECT_FALSE(hider->meshRenderer->IsEnabled());
    EXPECT_TRUE(body->IsEnabled());
}

} // namespace
} // namespace topfloor
