/*
 * Turns a camera's settings into matrices and carries points between world, viewport and screen.
 * The shape of the view rests on PixelRect, from which Aspect and then HalfExtent follow; nothing
 * is cached, so a new target or rectangle counts from the next call. The world and screen
 * conversions go by way of the viewport. OnEnable and OnDisable keep the list in Graphics that
 * Main and AllCameras read.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"

namespace topfloor {

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("nearClipPlane", &Camera::nearClipPlane);
    fields.Add("farClipPlane", &Camera::farClipPlane);
    fields.Add("rect", &Camera::rect);
    fields.Add("clearFlags", &Camera::clearFlags);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("depth", &Camera::depth);
    fields.Add("targetTexture", &Camera::targetTexture);
}

// Both searches run in drawing order, so of several cameras with the name the one of lowest depth
// wins. Null when neither search finds one.
Ref<Camera> Camera::Main() {
    const std::vector<Camera*> cameras = AllCameras();
    for (Camera* camera : cameras) {
        if (camera->Name() == "MainCamera") return camera;
    }
    for (Camera* camera : cameras) {
        if (!camera->targetTexture.IsSet()) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = Use<Graphics>().cameras;
    // Sorts a copy. The sort is not a stable one, so equal depths need the second key.
    std::ranges::sort(cameras, [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->enabledOrder < b->enabledOrder;
    });
    return cameras;
}

void Camera::OnEnable() {
    Graphics& graphics = Use<Graphics>();
    // The count only rises, so a camera switched off and on again moves behind the others of its
    // depth.
    enabledOrder = ++graphics.enablings;
    graphics.cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<Graphics>().cameras, this);
}

Rect Camera::PixelRect() const {
    const Vec2 size = targetTexture.IsSet() ? Vec2(targetTexture->Size()) : Screen::Size();
    // Both corners are clamped before the size is taken, so a rectangle that hangs over the edge
    // is cut, not shifted: from 0.5 with a width of 1, on a target 540 wide, it covers 270 to 540.
    const Vec2 low = glm::clamp(rect.min, Vec2(0), Vec2(1)) * size;
    const Vec2 high = glm::clamp(rect.Max(), Vec2(0), Vec2(1)) * size;
    return {low, glm::max(high - low, Vec2(0))};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.size.y > 0 ? pixels.size.x / pixels.size.y : 1;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The scale is fixed at 1, so that a scaled object does not stretch its view.
    return glm::inverse(Compose(transform.Position(), transform.Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const Vec2 half = HalfExtent();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

Vec2 Camera::HalfExtent() const {
    // At 60 degrees this is tan 30, about 0.577; an aspect of 0.5625 then gives a half width of
    // about 0.325.
    const float half = orthographic ? orthographicSize : std::tan(Radians(fieldOfView) / 2);
    return {half * Aspect(), half};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = ViewMatrix() * Vec4(point, 1);
    const Vec2 half = HalfExtent();
    // A point on the camera's own plane has no place in a perspective view; it goes to the middle.
    const float spread = orthographic ? 1 : (std::abs(local.z) > tinyLength ? local.z : tinyLength);
    // Behind a perspective camera z is negative and mirrors the fraction; the sign of the returned
    // z tells such points apart.
    const Vec2 fraction = Vec2(local.x, local.y) / (half * spread);
    return {fraction * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec2 fraction = Vec2(point) * 2.f - 1.f;
    // The perspective view widens with distance, so at z = 0 every point falls on the camera's own
    // position.
    const Vec2 half = HalfExtent() * (orthographic ? 1 : point.z);
    const Vec3 local{fraction * half, point.z};
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    // At least one pixel, so that an empty rectangle causes no division by zero.
    const Vec2 size = glm::max(pixels.size, Vec2(1));
    return {(Vec2(point) - pixels.min) / size, point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.min + Vec2(point) * pixels.size, point.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 start = ViewportToWorldPoint({point, nearClipPlane});
    // One unit deeper, so away from the middle of a perspective view the difference is longer than
    // 1.
    const Vec3 end = ViewportToWorldPoint({point, nearClipPlane + 1});
    return {start, end - start};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(Vec2(ScreenToViewportPoint({point, 0})));
}

void Camera::Render() {
    Use<Graphics>().Render(*this);
}

} // namespace topfloor
