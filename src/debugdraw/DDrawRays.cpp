/*
 * Casts rays through the physics engine and draws each cast as lines, so the result a caller gets
 * and the picture come from the same query. The overloads that take two ends turn them into a unit
 * direction and a length and pass these to the overload that takes a direction. That one asks
 * physics, gives the hit distance to TraceRay and marks the hit points if the trace asks for it.
 * The 2D versions take the same path, with their points set at z = 0 for drawing.
 */
#include "debugdraw/DDraw.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "framework/FrameworkExtensions.h"

namespace topfloor {

namespace {

LayerMask Mask(std::int32_t layerMask) {
    // The cast keeps the bit pattern, so a mask of -1 becomes 0xFFFFFFFF, with every layer bit
    // set.
    return {static_cast<std::uint32_t>(layerMask)};
}

Vec3 InPlane(Vec2 point) {
    return {point, 0};
}

/// A ray given by its two ends: its unit direction and length. The direction is zero when the ends meet.
struct Span {
    explicit Span(Vec3 delta) : length(Length(delta)) {
        // The test keeps a zero length out of the division. A delta of (3, 0, 4) gives length 5
        // and direction (0.6, 0, 0.8).
        if (length > 0) direction = delta / length;
    }

    Vec3 direction{};
    float length;
};

} // namespace

// A miss colour set in the look wins, then one derived from its hit colour, then the shared
// default.
Color DDraw::MissColor(const RayLook& look) {
    if (look.miss) return *look.miss;
    return look.hit ? FrameworkExtensions::Reverse(*look.hit) : defaultColorRaycastMiss;
}

// Follows the same order as MissColor, but only the derived colour is faded to an alpha of 0.05;
// an explicit miss colour is used as given.
Color DDraw::AfterHitColor(const RayLook& look) {
    if (look.miss) return *look.miss;
    return look.hit ? FrameworkExtensions::SetAlpha(FrameworkExtensions::Reverse(*look.hit), 0.05f)
                    : defaultColorRaycastAfterHit;
}

// Both distances are multiples of `direction`, so it must have unit length for the colour change
// to fall on the hit point. From the origin along (1, 0, 0), with maxDistance 10 and a hit at 4,
// it draws 0 to 4 in the hit colour and 4 to 10 in the after-hit colour. Without a hit, a single
// line in the miss colour covers the whole reach.
void DDraw::TraceRay(Vec3 origin, Vec3 direction, float maxDistance, std::optional<float> hitDistance,
                     const Trace& trace) {
    const Vec3 far = origin + direction * maxDistance;
    if (!hitDistance) {
        DrawLine(origin, far, trace.miss, trace.existTime);
        return;
    }
    const Vec3 hit = origin + direction * *hitDistance;
    DrawLine(origin, hit, trace.hit, trace.existTime);
    DrawLine(hit, far, trace.afterHit, trace.existTime);
}

// 3D

bool DDraw::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::int32_t layerMask) {
    // Only needed to satisfy the overload below; the details are dropped and the caller gets the
    // yes or no.
    RaycastHit hitInfo;
    return Raycast(origin, direction, hitInfo, maxDistance, layerMask);
}

bool DDraw::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hitInfo, float maxDistance, std::int32_t layerMask,
                    const Trace& trace) {
    const bool hit = Physics::Raycast(origin, direction, hitInfo, maxDistance, Mask(layerMask));
    // The distance is read only after a hit, and an empty optional tells TraceRay that there was
    // none.
    TraceRay(origin, direction, maxDistance, hit ? std::optional(hitInfo.distance) : std::nullopt, trace);
    if (hit && trace.markHits) DrawPoint(hitInfo.point, trace.point, trace.existTime);
    return hit;
}

