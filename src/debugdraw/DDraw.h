#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RaycastHit.h"
#include "framework/SingletonMono.h"

namespace topfloor {

/// Timed debug shapes (points, lines, arrows, directions), redrawn as straight debug lines in the late phase of every
/// frame, and ray queries that draw what they did. Every call is static and goes to the scene's instance; without one
/// the shape is dropped and the query still answers.
///
///     DDraw::DrawPoint(target, red, 1.f);
///     DDraw::DrawLine(hand, muzzleOffset, enemyTransform);
///     if (DDraw::Raycast(eye, forward, hit, 10.f, mask)) Shoot(hit.collider);
///
/// A shape's life is in seconds of scaled game time. Without one it lasts for the time step of the moment of the call
/// times `dtRedux`, which paints it once when it is queued during a frame's update.
class DDraw : public SingletonMono<DDraw> {
public:
    /// One queued shape.
    class DebugObject {
    public:
        enum class DType { Point = 0, Line = 1, Arrow = 2, Direction = 3 };

        struct Segment {
            Vec3 from;
            Vec3 to;
        };
        /// The segments of a shape; a point has the most.
        struct Segments {
            std::array<Segment, 15> items{};
            int count = 0;

            void Add(Vec3 from, Vec3 to) { items[static_cast<std::size_t>(count++)] = {from, to}; }
            const Segment* begin() const { return items.data(); }
            const Segment* end() const { return items.data() + count; }
        };

        /// Ages the shape by `delta` and paints it; false once it is to be dropped, unpainted.
        bool Update(float delta);
        void Create(DType dtype, float existTime);
        /// The segments that the shape paints now, its ends placed where the followed transforms stand.
        Segments Shape() const;

        DType type = DType::Point;
        Color color;
        bool localFrom = false;
        bool localTo = false;
        Ref<Transform> from;
        Ref<Transform> to;
        /// A world position, or one in `from`'s space with `localFrom`.
        Vec3 fromPos{};
        /// The same for the other end. For a direction, the unit direction: in the world, or in `to`'s frame.
        Vec3 toPos{};
        /// Seconds left; below 0 the shape is dropped.
        float timeLeft = -1;

    private:
        void DrawPoint(float t) const;
        void DrawLine(float time) const;
        void DrawArrow(float time) const;
        void DrawDirection(float time) const;
        void Paint(const Segments& segments, float duration) const;

        Vec3 Start() const;
    };

    /// The plotted numbers of one component: a curve for each index.
    struct NumberCurves {
        static void Describe(Fields<NumberCurves>& fields);

        Ref<Component> component;
        std::vector<Curve> curves;
    };

    /// One end of a line or arrow, or a point's centre: a world position, or a transform's origin.
    struct End {
        End(Vec3 point) : offset(point) {}
        End(Transform& transform) : transform(&transform) {}
        End(const Ref<Transform>& transform) : transform(transform) {}
        /// A position in the transform's space.
        End(const Ref<Transform>& transform, Vec3 offset) : transform(transform), offset(offset) {}

        Ref<Transform> transform;
        Vec3 offset{};
    };

    /// A colour, a life, both or neither; what is left out takes the family's default.
    struct Look {
        Look() = default;
        Look(Color color) : color(color) {}
        /// Any number but a truth value.
        template <class F>
        requires(std::is_arithmetic_v<F> && !std::same_as<F, bool>) Look(F existTime)
            : existTime(static_cast<float>(existTime)) {}
        Look(Color color, float existTime) : color(color), existTime(existTime) {}

        std::optional<Color> color;
        std::optional<float> existTime;
    };

