#include "debugdraw/DDraw.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/DebugLines.h"
#include "framework/FrameworkExtensions.h"

namespace topfloor {

namespace {

/// Puts a shape into the first empty slot, growing the queue by ten slots when there is none. Unlike the framework's
/// copying form it works in place, so that a queue that has grown to its steady length never allocates again.
template <class T>
void Populate(std::vector<std::optional<T>>& slots, T&& value) {
    for (std::optional<T>& slot : slots) {
        if (!slot) {
            slot.emplace(std::move(value));
            return;
        }
    }
    const std::size_t first = slots.size();
    slots.resize(first + 10);
    slots[first].emplace(std::move(value));
}

/// Where a followed end stands now: through the transform while it is alive, else as given.
Vec3 Place(const Ref<Transform>& transform, bool local, Vec3 position) {
    return local && transform ? transform->TransformPoint(position) : position;
}

/// An arrow's shaft and head: the head is `length` long from its tip to its base, its notch `cavity` from the tip,
/// and `height` wide each way from its axis.
DDraw::DebugObject::Segments ArrowSegments(Vec3 start, Vec3 end, float length, float cavity, float height) {
    DDraw::DebugObject::Segments segments;
    segments.Add(start, end);
    const Vec3 v = end - start;
    const Quat look = LookRotation(v, axis::up);
    const Vec3 hu = look * axis::up * height;
    const Vec3 hw = look * axis::right * height;
    const Vec3 d = Normalized(v);
    const Vec3 base = end - d * length;
    const Vec3 notch = end - d * cavity;
    for (Vec3 tipOrNotch : {end, notch}) {
        segments.Add(tipOrNotch, base + hu);
        segments.Add(tipOrNotch, base + hw);
        segments.Add(tipOrNotch, base - hu);
        segments.Add(tipOrNotch, base - hw);
    }
    return segments;
}

} // namespace

// Shapes

void DDraw::DebugObject::Create(DType dtype, float existTime) {
    type = dtype;
    timeLeft = existTime;
}

bool DDraw::DebugObject::Update(float delta) {
    if (timeLeft < 0) return false;
    if (localFrom && !from) return false;
    if (localTo && !to) return false;
    timeLeft -= delta;
    switch (type) {
        case DType::Point: DrawPoint(delta); break;
        case DType::Line: DrawLine(delta); break;
        case DType::Arrow: DrawArrow(delta); break;
        case DType::Direction: DrawDirection(delta); break;
    }
    return true;
}

Vec3 DDraw::DebugObject::Start() const {
    return Place(from, localFrom, fromPos);
}

DDraw::DebugObject::Segments DDraw::DebugObject::Shape() const {
    const Vec3 start = Start();
    switch (type) {
        case DType::Point: {
            // Always along the world's axes, whatever the followed transform's turn.
            const Vec3 x = axis::right * pointSize, y = axis::up * pointSize, z = axis::forward * pointSize;
            Segments segments;
            segments.Add(start - x, start + x);
            segments.Add(start - y, start + y);
            segments.Add(start - z, start + z);
            for (Vec3 pole : {start + y, start - y}) {
                segments.Add(pole, start - x);
                segments.Add(pole, start + x);
                segments.Add(pole, start + z);
                segments.Add(pole, start - z);
            }
            for (Vec3 side : {start - x, start + x}) {
                segments.Add(side, start + z);
                segments.Add(side, start - z);
            }
            return segments;
        }
        case DType::Line: {
            Segments segments;
            segments.Add(start, Place(to, localTo, toPos));
            return segments;
        }
        case DType::Arrow:
            return ArrowSegments(start, Place(to, localTo, toPos), arrowLength, arrowCavity, arrowHeight);
        case DType::Direction: {
            const Vec3 direction = localTo && to ? to->TransformDirection(toPos) : toPos;
            return ArrowSegments(start, start + direction * directionLength, directionArrowLength, directionArrowCavity,
                                 directionArrowHeight);
        }
    }
    return {};
}

void DDraw::DebugObject::Paint(const Segments& segments, float duration) const {
    for (const Segment& segment : segments) DebugLines::DrawLine(segment.from, segment.to, color, duration, true);
}

void DDraw::DebugObject::DrawPoint(float t) const {
    Paint(Shape(), t);
}

void DDraw::DebugObject::DrawLine(float time) const {
    Paint(Shape(), time);
}

void DDraw::DebugObject::DrawArrow(float time) const {
    Paint(Shape(), time);
}

void DDraw::DebugObject::DrawDirection(float time) const {
    Paint(Shape(), time);
}

// The queue

void DDraw::DrawSomething(DType dtype, const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to, Vec3 toPos,
                          Color color, float existTime) {
    if (!instance) return;
    DebugObject record;
    record.timeLeft = existTime;
    record.type = dtype;
    record.color = color;
    if (from) {
        record.from = from;
        record.localFrom = true;
    }
    record.fromPos = fromPos;
    if (to) {
        record.to = to;
        record.localTo = true;
    }
    record.toPos = toPos;
    Populate(instance->objects, std::move(record));
}

void DDraw::LateUpdate() {
    const float delta = Time::Delta();
    // Downwards, so that a removal leaves the indices still to come in place. A removal closes the gap in place, one
    // slot shorter, as the framework's RemoveAt would with a copy.
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (!objects[i]) continue;
        if (!objects[i]->Update(delta)) objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

float DDraw::Life(std::optional<float> existTime, float redux) {
    return existTime ? *existTime : Time::Delta() * redux;
}

void DDraw::Queue(DType dtype, const End& from, const End& to, const Look& look, Color defaultColor) {
    DrawSomething(dtype, from.transform, from.offset, to.transform, to.offset, look.color.value_or(defaultColor),
                  Life(look.existTime));
}

// Draw calls

void DDraw::DrawLine(End from, End to, Look look) {
    Queue(DType::Line, from, to, look, defaultColorLine);
}
void DDraw::DrawLine(const Ref<Transform>& from, Vec3 fromPos, End to, Look look) {
    Queue(DType::Line, {from, fromPos}, to, look, defaultColorLine);
}
void DDraw::DrawLine(const Ref<Transform>& from, Vec3 fromPos, End to, Color color, float existTime) {
    Queue(DType::Line, {from, fromPos}, to, {color, existTime}, defaultColorLine);
}
void DDraw::DrawLine(End from, const Ref<Transform>& to, Vec3 toPos, Look look) {
    Queue(DType::Line, from, {to, toPos}, look, defaultColorLine);
}
void DDraw::DrawLine(End from, const Ref<Transform>& to, Vec3 toPos, Color color, float existTime) {
    Queue(DType::Line, from, {to, toPos}, {color, existTime}, defaultColorLine);
}
void DDraw::DrawLine(const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to, Vec3 toPos, Look look) {
    Queue(DType::Line, {from, fromPos}, {to, toPos}, look, defaultColorLine);
}
void DDraw::DrawLine(const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to, Vec3 toPos, Color color,
                     float existTime) {
    DrawSomething(DType::Line, from, fromPos, to, toPos, color, existTime);
}

void DDraw::DrawArrow(End from, End to, Look look) {
    Queue(DType::Arrow, from, to, look, defaultColorArrow);
}
void DDraw::DrawArrow(const Ref<Transform>& from, Vec3 fromPos, End to, Look look) {
    Queue(DType::Arrow, {from, fromPos}, to, look, defaultColorArrow);
}
void DDraw::DrawArrow(const Ref<Transform>& from, Vec3 fromPos, End to, Color color, float existTime) {
    Queue(DType::Arrow, {from, fromPos}, to, {color, existTime}, defaultColorArrow);
}
void DDraw::DrawArrow(End from, const Ref<Transform>& to, Vec3 toPos, Look look) {
    Queue(DType::Arrow, from, {to, toPos}, look, defaultColorArrow);
}
void DDraw::DrawArrow(End from, const Ref<Transform>& to, Vec3 toPos, Color color, float existTime) {
    Queue(DType::Arrow, from, {to, toPos}, {color, existTime}, defaultColorArrow);
}
void DDraw::DrawArrow(const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to, Vec3 toPos, Look look) {
    Queue(DType::Arrow, {from, fromPos}, {to, toPos}, look, defaultColorArrow);
}
void DDraw::DrawArrow(const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to, Vec3 toPos, Color color,
                      float existTime) {
    DrawSomething(DType::Arrow, from, fromPos, to, toPos, color, existTime);
}

void DDraw::DrawPoint(End from, Look look) {
    Queue(DType::Point, from, End(Vec3{}), look, defaultColorPoint);
}
void DDraw::DrawPoint(const Ref<Transform>& from, Vec3 fromPos, Look look) {
    Queue(DType::Point, {from, fromPos}, End(Vec3{}), look, defaultColorPoint);
}
void DDraw::DrawPoint(const Ref<Transform>& from, Vec3 fromPos, Color color, float existTime) {
    DrawSomething(DType::Point, from, fromPos, nullptr, {}, color, existTime);
}

void DDraw::DrawDirection(Vec3 direction, const Ref<Transform>& from, Look look) {
    DrawDirection(direction, from, Vec3{}, look);
}
void DDraw::DrawDirection(Vec3 direction, const Ref<Transform>& from, Color color, float existTime) {
    DrawDirection(direction, from, Vec3{}, true, color, existTime);
}
void DDraw::DrawDirection(Vec3 direction, const Ref<Transform>& from, Vec3 fromShift, Look look) {
    DrawDirection(direction, from, fromShift, true, look.color.value_or(defaultColorDirection), Life(look.existTime));
}
void DDraw::DrawDirection(Vec3 direction, const Ref<Transform>& from, Vec3 fromShift, Color color, float existTime) {
    DrawDirection(direction, from, fromShift, true, color, existTime);
}
void DDraw::DrawDirection(Vec3 direction, Vec3 fromPos, Look look) {
    DrawDirection(direction, nullptr, fromPos, false, look.color.value_or(defaultColorDirection), Life(look.existTime));
}
void DDraw::DrawDirection(Vec3 direction, Vec3 fromPos, Color color, float existTime) {
    DrawDirection(direction, nullptr, fromPos, false, color, existTime);
}
void DDraw::DrawDirection(Vec3 direction, const Ref<Transform>& from, Vec3 fromShift, bool local, Color color,
                          float existTime) {
    DrawSomething(DType::Direction, from, fromShift, local ? from : Ref<Transform>(), Normalized(direction), color,
                  existTime);
}

// The number plotter

void DDraw::Describe(Fields<DDraw>& fields) {
    fields.Add("curves", &DDraw::curves);
}

void DDraw::NumberCurves::Describe(Fields<NumberCurves>& fields) {
    fields.Add("component", &NumberCurves::component);
    fields.Add("curves", &NumberCurves::curves);
}

std::int32_t DDraw::GetNumberCurveID(const Ref<Component>& component) const {
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i] && curves[i]->component.Target() == component.Target()) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void DDraw::ControlNumber(const Ref<Component>& component, float number, int index, bool timeSinceStartup) {
    if (!instance) return;
    DDraw& self = *instance;
    std::int32_t id = self.GetNumberCurveID(component);
    if (id < 0) {
        FrameworkExtensions::AddOrPopulate(self.curves, std::optional(NumberCurves{component, {}}));
        id = self.GetNumberCurveID(component);
    }
    std::vector<Curve>& entry = self.curves[static_cast<std::size_t>(id)]->curves;
    if (index < 0) return;
    if (static_cast<std::size_t>(index) >= entry.size()) entry.push_back(Curve{{0, 0}});
    // One call adds one curve, so an index further out has none to take the key.
    if (static_cast<std::size_t>(index) >= entry.size()) return;
    Curve& curve = entry[static_cast<std::size_t>(index)];
    const float time = timeSinceStartup       ? Time::Unscaled()
                       : curve.Keys().empty() ? 0.01f
                                              : curve.Keys().back().time + 0.01f;
    curve.AddKey({time, number});
}

} // namespace topfloor
