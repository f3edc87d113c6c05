/*
 * Covers measuring an object's bounds, placing a camera to fit them, drawing an object alone into
 * a texture, and the colour and fading of lamps. The camera and picture tests build real boxes
 * with the render fixture and compare positions or count pixels. The lamp tests need no drawing:
 * they set or start a flash, advance it by hand and read the colour and power back.
 */
#include "engine/render/RenderFixture.h"
#include "framework/Lamp.h"
#include "framework/RenderingUtils.h"

namespace topfloor {
namespace {

using RenderingUtilsTest = RenderTest;

TEST_F(RenderingUtilsTest, BoundsTakeOnlyEnabledRenderersOfActiveObjects) {
    const Ref<MeshRenderer> box = AddBox({0, 0, 0}, Vec3(2), colors::white);
    const Ref<MeshRenderer> far = AddBox({10, 0, 0}, Vec3(2), colors::white);
    const Ref<MeshRenderer> hidden = AddBox({-10, 0, 0}, Vec3(2), colors::white);
    // The boxes keep their world positions when they become children, which the bounds below rely
    // on: far still reaches x = 11.
    far->GetTransform().SetParent(&box->GetTransform());
    hidden->GetTransform().SetParent(&box->GetTransform());
    hidden->GetObject().SetActive(false);
    const Bounds both = RenderingUtils::GetBounds(&box->GetObject());
    // The hidden box spans -11 to -9 and would have pulled this corner out to -11.
    EXPECT_THAT(both.min, IsNear({-1, -1, -1}));
    EXPECT_THAT(both.max, IsNear({11, 1, 1}));

    box->SetEnabled(false);
    far->SetEnabled(false);
    // With nothing left to measure, the bounds are of zero size at the origin instead of inverted
    // or infinite, so the camera below is moved there with a size of 0.
    const Bounds none = RenderingUtils::GetBounds(&box->GetObject());
    EXPECT_THAT(none.Center(), IsNear({0, 0, 0}));
    EXPECT_THAT(none.Size(), IsNear({0, 0, 0}));

    const Ref<Camera> camera = AddCamera({5, 5, 5}, {6, 5, 5}, "Fitted");
    camera->SetOrthographic(true);
    RenderingUtils::PlaceCameraToFitObject(*camera, &box->GetObject(), 2);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear({0, 0, 0}));
    EXPECT_EQ(camera->OrthographicSize(), 0);
}

TEST_F(RenderingUtilsTest, FittingStandsBackAlongTheCamerasForward) {
    const Ref<MeshRenderer> box = AddBox({0, 0, 4}, Vec3(2), colors::white);
    const Ref<Camera> camera = AddCamera({0, 0, -20}, {0, 0, 4}, "Fitted");
    camera->SetFieldOfView(90);
    // The turn of the camera is kept and its distance worked out from the bounds: 3 back from the
    // centre at z = 4 gives z = 1.
    RenderingUtils::PlaceCameraToFitObject(*camera, &box->GetObject(), 2);
    // 2 x 2 / (2 tan 45) + 2 / 2.
    EXPECT_THAT(camera->GetTransform().Position(), IsNear({0, 0, 1}));

    camera->SetOrthographic(true);
    // Bounds passed in replace the object's own, so the camera lines up with (1, 1) rather than
    // with the box at (0, 0).
    RenderingUtils::PlaceCameraToFitObject(*camera, &box->GetObject(), Bounds::Around({1, 1, 1}, {1, 3, 2}), 2);
    EXPECT_EQ(camera->OrthographicSize(), 3);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear({1, 1, -5}));
}

