/*
 * Measures interface elements and places the children of rows, columns and grids. LayoutSizeOf
 * merges what an object's content offers with its LayoutElement, and a linear group calls it for
 * its children, so nested groups are measured from the inside out. SizeForLayout reports the room
 * a group wants, while ApplyLayout divides the room its rectangle has at that moment. A
 * ContentSizeFitter on the same object therefore has to resize the rectangle before the group
 * places anything. Both kinds of group choose children through LaidOutChildren, so measuring and
 * placing agree on who takes part.
 */
#include "engine/ui/Layout.h"

#include <cmath>

namespace topfloor {
namespace {

/// The children that a group lays out: active, with a rectangle, and not asking to be left out.
std::vector<RectTransform*> LaidOutChildren(const Component& group) {
    std::vector<RectTransform*> children;
    const Transform& transform = group.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&transform.Child(i));
        // Only the child's own active flag counts here, not that of its parents.
        if (!child || !child->GetObject().IsActiveSelf()) continue;
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement cannot take its child out of the layout.
        if (element && element->IsEnabled() && element->IgnoreLayout()) continue;
        children.push_back(child);
    }
    return children;
}

/// Puts a child's top left corner at `corner`, measured from the parent's top left corner (y down), at that size.
void PlaceFromTopLeft(RectTransform& child, Vec2 corner, Vec2 size) {
    const Vec2 pivot = child.Pivot();
    // With both anchors on the parent's top left corner, the size delta is the size itself and the
    // position is that of the pivot. A 100 by 50 child with a centred pivot and its corner at (10,
    // 20) gets the position (60, -45).
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({corner.x + pivot.x * size.x, -corner.y - (1 - pivot.y) * size.y});
}

/// 0, 0.5 or 1: where the alignment puts spare room along an axis, y counting down from the top.
float AlignmentShare(TextAnchor alignment, int axis) {
    // Relies on the anchors being numbered row by row from the upper left: index 5 gives 5 % 3 =
    // 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
    const int index = static_cast<int>(alignment);
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

/// The padding before and after the content along an axis: left and right, or top and bottom.
Vec2 PaddingAlong(Vec4 padding, int axis) {
    return axis == 0 ? Vec2(padding.x, padding.y) : Vec2(padding.z, padding.w);
}

} // namespace

LayoutSize LayoutSizeOf(RectTransform& rect) {
    LayoutSize size;
    for (const Ref<ILayoutSource>& source : rect.GetComponents<ILayoutSource>()) {
        auto* component = dynamic_cast<Component*>(&*source);
        if (!component || !component->IsEnabled()) continue;
        const LayoutSize offered = source->SizeForLayout();
        // Several sources on one object do not add up; the largest offer wins for each value and
        // axis.
        size.min = glm::max(size.min, offered.min);
        size.preferred = glm::max(size.preferred, offered.preferred);
        size.flexible = glm::max(size.flexible, offered.flexible);
    }
    // Runs after the merge so that the element can also lower a value that the content offered.
    if (const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>(); element && element->IsEnabled()) {
        element->Override(size);
    }
    // The minimum has the last word: a minimum of 120 with a preferred size of 80 yields 120.
    size.preferred = glm::max(size.preferred, size.min);
    return size;
}

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("ignoreLayout", &LayoutElement::ignoreLayout);
    fields.Add("minWidth", &LayoutElement::minWidth);
    fields.Add("minHeight", &LayoutElement::minHeight);
    fields.Add("preferredWidth", &LayoutElement::preferredWidth);
    fields.Add("preferredHeight", &LayoutElement::preferredHeight);
    fields.Add("flexibleWidth", &LayoutElement::flexibleWidth);
    fields.Add("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutElement::Override(LayoutSize& size) const {
    const auto set = [](float& to, float value) {
        // Zero is a real value: a preferred width of 0 replaces the content's offer, while the
        // default of -1 keeps it.
        if (value >= 0) to = value;
    };
    set(size.min.x, minWidth);
    set(size.min.y, minHeight);
    set(size.preferred.x, preferredWidth);
    set(size.preferred.y, preferredHeight);
    set(size.flexible.x, flexibleWidth);
    set(size.flexible.y, flexibleHeight);
}

