/*
 * Turns anchors, pivot, offset and size into a rectangle and a local position inside the parent's
 * rectangle. The setters share one order: AdoptMove folds a direct move of the transform into
 * anchoredPosition, the field changes, and Place works out the position again. Sizes are not
 * cached but found on demand by climbing the parents to a rootSize, so a parent's new size counts
 * at the next query, while a child's position waits for its next Place.
 */
#include "engine/ui/RectTransform.h"

namespace topfloor {

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Inherit<Transform>();
    fields.Add("anchorMin", &RectTransform::anchorMin);
    fields.Add("anchorMax", &RectTransform::anchorMax);
    fields.Add("anchoredPosition", &RectTransform::anchoredPosition);
    fields.Add("sizeDelta", &RectTransform::sizeDelta);
    fields.Add("pivot", &RectTransform::pivot);
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    SetAnchors(anchorMin, anchor);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AdoptMove();
    anchorMin = min;
    anchorMax = max;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Adopting first lets the new position replace a pending move; left to Place, that move would
    // be added on top of it.
    AdoptMove();
    anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    AdoptMove();
    sizeDelta = size;
    Place();
}

void RectTransform::SetPivot(Vec2 newPivot) {
    AdoptMove();
    pivot = newPivot;
    Place();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vec2 delta = sizeDelta;
    // Takes off what the anchors already stretch to: in a parent 200 wide, anchors 0.25 and 0.75
    // give 100, so a size of 150 needs a delta of 50.
    delta[i] = size - (anchorMax[i] - anchorMin[i]) * ParentSize()[i];
    SetSizeDelta(delta);
}

Vec2 RectTransform::ParentSize() const {
    if (rootSize) return *rootSize;
    if (!Parent()) return Vec2(0);
    const auto* parent = dynamic_cast<const RectTransform*>(&*Parent());
    return parent ? parent->Size() : Vec2(0);
}

Rect RectTransform::GetRect() const {
    const Vec2 size = rootSize ? *rootSize : (anchorMax - anchorMin) * ParentSize() + sizeDelta;
    return {-pivot * size, size};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Vec2 max = rect.Max();
    return {TransformPoint({rect.min, 0}), TransformPoint({rect.min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, rect.min.y, 0})};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Vec2(InverseTransformPoint({screenPoint, 0}));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const Rect rect = GetRect();
    const Vec2 local = ScreenToLocal(screenPoint);
    const Vec2 max = rect.Max();
    return local.x >= rect.min.x && local.y >= rect.min.y && local.x <= max.x && local.y <= max.y;
}

void RectTransform::AdoptMove() {
    // Before the first placing there is no position to compare with, so the fields win over the
    // transform.
    if (!placed) return;
    const Vec2 now(LocalPosition());
    if (now != *placed) anchoredPosition += now - *placed;
    placed = now;
}

void RectTransform::Place() {
    if (rootSize || !Parent()) return;
    const auto* parent = dynamic_cast<const RectTransform*>(&*Parent());
    if (!parent) return;
    AdoptMove();
    const Rect area = parent->GetRect();
    // Between differing anchors the pivot picks the point: a parent spanning -100 to 100, anchors
    // 0 and 1 and pivot 0.5 give -100 + 200 * 0.5 = 0.
    const Vec2 anchor = area.min + area.size * (anchorMin + (anchorMax - anchorMin) * pivot);
    const Vec2 position = anchor + anchoredPosition;
    if (!placed || *placed != position) SetLocalPosition({position, LocalPosition().z});
    placed = position;
}

Tween RectTransform::TweenAnchoredPosition(Vec2 end, float duration) {
    return TweenValue(
        *this, [this] { return anchoredPosition; }, [this](Vec2 value) { SetAnchoredPosition(value); }, end, duration);
}

Tween RectTransform::TweenSizeDelta(Vec2 end, float duration) {
    return TweenValue(
        *this, [this] { return sizeDelta; }, [this](Vec2 value) { SetSizeDelta(value); }, end, duration);
}

} // namespace topfloor
