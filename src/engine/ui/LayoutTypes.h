#pragma once

#include "engine/math/Vector.h"

namespace topfloor {

class RectTransform;

/// How large an element would like to be along each axis.
struct LayoutSize {
    Vec2 min{0, 0};
    Vec2 preferred{0, 0};
    Vec2 flexible{0, 0};
};

/// A component that has a size of its own to offer to layout, such as a text or a picture.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual LayoutSize SizeForLayout() = 0;
};

/// A component that sets sizes or places of rectangles when the canvas lays itself out. Fitters, which size their own
/// rectangle, go before groups, which place their children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void ApplyLayout() = 0;
    virtual int LayoutOrder() const = 0;
};

/// What layout makes of an element: its own sources, overridden by a LayoutElement where that gives a value.
LayoutSize LayoutSizeOf(RectTransform& rect);

} // namespace topfloor