void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& fields) {
    fields.Add("padding", &LinearLayoutGroup::padding);
    fields.Add("spacing", &LinearLayoutGroup::spacing);
    fields.Add("childAlignment", &LinearLayoutGroup::childAlignment);
    fields.Add("childControlWidth", &LinearLayoutGroup::childControlWidth);
    fields.Add("childControlHeight", &LinearLayoutGroup::childControlHeight);
    fields.Add("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth);
    fields.Add("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

// Sums the children along the group's own axis and takes the largest across it. Three children of
// 50 with a spacing of 10 and a padding of 5 at each end ask for 150 + 20 + 10 = 180.
LayoutSize LinearLayoutGroup::SizeForLayout() {
    const std::vector<RectTransform*> children = LaidOutChildren(*this);
    const bool control[2] = {childControlWidth, childControlHeight};
    LayoutSize size;
    for (int along = 0; along < 2; ++along) {
        float total = 0;
        float largest = 0;
        for (RectTransform* child : children) {
            const float wanted = control[along] ? LayoutSizeOf(*child).preferred[along] : child->Size()[along];
            total += wanted;
            largest = std::max(largest, wanted);
        }
        const Vec2 pad = PaddingAlong(padding, along);
        if (along == axis) {
            // The count is unsigned, so it is raised to 1 before the subtraction; an empty group
            // would otherwise wrap round to a huge spacing.
            total += spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
            size.preferred[along] = pad.x + pad.y + total;
        } else {
            size.preferred[along] = pad.x + pad.y + largest;
        }
    }
    size.min = size.preferred;
    return size;
}

// Works in two passes: the first picks each child's size and adds up what is used, the second
// walks a pen along the axis and places them. Positions count from the top left, so a column runs
// downwards.
void LinearLayoutGroup::ApplyLayout() {
    const std::vector<RectTransform*> children = LaidOutChildren(*this);
    if (children.empty()) return;
    const Vec2 area = dynamic_cast<RectTransform&>(GetTransform()).Size();
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const int cross = 1 - axis;
    const Vec2 mainPad = PaddingAlong(padding, axis);
    const Vec2 crossPad = PaddingAlong(padding, cross);
    const float mainRoom = area[axis] - mainPad.x - mainPad.y;
    const float crossRoom = area[cross] - crossPad.x - crossPad.y;

    std::vector<LayoutSize> sizes;
    std::vector<Vec2> chosen;
    float used = spacing * static_cast<float>(children.size() - 1);
    float flexible = 0;
    for (RectTransform* child : children) {
        LayoutSize size = LayoutSizeOf(*child);
        // Forced expansion gives each child a weight of at least 1, which takes effect only if the
        // group controls sizes along its axis.
        if (expand[axis]) size.flexible[axis] = std::max(size.flexible[axis], 1.f);
        Vec2 extent = child->Size();
        if (control[axis]) extent[axis] = size.preferred[axis];
        // Across the axis a controlled child fills the room or is capped to it; an uncontrolled
        // one keeps its size and may stick out.
        if (control[cross]) extent[cross] = expand[cross] ? crossRoom : std::min(size.preferred[cross], crossRoom);
        used += extent[axis];
        if (control[axis]) flexible += size.flexible[axis];
        sizes.push_back(size);
        chosen.push_back(extent);
    }
    const float spare = mainRoom - used;
    if (spare > 0 && flexible > 0) {
        // Spare room is shared by weight: 100 units between weights 1 and 3 become 25 and 75. When
        // the children need more than the room, nothing shrinks and they run past the end.
        for (std::size_t i = 0; i < children.size(); ++i) chosen[i][axis] += spare * sizes[i].flexible[axis] / flexible;
        // Marks the room as spent, so that the alignment step below does not hand it out again.
        used = mainRoom;
    }
    // Spare room that no child took sits where the alignment says, and in the gaps when children are to expand
    // but their sizes are their own.
    float pen = mainPad.x;
    float gap = spacing;
    if (used < mainRoom) {
        if (expand[axis] && !control[axis] && children.size() > 1) {
            // Each child gets an equal share, half before it and half after. Two children of 100
            // in a room of 300 without spacing leave 25 at each end and 50 between them.
            float each = (mainRoom - used) / static_cast<float>(children.size());
            pen += each / 2;
            gap += each;
        } else if (!(expand[axis] && !control[axis])) {
            pen += (mainRoom - used) * AlignmentShare(childAlignment, axis);
        } else {
            // Reached only by a single child, which is centred whatever the alignment says.
            pen += (mainRoom - used) / 2;
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 corner;
        corner[axis] = pen;
        corner[cross] = crossPad.x + (crossRoom - chosen[i][cross]) * AlignmentShare(childAlignment, cross);
        PlaceFromTopLeft(*children[i], corner, chosen[i]);
        pen += chosen[i][axis] + gap;
    }
}

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Add("padding", &GridLayoutGroup::padding);
    fields.Add("cellSize", &GridLayoutGroup::cellSize);
    fields.Add("spacing", &GridLayoutGroup::spacing);
    fields.Add("childAlignment", &GridLayoutGroup::childAlignment);
    fields.Add("constraint", &GridLayoutGroup::constraint);
    fields.Add("constraintCount", &GridLayoutGroup::constraintCount);
}

glm::ivec2 GridLayoutGroup::Cells(int count, float width) const {
    const int limit = std::max(constraintCount, 1);
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = limit;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up, so that the rows never exceed the limit: 7 children in 3 rows need 3 columns.
        // There can be fewer rows, as 4 children give 2 columns and 2 rows.
        columns = (count + limit - 1) / limit;
    } else {
        // One extra spacing is added because the last column needs no gap after it. A width of 320
        // with cells of 100 and a spacing of 10 gives 330 / 110 = 3 columns; the small addition
        // below keeps rounding from losing the third.
        const float room = width - padding.x - padding.y + spacing.x;
        columns = std::max(1, static_cast<int>(std::floor((room + 1e-3f) / (cellSize.x + spacing.x))));
    }
    // At least one column always remains, since the line below and ApplyLayout divide by it.
    // Without children the result is one column and no rows.
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    return {columns, (count + columns - 1) / columns};
}

LayoutSize GridLayoutGroup::SizeForLayout() {
    const int count = static_cast<int>(LaidOutChildren(*this).size());
    // A flexible grid counts its columns from the present width, so the height it asks for changes
    // with that width.
    const glm::ivec2 cells = Cells(count, dynamic_cast<RectTransform&>(GetTransform()).Size().x);
    LayoutSize size;
    size.preferred = {padding.x + padding.y + cells.x * cellSize.x + (cells.x - 1) * spacing.x,
                      padding.z + padding.w + cells.y * cellSize.y + std::max(cells.y - 1, 0) * spacing.y};
    size.min = size.preferred;
    return size;
}

void GridLayoutGroup::ApplyLayout() {
    const std::vector<RectTransform*> children = LaidOutChildren(*this);
    const Vec2 area = dynamic_cast<RectTransform&>(GetTransform()).Size();
    const glm::ivec2 cells = Cells(static_cast<int>(children.size()), area.x);
    const Vec2 block{cells.x * cellSize.x + (cells.x - 1) * spacing.x,
                     cells.y * cellSize.y + (cells.y - 1) * spacing.y};
    const Vec2 room{area.x - padding.x - padding.y, area.y - padding.z - padding.w};
    // The alignment moves the block of cells as a whole, so an incomplete last row still starts in
    // the first column.
    const Vec2 start{padding.x + (room.x - block.x) * AlignmentShare(childAlignment, 0),
                     padding.z + (room.y - block.y) * AlignmentShare(childAlignment, 1)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 3 columns, the child at index 4 lands in column 1 of row 1, both counted from zero.
        const int column = static_cast<int>(i) % cells.x;
        const int row = static_cast<int>(i) / cells.x;
        PlaceFromTopLeft(*children[i], start + Vec2(column, row) * (cellSize + spacing), cellSize);
    }
}

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Add("horizontalFit", &ContentSizeFitter::horizontalFit);
    fields.Add("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::ApplyLayout() {
    auto& rect = dynamic_cast<RectTransform&>(GetTransform());
    // Both axes use sizes measured before either is changed, so a new width does not affect the
    // height chosen in this call.
    const LayoutSize size = LayoutSizeOf(rect);
    const FitMode fits[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) continue;
        rect.SetSizeWithCurrentAnchors(static_cast<Axis>(axis),
                                       fits[axis] == FitMode::MinSize ? size.min[axis] : size.preferred[axis]);
    }
}

} // namespace topfloor
