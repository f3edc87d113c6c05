#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/scene/Transform.h"

namespace topfloor {

/// The transform of an interface element: a rectangle placed by anchors in its parent's rectangle.
///
/// The anchors are fractions of the parent's rectangle. When both anchors of an axis agree, the element keeps its own
/// size along it (`sizeDelta`); when they differ, it stretches with the parent, and `sizeDelta` is added to the
/// stretched size. `anchoredPosition` is the pivot's offset from the point that the anchors mark. The canvas places
/// every element from these fields once a frame, so an animation may set them directly; moving the transform itself
/// moves the anchored position with it.
class RectTransform : public Transform {
public:
    static void Describe(Fields<RectTransform>& fields);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 Pivot() const { return pivot; }
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    void SetPivot(Vec2 newPivot);
    /// Sets the size along one axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in this element's own space: the pivot is at the origin.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().size; }
    /// The corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The point of the world that lies at `screenPoint` on this element's plane, in its own space. Screen-space
    /// canvases only: there the world is in pixels.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Puts the transform where the fields say, within the parent's rectangle. The canvas calls it for every element.
    void Place();
    /// The size that the rectangle of the parent has, or the root's own size given by its canvas.
    Vec2 ParentSize() const;

    Tween TweenAnchoredPosition(Vec2 end, float duration);
    Tween TweenSizeDelta(Vec2 end, float duration);

private:
    friend class Canvas;

    /// Takes over a move made through the plain transform since the last placing.
    void AdoptMove();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    /// Set on a canvas's root, whose rectangle is the canvas's own.
    std::optional<Vec2> rootSize;
    /// Where the last placing put the transform.
    std::optional<Vec2> placed;
};

} // namespace topfloor
