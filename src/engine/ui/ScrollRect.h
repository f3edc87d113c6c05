#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace topfloor {

/// A view onto content larger than itself, dragged with a finger. Let go, it coasts on and slows; pulled past the
/// content's edge, it stretches and springs back.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    static void Describe(Fields<ScrollRect>& fields);

    const Ref<RectTransform>& Content() const { return content; }
    /// The rectangle that shows the content: the viewport, or the scroll view's own rectangle without one.
    RectTransform& View() const;
    /// In canvas units a second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 newVelocity) { velocity = newVelocity; }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    /// 0 when the content's left or bottom edge meets the view's, 1 at the other edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    /// The normalised position, whenever the content moves.
    Event<Vec2> EventValueChanged;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// The content's rectangle in the view's space, grown to the view's size where it is smaller.
    Rect ContentBounds() const;
    /// How far the content must move back to fill the view, were it moved by `delta`.
    Vec2 Overshoot(Vec2 delta) const;
    void MoveContent(Vec2 position);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the spring takes to bring overstretched content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that coasting content keeps after a second.
    float decelerationRate = 0.135f;

    Vec2 velocity{0, 0};
    bool dragging = false;
    Vec2 pointerStart{0, 0};
    Vec2 contentStart{0, 0};
    Vec2 previousPosition{0, 0};
};

} // namespace topfloor
