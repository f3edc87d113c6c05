#include <GLES3/gl3.h>

#include "RenderFixture.h"

namespace topfloor {
namespace {

using GraphicsTest = RenderTest;

TEST_F(GraphicsTest, LitBoxIsBrightOnItsSunSideAndDarkerOnTheOther) {
    const Ref<Camera> camera = AddCamera({4, 3, -4}, {0, 0, 0});
    camera->SetBackgroundColor(colors::black);
    AddSun({-1, -0.3f, 0.1f});
    AddBox({0, 0, 0}, Vec3(2), colors::white);
    Draw();

    const Color sunSide = AtWorld(*camera, {1, 0, 0});
    const Color shadeSide = AtWorld(*camera, {0, 0, -1});
    EXPECT_GT(Brightness(sunSide), Brightness(shadeSide) + 0.2f);
    EXPECT_GT(Brightness(shadeSide), 0.25f) << "the ambient light keeps the far side from black";
    EXPECT_EQ(Brightness(At({1, 1})), 0) << "the background is the camera's colour";
}

TEST_F(GraphicsTest, MaterialColourTintsTheSurface) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {0, 0, 0});
    AddSun({0, 0, 1});
    AddBox({0, 0, 0}, Vec3(2), colors::red, "Unlit");
    Draw();
    const Color middle = AtWorld(*camera, {0, 0, -1});
    EXPECT_NEAR(middle.r, 1, 0.02);
    EXPECT_NEAR(middle.g, 0, 0.02);
}

TEST_F(GraphicsTest, OverlayDrawsAfterTheCamerasOverTheWholeScreen) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    AddBox({0, 0, 0}, Vec3(2), colors::white, "Unlit");
    int raised = 0;
    Use<Graphics>().EventOverlay += {unbound, [&] {
                                         ++raised;
                                         // Anything drawn here lands on the screen as it is.
                                         glClearColor(0, 1, 0, 1);
                                         glClear(GL_COLOR_BUFFER_BIT);
                                     }};
    Draw();
    EXPECT_EQ(raised, 1);
    EXPECT_NEAR(At({size.x / 2.f, size.y / 2.f}).g, 1, 0.01);
}

} // namespace
} // namespace topfloor