    /// What a ray without hit markers is drawn with: nothing, `colorHit`, `existTime`, `colorHit` and `existTime`,
    /// `colorHit` and `colorMiss`, or all three. Given `colorHit` alone, a miss is drawn in its opposite colour.
    struct RayLook {
        RayLook() = default;
        RayLook(Color colorHit) : hit(colorHit) {}
        template <std::floating_point F>
        RayLook(F existTime) : existTime(static_cast<float>(existTime)) {}
        template <std::floating_point F>
        RayLook(Color colorHit, F existTime) : hit(colorHit), existTime(static_cast<float>(existTime)) {}
        RayLook(Color colorHit, Color colorMiss) : hit(colorHit), miss(colorMiss) {}
        template <std::floating_point F>
        RayLook(Color colorHit, Color colorMiss, F existTime)
            : hit(colorHit), miss(colorMiss), existTime(static_cast<float>(existTime)) {}

        std::optional<Color> hit;
        std::optional<Color> miss;
        std::optional<float> existTime;
    };

    /// What a ray that marks its hits is drawn with: nothing, `colorPoint`, `existTime`, `colorPoint` and
    /// `existTime`, `colorPoint` and `colorHit`, or all three.
    struct MarkedRayLook {
        MarkedRayLook() = default;
        MarkedRayLook(Color colorPoint) : point(colorPoint) {}
        template <std::floating_point F>
        MarkedRayLook(F existTime) : existTime(static_cast<float>(existTime)) {}
        template <std::floating_point F>
        MarkedRayLook(Color colorPoint, F existTime) : point(colorPoint), existTime(static_cast<float>(existTime)) {}
        MarkedRayLook(Color colorPoint, Color colorHit) : point(colorPoint), hit(colorHit) {}
        template <std::floating_point F>
        MarkedRayLook(Color colorPoint, Color colorHit, F existTime)
            : point(colorPoint), hit(colorHit), existTime(static_cast<float>(existTime)) {}

        std::optional<Color> point;
        std::optional<Color> hit;
        std::optional<float> existTime;
    };

    /// Only the plotted curves are kept with the scene; the queue's records are not.
    static void Describe(Fields<DDraw>& fields);

    // Lines and arrows. Each end is a point, a transform's origin, or a transform followed by an offset in its space.
    static void DrawLine(End from, End to, Look look = {});
    static void DrawLine(End from, End to, Color color, float existTime) { DrawLine(from, to, Look{color, existTime}); }
    static void DrawLine(const Ref<Transform>& from, Vec3 fromPos, End to, Look look = {});
    static void DrawLine(const Ref<Transform>& from, Vec3 fromPos, End to, Color color, float existTime);
    static void DrawLine(End from, const Ref<Transform>& to, Vec3 toPos, Look look = {});
    static void DrawLine(End from, const Ref<Transform>& to, Vec3 toPos, Color color, float existTime);
    static void DrawLine(const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to, Vec3 toPos,
                         Look look = {});
    static void DrawLine(const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to, Vec3 toPos, Color color,
                         float existTime);

    static void DrawArrow(End from, End to, Look look = {});
    static void DrawArrow(End from, End to, Color color, float existTime) {
        DrawArrow(from, to, Look{color, existTime});
    }
    static void DrawArrow(const Ref<Transform>& from, Vec3 fromPos, End to, Look look = {});
    static void DrawArrow(const Ref<Transform>& from, Vec3 fromPos, End to, Color color, float existTime);
    static void DrawArrow(End from, const Ref<Transform>& to, Vec3 toPos, Look look = {});
    static void DrawArrow(End from, const Ref<Transform>& to, Vec3 toPos, Color color, float existTime);
    static void DrawArrow(const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to, Vec3 toPos,
                          Look look = {});
    static void DrawArrow(const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to, Vec3 toPos, Color color,
                          float existTime);

    /// A marker along the world's axes, `pointSize` from its centre each way.
    static void DrawPoint(End from, Look look = {});
    static void DrawPoint(End from, Color color, float existTime) { DrawPoint(from, Look{color, existTime}); }
    static void DrawPoint(const Ref<Transform>& from, Vec3 fromPos, Look look = {});
    static void DrawPoint(const Ref<Transform>& from, Vec3 fromPos, Color color, float existTime);