TEST_F(RenderingUtilsTest, AnObjectIsDrawnAloneAndGetsItsLayersBack) {
    const Ref<MeshRenderer> box = AddBox({0, 0, 0}, Vec3(2), colors::red, "Unlit");
    const Ref<MeshRenderer> child = AddBox({0, 3, 0}, Vec3(1), colors::red, "Unlit");
    child->GetTransform().SetParent(&box->GetTransform());
    // Parent and child start on different layers, so putting both back on one common layer would
    // be noticed below.
    child->GetObject().SetLayer(Layers::Index("Props"));
    // Something else in the way, which the picture must leave out.
    AddBox({0, 0, -2.5f}, Vec3(1.5f), colors::white, "Unlit");

    const Ref<Texture> picture =
        RenderingUtils::RenderObjectToTexture(&box->GetObject(), {32, 48}, {.cameraAngle = {0, 0, 0}, .fov = 60});
    EXPECT_EQ(picture->Size(), glm::ivec2(32, 48));
    EXPECT_EQ(box->GetObject().Layer(), 0);
    EXPECT_EQ(child->GetObject().Layer(), Layers::Index("Props"));

    const auto& pixels = picture->Pixels();
    ASSERT_EQ(pixels.size(), 32u * 48 * 4);
    int red = 0;
    int white = 0;
    // Four bytes make one pixel. Red needs a high first and a low second byte; a high second byte
    // is enough to tell white, since red has next to none.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        red += pixels[i] > 200 && pixels[i + 1] < 50;
        white += pixels[i + 1] > 200;
    }
    EXPECT_GT(red, 100) << "the box and its child fill much of the picture";
    EXPECT_EQ(white, 0) << "the box in front is on another layer";
    // The helper's camera is gone after one step, so repeated pictures do not pile up cameras in
    // the scene.
    Step();
    EXPECT_FALSE(FindObject("Render Camera"));
}

TEST_F(RenderingUtilsTest, AFlashFadesFromItsHueBackToNeutral) {
    Lamp lamp;
    EXPECT_EQ(lamp.GetColor(), Lamp::neutral);
    lamp.colorHue = 0;
    lamp.activatedPower = 0.5f;
    const Color red = Color::FromHsv(0, 1, 1);
    // The power blends from neutral to the full hue. At 0.5 each channel is the average of the
    // two, and green is half of neutral's because pure red has none.
    const Color half = lamp.GetColor();
    EXPECT_FLOAT_EQ(half.r, (Lamp::neutral.r + red.r) / 2);
    EXPECT_FLOAT_EQ(half.g, Lamp::neutral.g / 2);
    EXPECT_FLOAT_EQ(half.a, (Lamp::neutral.a + 1) / 2);
    // A power this small already counts as out, and the colour is then exactly neutral, without a
    // trace of the hue.
    lamp.activatedPower = 0.001f;
    EXPECT_FALSE(lamp.isShining());
    EXPECT_EQ(lamp.GetColor(), Lamp::neutral);

    lamp.activatedPower = 0;
    lamp.StartFlash();
    EXPECT_TRUE(lamp.isShining());
    lamp.UpdateLights(1);
    EXPECT_FLOAT_EQ(lamp.activatedPower, 0.5f);
    // The fade is linear, 0.5 per unit of time: a second unit reaches 0, where halving would have
    // left 0.25.
    lamp.UpdateLights(1);
    EXPECT_EQ(lamp.activatedPower, 0);
    EXPECT_FALSE(lamp.isShining());
    lamp.StartFlash();
    lamp.EndFlash();
    EXPECT_FALSE(lamp.isShining());
}

TEST_F(RenderingUtilsTest, EachFlashMovesTheHueOnByAFifthToNineTenths) {
    Lamp lamp;
    for (int i = 0; i < 50; ++i) {
        const float before = lamp.colorHue;
        lamp.StartFlash();
        // The hue runs in a circle from 0 to 1, so a smaller value means it has wrapped. From 0.8
        // to 0.1, for example, it moved 0.1 + 1 - 0.8 = 0.3. The small tolerance below allows for
        // rounding.
        const float moved = lamp.colorHue >= before ? lamp.colorHue - before : lamp.colorHue + 1 - before;
        EXPECT_GE(moved, 0.2f - 1e-5f);
        EXPECT_LE(moved, 0.9f + 1e-5f);
        EXPECT_LE(lamp.colorHue, 1);
    }

    const Ref<SingletonLampUpdater> updater = Spawn<SingletonLampUpdater>();
    const auto shared = std::make_shared<Lamp>();
    // The same lamp is handed over twice and takes up one place in the list.
    updater->_AddLamp(shared);
    updater->_AddLamp(shared);
    SingletonLampUpdater::AddLamp(std::make_shared<Lamp>());
    EXPECT_EQ(updater->Lamps().size(), 1u);
}

} // namespace
} // namespace topfloor
