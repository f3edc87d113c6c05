/*
 * Moves a content rectangle behind a view by dragging, coasting and springing back. The drag
 * handlers place the content relative to where the drag began, while LateUpdate measures its
 * speed; after release LateUpdate uses that speed to coast, spring or stop at the edge. Overshoot
 * sets the limits for both, working from ContentBounds, which measures the content where it is
 * now. Drags and coasting go through MoveContent, which reports real changes only.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace topfloor {
namespace {

/// How far content pulled `overstretch` past its edge shows: less and less, never a whole view.
float RubberBand(float overstretch, float viewSize) {
    // Pulling 100 past the edge of a view of 200 shows (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::abs(overstretch) * 0.55f / viewSize + 1)) * viewSize * Sign(overstretch);
}

} // namespace

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::content);
    fields.Add("viewport", &ScrollRect::viewport);
    fields.Add("horizontal", &ScrollRect::horizontal);
    fields.Add("vertical", &ScrollRect::vertical);
    fields.Add("movementType", &ScrollRect::movementType);
    fields.Add("elasticity", &ScrollRect::elasticity);
    fields.Add("inertia", &ScrollRect::inertia);
    fields.Add("decelerationRate", &ScrollRect::decelerationRate);
}

void ScrollRect::Awake() {
    RectOf(*this);
}

RectTransform& ScrollRect::View() const {
    // Without a viewport the scroll view's own transform must be a RectTransform, or the reference
    // cast throws std::bad_cast.
    return viewport ? *viewport : dynamic_cast<RectTransform&>(GetTransform());
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform& view = View();
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec3& corner : content->WorldCorners()) {
        const Vec2 local(view.InverseTransformPoint(corner));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    const Vec2 viewSize = view.GetRect().size;
    const Vec2 size = high - low;
    for (int axis = 0; axis < 2; ++axis) {
        const float missing = viewSize[axis] - size[axis];
        if (missing <= 0) continue;
        // The pivot shares out the padding: content 60 tall in a view of 100 with its pivot at the
        // top (1) gets all 40 below it, so it rests against the top edge.
        low[axis] -= missing * content->Pivot()[axis];
        high[axis] += missing * (1 - content->Pivot()[axis]);
    }
    return {low, high - low};
}

Vec2 ScrollRect::Overshoot(Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Rect view = View().GetRect();
    const Rect bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float min = bounds.min[axis] + delta[axis];
        const float max = bounds.Max()[axis] + delta[axis];
        // The bounds are at least as large as the view, so a gap can open on one side only. A left
        // edge at 10 in a view starting at 0 gives -10.
        if (min > view.min[axis]) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - max;
        }
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 position) {
    // An axis that is switched off keeps its present coordinate, whatever the caller asked for.
    if (!horizontal) position.x = content->AnchoredPosition().x;
    if (!vertical) position.y = content->AnchoredPosition().y;
    if (position == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(position);
    EventValueChanged(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content) return;
    dragging = true;
    velocity = {0, 0};
    pointerStart = View().ScreenToLocal(data.position);
    contentStart = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || !content) return;
    const Vec2 moved = View().ScreenToLocal(data.position) - pointerStart;
    // Starting from the drag's beginning, not from the last frame, keeps the rubber band from
    // being applied to its own result.
    Vec2 position = contentStart + moved;
    const Vec2 offset = Overshoot(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vec2 viewSize = View().GetRect().size;
        for (int axis = 0; axis < 2; ++axis) {
            // The offset has already brought the content back to its edge; this lets it out again
            // by the damped amount. An offset of -100 in a view of 200 ends about 43 past the
            // edge.
            if (offset[axis] != 0) position[axis] -= RubberBand(offset[axis], viewSize[axis]);
        }
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float delta = Time::UnscaledDelta();
    // The speed below is divided by this time, so a frame without any is skipped.
    if (delta <= 0) return;
    const Vec2 position = content->AnchoredPosition();
    if (dragging) {
        // Blends towards the latest speed, a fifth of the way in a frame of 0.02 s, so one jerky
        // frame does not decide the throw.
        if (inertia) velocity = Lerp(velocity, (position - previousPosition) / delta, delta * 10);
        previousPosition = position;
        return;
    }
    const Vec2 offset = Overshoot({0, 0});
    if (offset != Vec2(0) || velocity != Vec2(0)) {
        Vec2 next = position;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                next[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, delta);
                // Speeds under one unit a second count as rest, which ends the tail of the motion.
                if (std::abs(speed) < 1) speed = 0;
                velocity[axis] = speed;
            } else if (inertia) {
                // The power makes slowing independent of the frame rate: at 0.135, a speed of 1000
                // falls to about 367 after half a second and to 135 after a whole one.
                velocity[axis] *= std::pow(decelerationRate, delta);
                if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
                next[axis] += velocity[axis] * delta;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) next += Overshoot(next - position);
        MoveContent(next);
    }
    // Kept up to date while idle too, so a new drag measures its first speed from where the
    // content really was.
    previousPosition = content->AnchoredPosition();
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return {0, 0};
    const Rect view = View().GetRect();
    const Rect bounds = ContentBounds();
    Vec2 result{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = bounds.size[axis] - view.size[axis];
        // With a view from 0 to 100 and content from -50 to 250, room is 200 and the result 50 /
        // 200 = 0.25. Without room there is nothing to divide by, so the answer is one end or the
        // other.
        result[axis] =
            room <= 0 ? (view.min[axis] > bounds.min[axis] ? 1.f : 0.f) : (view.min[axis] - bounds.min[axis]) / room;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 target) {
    if (!content) return;
    const Rect view = View().GetRect();
    const Rect bounds = ContentBounds();
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = bounds.size[axis] - view.size[axis];
        const float wantedMin = view.min[axis] - target[axis] * room;
        position[axis] += wantedMin - bounds.min[axis];
    }
    content->SetAnchoredPosition(position);
    // Keeps this jump out of the speed that LateUpdate measures during a drag.
    previousPosition = position;
    EventValueChanged(NormalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

} // namespace topfloor
