/*
 * Drags a trail across the view of a camera above it, then checks its colour, fading and width,
 * and that it disappears once it stops emitting.
 */
#include "RenderFixture.h"
#include "engine/render/TrailRenderer.h"

namespace topfloor {
namespace {

using TrailRendererTest = RenderTest;

TEST_F(TrailRendererTest, LeavesAFadingRibbonThatGoesInItsTime) {
    const Ref<Camera> camera = AddCamera({0, 6, 0}, {0, 0, 0});
    camera->SetBackgroundColor(colors::black);
    Ref<SceneObject> runner = SceneObject::Create("Runner");
    runner->GetTransform().SetPosition({-2, 0, 0});
    const Ref<TrailRenderer> trail = runner->AddComponent<TrailRenderer>([](TrailRenderer& trail) {
        trail.SetTime(0.5f);
        trail.SetWidths(0.4f, 0.4f);
        trail.SetColorGradient({{{0, colors::red}, {1, colors::red.WithAlpha(0)}}});
        trail.SetSharedMaterial(CreateAsset<Material>("Transparent"));
    });
    // Two metres in a quarter of a second.
    for (int frame = 0; frame < 15; ++frame) {
        // Fifteen moves of 4/30 add up to 2, so the runner ends at x = 0 with the ribbon behind
        // it.
        runner->GetTransform().Move({4.f / 30, 0, 0});
        Draw();
    }
    const Color behind = AtWorld(*camera, {-0.5f, 0, 0});
    EXPECT_GT(behind.r, 0.3f);
    EXPECT_LT(behind.g, 0.05f);
    EXPECT_LT(AtWorld(*camera, {-1.9f, 0, 0}).r, behind.r) << "older points have faded further";
    // Half the width is 0.2, so z = 0.6 is well outside.
    EXPECT_EQ(Brightness(AtWorld(*camera, {-0.5f, 0, 0.6f})), 0) << "no wider than its width";

    trail->SetEmitting(false);
    // Longer than the trail's time of 0.5, so even the newest point has expired.
    Play(0.6f);
    Draw();
    EXPECT_EQ(trail->PositionCount(), 0);
    EXPECT_EQ(Brightness(AtWorld(*camera, {-0.5f, 0, 0})), 0);
}

} // namespace
} // namespace topfloor
