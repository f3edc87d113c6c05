/*
 * Renders a traced ray and a point marker into a hidden window and samples the picture, which
 * covers the way from a DDraw call through the drawn frame to the colour at a world position, and
 * its fading.
 */
#include "debugdraw/DDraw.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderFixture.h"

namespace topfloor {
namespace {

class DDrawPictureTest : public RenderTest {
protected:
    DDrawPictureTest() {
        Restart([](LaunchSettings& settings) { settings.developer = true; });
        Services::Install<Window>(Window::Options{.size = size, .visible = false});
        Register<DDraw>();
        SceneObject::Create("Debug")->AddComponent<DDraw>();
    }
};

TEST_F(DDrawPictureTest, ATracedRayShowsToItsHitAndAShapeForItsLife) {
    // Looks almost straight down: the target lies 0.01 further along z than the eye, so the view
    // direction does not run parallel to the vertical axis.
    const Ref<Camera> camera = AddCamera({0, 8, 2}, {0, 0, 2.01f});
    camera->SetBackgroundColor(colors::black);
    AddBox({0, 0, 4}, Vec3(1), colors::white, "Unlit")->GetObject().AddComponent<BoxCollider>();
    Step();

    const auto trace = [] {
        RaycastHit hit;
        EXPECT_TRUE(DDraw::RaycastP({0, 0, -1}, {0, 0, 1}, hit, 8.f, -1));
    };
    trace();
    DDraw::DrawPoint(Vec3{-2, 0, 2}, 0.05f);
    Draw();
    // The near face of the box stands at z = 3.5, so z = 1 lies on the stretch before the hit,
    // drawn in cyan: high green and blue, hardly any red.
    const Color beforeHit = AtWorld(*camera, {0, 0, 1});
    EXPECT_GT(beforeHit.g, 0.9f);
    EXPECT_GT(beforeHit.b, 0.9f);
    EXPECT_LT(beforeHit.r, 0.1f);
    EXPECT_GT(Brightness(AtWorld(*camera, {-2, 0, 2})), 0.3f) << "the point marker";

    // The ray is drawn for the frame it was traced in; the marker lasts its life.
    Draw();
    EXPECT_LT(Brightness(AtWorld(*camera, {0, 0, 1})), 0.1f);
    EXPECT_GT(Brightness(AtWorld(*camera, {-2, 0, 2})), 0.3f);
    for (int frame = 0; frame < 3; ++frame) Draw();
    EXPECT_LT(Brightness(AtWorld(*camera, {-2, 0, 2})), 0.1f);
}

} // namespace
} // namespace topfloor
