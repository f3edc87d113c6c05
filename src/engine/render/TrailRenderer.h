#pragma once

#include <deque>

#include "engine/math/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace topfloor {

/// A ribbon left behind a moving object, turned towards the main camera. Each point fades along the colour gradient
/// and narrows from the start width to the end width over `time` seconds, then goes.
class TrailRenderer : public Renderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    /// From the newest point, at 0, to the oldest, at 1.
    const Gradient& ColorGradient() const { return colorGradient; }
    void SetColorGradient(Gradient gradient) { colorGradient = std::move(gradient); }
    float StartWidth() const { return startWidth; }
    float EndWidth() const { return endWidth; }
    void SetWidths(float start, float end);
    /// While false, no new points are left, and the old ones go in their time.
    bool IsEmitting() const { return emitting; }
    void SetEmitting(bool on) { emitting = on; }
    /// Drops every point, as when the object jumps.
    void Clear() { points.clear(); }
    int PositionCount() const { return static_cast<int>(points.size()); }

    Bounds WorldBounds() const override;
    void Collect(std::vector<DrawItem>& items) const override;

private:
    struct Point {
        Vec3 position;
        double born;
    };

    void OnEnable() override;
    void Advance() override;

    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    Gradient colorGradient;
    std::deque<Point> points;
    mutable Ref<Mesh> mesh;
};

} // namespace topfloor
