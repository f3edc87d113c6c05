/*
 * Loads scenes with layout groups, lets one frame run so that the groups place their children, and
 * compares the rectangles with sums worked out by hand. The numbers assume the 1080 x 1920 screen
 * set up for each test, on which a canvas unit is one pixel. Since y grows upwards, a child's
 * lower edge is the group's top minus everything stacked down to it.
 */
#include "InterfaceTest.h"
#include "engine/ui/Layout.h"

namespace topfloor {
namespace {

class Layouts : public InterfaceTest {
protected:
    void SetUp() override { UseScreen(1080, 1920); }

    /// A rectangle's place on the screen: its bottom left corner and its size.
    static Rect ScreenRect(std::string_view name) {
        const auto corners = Get<RectTransform>(name)->WorldCorners();
        return {Vec2(corners[0]), Vec2(corners[2] - corners[0])};
    }
};

TEST_F(Layouts, AColumnStacksItsChildrenAndItsFitterWrapsThem) {
    // The column's top left corner is at (100, 1820) on the screen.
    LoadScene(R"(
        - name: Screen
          RectTransform: {}
          Canvas: {}
          children:
            - name: Column
              RectTransform: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [100, -100], sizeDelta: [500, 0]}
              VerticalLayoutGroup: {padding: [10, 20, 30, 40], spacing: 10, childControlWidth: true, childControlHeight: true, childForceExpandHeight: false}
              ContentSizeFitter: {verticalFit: PreferredSize}
              children:
                - {name: A, RectTransform: {}, LayoutElement: {preferredHeight: 100}}
                - {name: B, RectTransform: {}, LayoutElement: {preferredHeight: 50}}
                - {name: Hidden, active: false, RectTransform: {}, LayoutElement: {preferredHeight: 1000}}
                - {name: Loose, RectTransform: {sizeDelta: [10, 10]}, LayoutElement: {ignoreLayout: true}}
                - {name: C, RectTransform: {}, LayoutElement: {preferredHeight: 100}}
    )");
    Step();
    // The padding reads left, right, top, bottom. The fitter makes the column 30 + 260 + 40 high
    // plus a spacing of 10, which is 340; the inactive child and the one that ignores layout add
    // neither height nor spacing.
    EXPECT_THAT(ScreenRect("Column").size, IsNear2({500, 30 + 100 + 10 + 50 + 10 + 100 + 40}));
    EXPECT_THAT(ScreenRect("A").min, IsNear2({110, 1820 - 30 - 100}));
    // The group controls the width: 500 less 10 on the left and 20 on the right leaves 470.
    EXPECT_THAT(ScreenRect("A").size, IsNear2({470, 100}));
    EXPECT_THAT(ScreenRect("B").min, IsNear2({110, 1820 - 30 - 100 - 10 - 50}));
    // The 270 are the three heights and the two gaps: 100 + 10 + 50 + 10 + 100.
    EXPECT_THAT(ScreenRect("C").min, IsNear2({110, 1820 - 30 - 270}));
    // Outside the layout, this child keeps the size it was given.
    EXPECT_THAT(ScreenRect("Loose").size, IsNear2({10, 10}));
}

TEST_F(Layouts, AGridFillsRowsOfCellsAndARowSharesOutItsRoom) {
    LoadScene(R"(
        - name: Screen
          RectTransform: {}
          Canvas: {}
          children:
            - name: Grid
              RectTransform: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], sizeDelta: [1000, 1000]}
              GridLayoutGroup: {cellSize: [100, 150], spacing: [10, 20], constraint: FixedColumnCount, constraintCount: 3}
              children:
                - {name: G0, RectTransform: {}}
                - {name: G1, RectTransform: {}}
                - {name: G2, RectTransform: {}}
                - {name: G3, RectTransform: {}}
            - name: Row
              RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [620, 100]}
              HorizontalLayoutGroup: {spacing: 20, childControlWidth: true, childControlHeight: true}
              children:
                - {name: Wide, RectTransform: {}, LayoutElement: {preferredWidth: 200, flexibleWidth: 1}}
                - {name: Narrow, RectTransform: {}, LayoutElement: {preferredWidth: 100, flexibleWidth: 3}}
    )");
    Step();
    // The second cell starts after one cell and one gap, at 100 + 10.
    EXPECT_THAT(ScreenRect("G1").min, IsNear2({110, 1920 - 150}));
    // The grid is wide enough for all four cells in a row, so it is the fixed count of three
    // columns that sends the fourth to a second row, 20 below the first.
    EXPECT_THAT(ScreenRect("G3").min, IsNear2({0, 1920 - 150 - 20 - 150}));
    EXPECT_THAT(ScreenRect("G3").size, IsNear2({100, 150}));
    // 300 units are left over, shared one to three.
    EXPECT_THAT(ScreenRect("Wide").size, IsNear2({275, 100}));
    // Of 620, the gap takes 20 and the preferred widths 300. The first child gets 200 + 75 = 275
    // and the second 100 + 225 = 325, so the second begins at 275 + 20 = 295.
    EXPECT_THAT(ScreenRect("Narrow").min, IsNear2({295, 0}));
    EXPECT_THAT(ScreenRect("Narrow").size, IsNear2({325, 100}));
}

} // namespace
} // namespace topfloor
