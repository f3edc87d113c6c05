/*
 * Checks the camera's mappings between screen, viewport and world points, its rays and the choice
 * of the main camera. The fixture gives the camera a 400 by 800 screen and both moves and turns
 * it, so a mapping that left out position or rotation would fail. The z of a screen or viewport
 * point is its depth along the view.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        Screen::SetSize(400, 800);
        camera = SceneObject::Create("MainCamera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({1, 2, 3});
        camera->GetTransform().SetEulerAngles({30, 20, 0});
    }

    Ref<Camera> camera;
};

TEST_F(CameraTest, ScreenAndWorldMappingsAreInverse) {
    struct Case {
        bool orthographic;
        Rect viewport;
        Vec3 screen;
    };
    // The last viewport covers x 200 to 400 and y 200 to 600 of the screen, so (300, 300) lies
    // inside it, a quarter of the way up.
    const Case cases[] = {
        {false, {{0, 0}, {1, 1}}, {200, 400, 5}},
        {false, {{0, 0}, {1, 1}}, {10, 790, 0.5f}},
        {true, {{0, 0}, {1, 1}}, {390, 20, 12}},
        {false, {{0.5f, 0.25f}, {0.5f, 0.5f}}, {300, 300, 3}},
    };
    for (const Case& c : cases) {
        camera->SetOrthographic(c.orthographic);
        camera->SetViewportRect(c.viewport);
        const Vec3 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_THAT(camera->WorldToScreenPoint(world), IsNear(c.screen, 1e-2f));
        const Vec3 viewport = camera->ScreenToViewportPoint(c.screen);
        EXPECT_THAT(camera->ViewportToWorldPoint(viewport), IsNear(world, 1e-3f));
    }
}

TEST_F(CameraTest, DepthIsTheDistanceAlongTheView) {
    const Vec3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, 4});
    EXPECT_THAT(centre, IsNear(camera->GetTransform().Position() + camera->GetTransform().Forward() * 4.f));
    // The top edge of a 60 degree view at depth d lies d tan 30 above the centre.
    const Vec3 top = camera->ViewportToWorldPoint({0.5f, 1, 4});
    EXPECT_NEAR(Distance(top, centre), 4 * std::tan(Radians(30)), 1e-4);
    EXPECT_NEAR(camera->WorldToViewportPoint(top).z, 4, 1e-4);
}

TEST_F(CameraTest, RayThroughAScreenPointPassesThroughItsWorldPoints) {
    const Vec2 point{120, 640};
    const Ray ray = camera->ScreenPointToRay(point);
    const Vec3 far = camera->ScreenToWorldPoint({point, 20});
    // Distance can serve as the ray's parameter because the direction has unit length, as checked
    // below.
    const Vec3 along = ray.origin + ray.direction * Distance(ray.origin, far);
    EXPECT_THAT(along, IsNear(far, 1e-3f));
    EXPECT_NEAR(Length(ray.direction), 1, 1e-5);
    // The ray begins on the near plane, not at the camera's own position.
    EXPECT_NEAR(Dot(ray.origin - camera->GetTransform().Position(), camera->GetTransform().Forward()),
                camera->NearClipPlane(), 1e-4);
}

TEST_F(CameraTest, MainCameraIsTheOneSoNamedElseTheFirstOnScreen) {
    const Ref<Camera> other = SceneObject::Create("Other")->AddComponent<Camera>();
    // The lower depth puts this camera ahead of the other, so the name has to outweigh the order
    // in the first check.
    other->SetDepth(-5);
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), other);
    EXPECT_THAT(Camera::AllCameras(), testing::ElementsAre(other.Get()));
}

} // namespace
} // namespace topfloor
