#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutTypes.h"

namespace topfloor {

/// Sizes that a layout group is to give its element instead of what the element's content asks for. A negative value
/// leaves that one alone.
class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    bool IgnoreLayout() const { return ignoreLayout; }
    void SetPreferredWidth(float width) { preferredWidth = width; }
    void SetPreferredHeight(float height) { preferredHeight = height; }
    /// Lays this element's values over what its content offers.
    void Override(LayoutSize& size) const;

private:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

/// Places its children one after another along a row or a column.
class LinearLayoutGroup : public Component, public ILayoutController, public ILayoutSource {
public:
    static void Describe(Fields<LinearLayoutGroup>& fields);

    void ApplyLayout() override;
    int LayoutOrder() const override { return 1; }
    LayoutSize SizeForLayout() override;

protected:
    explicit LinearLayoutGroup(int axis) : axis(axis) {}

private:
    int axis;
    /// Left, right, top, bottom.
    Vec4 padding{0};
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Places its children in cells of one size, row after row.
class GridLayoutGroup : public Component, public ILayoutController, public ILayoutSource {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    static void Describe(Fields<GridLayoutGroup>& fields);

    void ApplyLayout() override;
    int LayoutOrder() const override { return 1; }
    LayoutSize SizeForLayout() override;

private:
    glm::ivec2 Cells(int count, float width) const;

    Vec4 padding{0};
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

/// Sizes its own rectangle to what its content asks for, along the axes that it is told to.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    static void Describe(Fields<ContentSizeFitter>& fields);

    void ApplyLayout() override;
    int LayoutOrder() const override { return 0; }

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace topfloor
