/*
 * Turns the recent path of a moving object into a ribbon mesh. Advance drops the points that have
 * outlived the trail and records where the object is now; Collect rebuilds the whole mesh from the
 * points, since their ages and the eye change from frame to frame. The points lie in a deque from
 * oldest to newest, and both steps rely on that order.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace topfloor {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("time", &TrailRenderer::time);
    fields.Add("startWidth", &TrailRenderer::startWidth);
    fields.Add("endWidth", &TrailRenderer::endWidth);
    fields.Add("minVertexDistance", &TrailRenderer::minVertexDistance);
    fields.Add("emitting", &TrailRenderer::emitting);
    fields.Add("colorGradient", &TrailRenderer::colorGradient);
}

void TrailRenderer::SetWidths(float start, float end) {
    startWidth = start;
    endWidth = end;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Otherwise a ribbon would join the place where it was disabled to the place where it is
    // enabled again.
    points.clear();
}

void TrailRenderer::Advance() {
    // Births rise from front to back, so the loop can stop at the first point that is young
    // enough. It comes before the test of emitting, so that a trail that has stopped still runs
    // out.
    const double now = topfloor::Time::Precise();
    while (!points.empty() && now - points.front().born >= time) points.pop_front();
    if (!emitting) return;
    const Vec3 here = GetTransform().Position();
    // The newest point rides with the object; it stays behind once the object has gone far enough from the one before.
    if (points.size() >= 2 &&
        Distance(points[points.size() - 2].position, points.back().position) < minVertexDistance) {
        // With a distance of 0.1 and the last two points 0.04 apart, the newest moves here. Once
        // they are 0.12 apart, it stays and a new one is added.
        points.back() = {here, now};
    } else {
        points.push_back({here, now});
    }
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Point& point : points) bounds.Encapsulate(point.position);
    if (bounds.IsEmpty()) return bounds;
    // The corners lie half a width to either side of a point.
    const float reach = std::max(startWidth, endWidth) * 0.5f;
    bounds.min -= Vec3(reach);
    bounds.max += Vec3(reach);
    return bounds;
}

void TrailRenderer::Collect(std::vector<DrawItem>& items) const {
    // One point makes no ribbon, and the age below is divided by time.
    if (points.size() < 2 || time <= 0) return;
    const Ref<Camera> camera = Camera::Main();
    // Without a camera, an eye above the newest point makes a level trail lie flat.
    const Vec3 eye = camera ? camera->GetTransform().Position() : points.back().position + axis::up * 10.f;
    const double now = topfloor::Time::Precise();

    std::vector<Vec3> corners;
    std::vector<Color> shades;
    std::vector<int> triangles;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 at = points[i].position;
        // The direction runs from the point before to the point after; at either end the point
        // itself stands in for the missing neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        Vec3 side = Normalized(Cross(along, eye - at));
        // There is no sideways direction when the neighbours coincide or the trail points straight
        // at the eye.
        if (side == Vec3{}) side = axis::right;
        // With a time of 0.5, a point 0.25 seconds old has age 0.5; widths from 0.2 to 0 then give
        // 0.1.
        const float age = Clamp01(static_cast<float>((now - points[i].born) / time));
        const float width = Lerp(startWidth, endWidth, age);
        corners.push_back(at - side * (width * 0.5f));
        corners.push_back(at + side * (width * 0.5f));
        const Color shade = colorGradient.Evaluate(age);
        shades.insert(shades.end(), {shade, shade});
        if (i > 0) {
            // Point i has corners 2i and 2i + 1. For i = 2, a is 2, and the triangles are 2, 3, 5
            // and 2, 5, 4.
            const int a = static_cast<int>(i * 2) - 2;
            triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    if (!mesh.IsSet()) mesh = CreateAsset<Mesh>();
    mesh->Clear();
    mesh->SetVertices(std::move(corners));
    mesh->SetColors(std::move(shades));
    mesh->SetTriangles(std::move(triangles));
    // The corners are already in world space, hence the identity matrix.
    CollectMesh(*mesh, Mat4(1), nullptr, items);
}

} // namespace topfloor