bool DDraw::Raycast(Vec3 origin, Vec3 end, RaycastHit& hitInfo, std::int32_t layerMask, const Trace& trace) {
    const Span span(end - origin);
    if (span.length == 0) {
        // A ray that goes nowhere meets nothing.
        TraceRay(origin, {}, 0, std::nullopt, trace);
        // `hitInfo` is left as the caller passed it, so it says nothing about this cast.
        return false;
    }
    // The float length in fourth place selects the overload that takes a direction; this one has
    // the integer mask there.
    return Raycast(origin, span.direction, hitInfo, span.length, layerMask, trace);
}

std::vector<RaycastHit> DDraw::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::int32_t layerMask,
                                          const Trace& trace) {
    std::vector<RaycastHit> hits = Physics::RaycastAll(origin, direction, maxDistance, Mask(layerMask));
    // The line changes colour at the first entry of the list, in the order physics returned it;
    // further hits show only as points. The empty test must come first, as front() on an empty
    // vector is undefined.
    TraceRay(origin, direction, maxDistance, hits.empty() ? std::nullopt : std::optional(hits.front().distance), trace);
    if (trace.markHits) {
        for (const RaycastHit& hit : hits) DrawPoint(hit.point, trace.point, trace.existTime);
    }
    return hits;
}

std::vector<RaycastHit> DDraw::RaycastAll(Vec3 origin, Vec3 end, std::int32_t layerMask, const Trace& trace) {
    const Span span(end - origin);
    if (span.length == 0) {
        // Ends that meet still go through TraceRay, as a line of no length, and physics is not
        // asked.
        TraceRay(origin, {}, 0, std::nullopt, trace);
        return {};
    }
    return RaycastAll(origin, span.direction, span.length, layerMask, trace);
}

// 2D

RaycastHit2D DDraw::Raycast2D(Vec2 origin, Vec2 direction, float maxDistance, std::int32_t layerMask,
                              const Trace& trace) {
    RaycastHit2D hit = Physics2D::Raycast(origin, direction, maxDistance, Mask(layerMask));
    // The 2D hit itself is tested as the yes or no, where the 3D query returns a separate bool.
    TraceRay(InPlane(origin), InPlane(direction), maxDistance, hit ? std::optional(hit.distance) : std::nullopt, trace);
    if (hit && trace.markHits) DrawPoint(InPlane(hit.point), trace.point, trace.existTime);
    return hit;
}

RaycastHit2D DDraw::Raycast2D(Vec3 origin, Vec3 end, std::int32_t layerMask, const Trace& trace) {
    const Span span(end - origin);
    if (span.length == 0) {
        // Converting to Vec2 drops the z of the origin, so the trace lies at z = 0 like the other
        // 2D traces.
        TraceRay(InPlane(Vec2(origin)), {}, 0, std::nullopt, trace);
        return {};
    }
    return Raycast2D(Vec2(origin), Vec2(span.direction), span.length, layerMask, trace);
}

std::vector<RaycastHit2D> DDraw::RaycastAll2D(Vec2 origin, Vec2 direction, float maxDistance, std::int32_t layerMask,
                                              const Trace& trace) {
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll(origin, direction, maxDistance, Mask(layerMask));
    // As in RaycastAll, the first entry splits the line and an empty list draws it as a miss.
    TraceRay(InPlane(origin), InPlane(direction), maxDistance,
             hits.empty() ? std::nullopt : std::optional(hits.front().distance), trace);
    if (trace.markHits) {
        for (const RaycastHit2D& hit : hits) DrawPoint(InPlane(hit.point), trace.point, trace.existTime);
    }
    return hits;
}

std::vector<RaycastHit2D> DDraw::RaycastAll2D(Vec3 origin, Vec3 end, std::int32_t layerMask, const Trace& trace) {
    const Span span(end - origin);
    if (span.length == 0) {
        TraceRay(InPlane(Vec2(origin)), {}, 0, std::nullopt, trace);
        return {};
    }
    return RaycastAll2D(Vec2(origin), Vec2(span.direction), span.length, layerMask, trace);
}

} // namespace topfloor