    /// An arrow `directionLength` long, whatever the length of `direction`. From a transform, the direction is in its
    /// frame and turns with it; from a point, it is a world direction.
    static void DrawDirection(Vec3 direction, const Ref<Transform>& from, Look look = {});
    static void DrawDirection(Vec3 direction, const Ref<Transform>& from, Color color, float existTime);
    static void DrawDirection(Vec3 direction, const Ref<Transform>& from, Vec3 fromShift, Look look = {});
    static void DrawDirection(Vec3 direction, const Ref<Transform>& from, Vec3 fromShift, Color color, float existTime);
    static void DrawDirection(Vec3 direction, Vec3 fromPos, Look look = {});
    static void DrawDirection(Vec3 direction, Vec3 fromPos, Color color, float existTime);
    /// The start follows `from` when there is one; with `local` the direction turns with it too.
    static void DrawDirection(Vec3 direction, const Ref<Transform>& from, Vec3 fromShift, bool local, Color color,
                              float existTime);

    // Traced 3D rays. They ask the physics engine and answer what it answers, unchanged; the direction is used as it
    // is given, so only a unit direction draws the ray at its true length. A ray given by its end covers the distance
    // to that end; one whose end is its origin hits nothing. Without a mask, every layer but 2 counts.

    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hitInfo, float maxDistance, std::int32_t layerMask,
                        Tail... tail) {
        // Only this form without a look takes the shorter default life.
        return Raycast(origin, direction, hitInfo, maxDistance, layerMask,
                       Traced(RayLook(tail...), sizeof...(Tail) == 0 ? dtRedux * dtRedux : dtRedux));
    }
    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static bool Raycast(Vec3 origin, Vec3 end, RaycastHit& hitInfo, std::int32_t layerMask, Tail... tail) {
        return Raycast(origin, end, hitInfo, layerMask, Traced(RayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hitInfo, float maxDistance, Tail... tail) {
        return Raycast(origin, direction, hitInfo, maxDistance, defaultMask, RayLook(tail...));
    }
    /// Without a hit record.
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::int32_t layerMask);

    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static bool RaycastP(Vec3 origin, Vec3 direction, RaycastHit& hitInfo, float maxDistance, std::int32_t layerMask,
                         Tail... tail) {
        return Raycast(origin, direction, hitInfo, maxDistance, layerMask, Traced(MarkedRayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static bool RaycastP(Vec3 origin, Vec3 end, RaycastHit& hitInfo, std::int32_t layerMask, Tail... tail) {
        return Raycast(origin, end, hitInfo, layerMask, Traced(MarkedRayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static bool RaycastP(Vec3 origin, Vec3 direction, RaycastHit& hitInfo, float maxDistance, Tail... tail) {
        return RaycastP(origin, direction, hitInfo, maxDistance, defaultMask, MarkedRayLook(tail...));
    }

    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::int32_t layerMask,
                                              Tail... tail) {
        return RaycastAll(origin, direction, maxDistance, layerMask, Traced(RayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 end, std::int32_t layerMask, Tail... tail) {
        return RaycastAll(origin, end, layerMask, Traced(RayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, Tail... tail) {
        return RaycastAll(origin, direction, maxDistance, defaultMask, RayLook(tail...));
    }

    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static std::vector<RaycastHit> RaycastAllP(Vec3 origin, Vec3 direction, float maxDistance, std::int32_t layerMask,
                                               Tail... tail) {
        return RaycastAll(origin, direction, maxDistance, layerMask, Traced(MarkedRayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static std::vector<RaycastHit> RaycastAllP(Vec3 origin, Vec3 end, std::int32_t layerMask, Tail... tail) {
        return RaycastAll(origin, end, layerMask, Traced(MarkedRayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static std::vector<RaycastHit> RaycastAllP(Vec3 origin, Vec3 direction, float maxDistance, Tail... tail) {
        return RaycastAllP(origin, direction, maxDistance, defaultMask, MarkedRayLook(tail...));
    }

    // Traced 2D rays, in the plane z = 0: a direction form keeps only the x and y of its origin and direction; a ray
    // given by its end covers the 3D distance to it, so ends that differ in z shorten the direction in the plane.

    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static RaycastHit2D Raycast2D(Vec3 origin, Vec3 direction, float maxDistance, std::int32_t layerMask,
                                  Tail... tail) {
        return Raycast2D(Vec2(origin), Vec2(direction), maxDistance, layerMask, Traced(RayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static RaycastHit2D Raycast2D(Vec3 origin, Vec3 end, std::int32_t layerMask, Tail... tail) {
        return Raycast2D(origin, end, layerMask, Traced(RayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static RaycastHit2D Raycast2D(Vec3 origin, Vec3 direction, float maxDistance, Tail... tail) {
        return Raycast2D(origin, direction, maxDistance, defaultMask, RayLook(tail...));
    }

    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static RaycastHit2D Raycast2DP(Vec3 origin, Vec3 direction, float maxDistance, std::int32_t layerMask,
                                   Tail... tail) {
        return Raycast2D(Vec2(origin), Vec2(direction), maxDistance, layerMask, Traced(MarkedRayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static RaycastHit2D Raycast2DP(Vec3 origin, Vec3 end, std::int32_t layerMask, Tail... tail) {
        return Raycast2D(origin, end, layerMask, Traced(MarkedRayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static RaycastHit2D Raycast2DP(Vec3 origin, Vec3 direction, float maxDistance, Tail... tail) {
        return Raycast2DP(origin, direction, maxDistance, defaultMask, MarkedRayLook(tail...));
    }

    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static std::vector<RaycastHit2D> RaycastAll2D(Vec3 origin, Vec3 direction, float maxDistance,
                                                  std::int32_t layerMask, Tail... tail) {
        return RaycastAll2D(Vec2(origin), Vec2(direction), maxDistance, layerMask, Traced(RayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static std::vector<RaycastHit2D> RaycastAll2D(Vec3 origin, Vec3 end, std::int32_t layerMask, Tail... tail) {
        return RaycastAll2D(origin, end, layerMask, Traced(RayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<RayLook, Tail...>
    static std::vector<RaycastHit2D> RaycastAll2D(Vec3 origin, Vec3 direction, float maxDistance, Tail... tail) {
        return RaycastAll2D(origin, direction, maxDistance, defaultMask, RayLook(tail...));
    }

    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static std::vector<RaycastHit2D> RaycastAll2DP(Vec3 origin, Vec3 direction, float maxDistance,
                                                   std::int32_t layerMask, Tail... tail) {
        return RaycastAll2D(Vec2(origin), Vec2(direction), maxDistance, layerMask, Traced(MarkedRayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static std::vector<RaycastHit2D> RaycastAll2DP(Vec3 origin, Vec3 end, std::int32_t layerMask, Tail... tail) {
        return RaycastAll2D(origin, end, layerMask, Traced(MarkedRayLook(tail...)));
    }
    template <class... Tail>
    requires std::constructible_from<MarkedRayLook, Tail...>
    static std::vector<RaycastHit2D> RaycastAll2DP(Vec3 origin, Vec3 direction, float maxDistance, Tail... tail) {
        return RaycastAll2DP(origin, direction, maxDistance, defaultMask, MarkedRayLook(tail...));
    }

    // The number plotter: values recorded over time into curves, one entry per component.

    /// The index of the component's entry in `curves`; -1 when it has none.
    std::int32_t GetNumberCurveID(const Ref<Component>& component) const;
    /// Adds a key of `number` to the component's curve `index`, at the real time since start-up or just after the
    /// curve's last key. A missing entry is made, and an index one past the last curve adds a curve.
    static void ControlNumber(const Ref<Component>& component, float number, int index, bool timeSinceStartup);

    /// The queue. Empty slots are filled before it grows, ten slots at a time.
    std::vector<std::optional<DebugObject>> objects;
    std::vector<std::optional<NumberCurves>> curves;

private:
    using DType = DebugObject::DType;

    // Class-wide settings.
    static constexpr Color defaultColorLine{1, 1, 1, 1};
    static constexpr Color defaultColorPoint{1, 0, 1, 1};
    static constexpr Color defaultColorArrow{1, 235 / 255.f, 4 / 255.f, 1};
    static constexpr Color defaultColorDirection{0, 1, 0, 1};
    static constexpr Color defaultColorRaycast{0, 1, 1, 1};
    static constexpr Color defaultColorRaycastMiss{1, 0, 0, 1};
    static constexpr Color defaultColorRaycastAfterHit{1, 0, 0, 0.05f};
    static constexpr float dtRedux = 0.95f;
    static constexpr float pointSize = 0.2f;
    static constexpr float arrowLength = 1;
    static constexpr float arrowCavity = 0.8f;
    static constexpr float arrowHeight = 0.3f;
    static constexpr float directionLength = 2;
    static constexpr float directionArrowLength = 1;
    static constexpr float directionArrowCavity = 0.8f;
    static constexpr float directionArrowHeight = 0.3f;
    /// Every layer but the one that rays pass through.
    static constexpr std::int32_t defaultMask = -5;

    static void DrawSomething(DType dtype, const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to,
                              Vec3 toPos, Color color, float existTime);
    static void Queue(DType dtype, const End& from, const End& to, const Look& look, Color defaultColor);

    /// The life given, or the current time step times `redux`.
    static float Life(std::optional<float> existTime, float redux = dtRedux);
    static Color MissColor(const RayLook& look);
    static Color HitColor(const RayLook& look) { return look.hit.value_or(defaultColorRaycast); }
    static Color AfterHitColor(const RayLook& look);
    static Color MissColor(const MarkedRayLook& look) { return MissColor(RayLook(ForRay(look))); }
    static Color HitColor(const MarkedRayLook& look) { return look.hit.value_or(defaultColorRaycast); }
    static Color AfterHitColor(const MarkedRayLook& look) { return AfterHitColor(RayLook(ForRay(look))); }
    static Color PointColor(const MarkedRayLook& look) { return look.point.value_or(defaultColorPoint); }
    static RayLook ForRay(const MarkedRayLook& look) { return look.hit ? RayLook(*look.hit) : RayLook(); }

    /// How a traced query draws: its colours, the life of what it draws, and whether it marks each hit point.
    struct Trace {
        Color miss;
        Color hit;
        Color afterHit;
        Color point;
        float existTime;
        bool markHits;
    };
    static Trace Traced(const RayLook& look, float redux = dtRedux) {
        return {MissColor(look),
                HitColor(look),
                AfterHitColor(look),
                defaultColorPoint,
                Life(look.existTime, redux),
                false};
    }
    static Trace Traced(const MarkedRayLook& look) {
        return {MissColor(look), HitColor(look), AfterHitColor(look), PointColor(look), Life(look.existTime), true};
    }

    // The full forms, which every traced query ends in.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hitInfo, float maxDistance, std::int32_t layerMask,
                        const Trace& trace);
    static bool Raycast(Vec3 origin, Vec3 end, RaycastHit& hitInfo, std::int32_t layerMask, const Trace& trace);
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::int32_t layerMask,
                                              const Trace& trace);
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 end, std::int32_t layerMask, const Trace& trace);
    static RaycastHit2D Raycast2D(Vec2 origin, Vec2 direction, float maxDistance, std::int32_t layerMask,
                                  const Trace& trace);
    static RaycastHit2D Raycast2D(Vec3 origin, Vec3 end, std::int32_t layerMask, const Trace& trace);
    static std::vector<RaycastHit2D> RaycastAll2D(Vec2 origin, Vec2 direction, float maxDistance,
                                                  std::int32_t layerMask, const Trace& trace);
    static std::vector<RaycastHit2D> RaycastAll2D(Vec3 origin, Vec3 end, std::int32_t layerMask, const Trace& trace);

    /// Draws a ray's stretch up to `hitDistance` and the rest up to `maxDistance`, or the whole of it as a miss.
    static void TraceRay(Vec3 origin, Vec3 direction, float maxDistance, std::optional<float> hitDistance,
                         const Trace& trace);

    void LateUpdate() override;
};

} // namespace topfloor
