/*
 * Queues timed debug shapes and records numbers into curves. The draw overloads reduce their
 * arguments to two ends, a colour and a life, with Queue or Life filling in what the caller left
 * out, and all of them end in DrawSomething, which stores one record in the scene's instance.
 * LateUpdate then ages and paints the records and removes those whose life is over. ControlNumber
 * is separate from the queue: it finds or makes a component's entry in curves and adds a key to
 * one of its curves.
 */
#include "debugdraw/DDraw.h"

#include "engine/core/Time.h"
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
    // The old size is the index of the first new slot, so it is read before the growth. From an
    // empty queue the value goes into slot 0, and slots 1 to 9 stay empty for the next shapes.
    const std::size_t first = slots.size();
    slots.resize(first + 10);
    slots[first].emplace(std::move(value));
}

} // namespace

// The queue

void DDraw::DrawSomething(DType dtype, const Ref<Transform>& from, Vec3 fromPos, const Ref<Transform>& to, Vec3 toPos,
                          Color color, float existTime) {
    if (!instance) return;
    DebugObject record;
    record.timeLeft = existTime;
    record.type = dtype;
    record.color = color;
    // localFrom tells an offset in the transform's space from a world position. With a null
    // transform it stays false, so the same fromPos is then read as a world position.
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
        // Growth by ten leaves slots that hold no shape yet; they are skipped and kept for
        // Populate to fill.
        if (!objects[i]) continue;
        if (!objects[i]->Update(delta)) objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

float DDraw::Life(std::optional<float> existTime, float redux) {
    // A life of 0 counts as given and is not replaced by the default. With a time step of 0.02 s
    // and a redux of 0.95 the default is 0.019 s, just short of one step.
    return existTime ? *existTime : Time::Delta() * redux;
}

void DDraw::Queue(DType dtype, const End& from, const End& to, const Look& look, Color defaultColor) {
    // Each end is split back into its transform and offset; an end made from a bare point has no
    // transform, so its offset is a world position.
    DrawSomething(dtype, from.transform, from.offset, to.transform, to.offset, look.color.value_or(defaultColor),
                  Life(look.existTime));
}

// Draw calls

void DDraw::DrawLine(End from, End to, Look look) {
    Queue(DType::Line, from, to, look, defaultColorLine);
}
void DDraw::DrawLine(const Ref<Transform>& from, Vec3 fromPos, End to, Look look) {
    // The braces pack the transform and its offset into one End, which lets the mixed forms share
    // Queue.
    Queue(DType::Line, {from, fromPos}, to, look, defaultColorLine);
}
void DDraw::DrawLine(const Ref<Transform>& from, Vec3 fromPos, End to, Color color, float existTime) {
    // The Look carries both a colour and a life here, so the default colour passed along is not
    // used.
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
    // Nothing is left to default in this form, so it goes straight to DrawSomething.
    DrawSomething(DType::Line, from, fromPos, to, toPos, color, existTime);
}

void DDraw::DrawArrow(End from, End to, Look look) {
    // The arrow forms mirror the line forms and differ in the shape's type and default colour.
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
    // A point has no second end, so a zero position without a transform fills its place.
    Queue(DType::Point, from, End(Vec3{}), look, defaultColorPoint);
}
void DDraw::DrawPoint(const Ref<Transform>& from, Vec3 fromPos, Look look) {
    Queue(DType::Point, {from, fromPos}, End(Vec3{}), look, defaultColorPoint);
}
void DDraw::DrawPoint(const Ref<Transform>& from, Vec3 fromPos, Color color, float existTime) {
    DrawSomething(DType::Point, from, fromPos, nullptr, {}, color, existTime);
}

void DDraw::DrawDirection(Vec3 direction, const Ref<Transform>& from, Look look) {
    // A zero shift starts the arrow at the transform's origin.
    DrawDirection(direction, from, Vec3{}, look);
}
void DDraw::DrawDirection(Vec3 direction, const Ref<Transform>& from, Color color, float existTime) {
    DrawDirection(direction, from, Vec3{}, true, color, existTime);
}
void DDraw::DrawDirection(Vec3 direction, const Ref<Transform>& from, Vec3 fromShift, Look look) {
    // The defaults are settled here and not in Queue, because the full form below takes a plain
    // colour and life. Passing true makes the direction turn with the transform.
    DrawDirection(direction, from, fromShift, true, look.color.value_or(defaultColorDirection), Life(look.existTime));
}
void DDraw::DrawDirection(Vec3 direction, const Ref<Transform>& from, Vec3 fromShift, Color color, float existTime) {
    DrawDirection(direction, from, fromShift, true, color, existTime);
}
void DDraw::DrawDirection(Vec3 direction, Vec3 fromPos, Look look) {
    // Without a transform there is no frame to turn with, so fromPos and the direction are both in
    // world space.
    DrawDirection(direction, nullptr, fromPos, false, look.color.value_or(defaultColorDirection), Life(look.existTime));
}
void DDraw::DrawDirection(Vec3 direction, Vec3 fromPos, Color color, float existTime) {
    DrawDirection(direction, nullptr, fromPos, false, color, existTime);
}
void DDraw::DrawDirection(Vec3 direction, const Ref<Transform>& from, Vec3 fromShift, bool local, Color color,
                          float existTime) {
    // The second end carries a frame and a unit vector, not a position. With local it names the
    // same transform as the start, so the direction turns with it; otherwise it is empty and the
    // direction stays fixed in the world. Normalising drops the length, so (0, 0, 5) and (0, 0, 1)
    // queue the same direction.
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
        // Entries match when they refer to the same component object. Empty slots are passed over
        // but still counted: with slot 0 empty and the entry in slot 1, the answer is 1.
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
        // The new entry is not assumed to sit at the end, so its index is looked up again.
        id = self.GetNumberCurveID(component);
    }
    std::vector<Curve>& entry = self.curves[static_cast<std::size_t>(id)]->curves;
    // A negative index records no number, but the component's entry has been made by now.
    if (index < 0) return;
    // With two curves, index 2 adds the third and uses it, while index 4 also adds just the third
    // and its number is dropped. A new curve starts with a key of value 0 at time 0.
    if (static_cast<std::size_t>(index) >= entry.size()) entry.push_back(Curve{{0, 0}});
    // One call adds one curve, so an index further out has none to take the key.
    if (static_cast<std::size_t>(index) >= entry.size()) return;
    Curve& curve = entry[static_cast<std::size_t>(index)];
    // Without the clock, keys stand 0.01 apart however much time passes between calls, so the axis
    // counts samples: after the starting key at 0, the numbers land at 0.01, 0.02 and so on.
    const float time = timeSinceStartup       ? Time::Unscaled()
                       : curve.Keys().empty() ? 0.01f
                                              : curve.Keys().back().time + 0.01f;
    curve.AddKey({time, number});
}

} // namespace topfloor
