/*
 * Checks where anchors, pivots and canvas scaling put rectangles on screens of several shapes. The
 * shared scene has an element fixed to the top right corner, a bar stretched along the bottom, and
 * a badge on the bar. Each test picks its own screen size and steps a frame, so that the layout
 * uses that size before positions are read.
 */
#include "InterfaceTest.h"
#include "engine/ui/RectTransform.h"

namespace topfloor {
namespace {

class RectTransforms : public InterfaceTest {
protected:
    // No screen size is set here, so a test calls UseScreen itself before it reads any position.
    void SetUp() override {
        LoadScene(R"(
            - name: Screen
              RectTransform: {}
              Canvas: {}
              children:
                - name: Corner
                  RectTransform: {anchorMin: 1, anchorMax: 1, pivot: 1, anchoredPosition: [-20, -40], sizeDelta: [200, 100]}
                - name: Bar
                  RectTransform: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], sizeDelta: [-100, 150]}
                  children:
                    - name: Badge
                      RectTransform: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 0], sizeDelta: [50, 50]}
                      Canvas: {sortingOrder: 5}
        )");
    }

    static Rect ScreenRect(std::string_view name) {
        const auto corners = Get<RectTransform>(name)->WorldCorners();
        return {Vec2(corners[0]), Vec2(corners[2] - corners[0])};
    }
};

TEST_F(RectTransforms, AnchorsAndPivotPlaceRectanglesOnScreensOfTwoShapes) {
    // On the first screen the corner starts at 1080 - 20 - 200 = 860 and 1920 - 40 - 100 = 1780.
    // On the second everything is halved, as 540 is half of 1080, but the corner still hangs from
    // the real top edge: 1170 - 20 - 50 = 1100.
    struct Case {
        glm::ivec2 screen;
        Rect corner;
        Rect bar;
        Rect badge;
    };
    // The canvas scales with the width (the badge, a canvas of its own, is still placed by the outer one) from 1080 x
    // 1920: a taller screen gains height, not width.
    const Case cases[] = {
        {{1080, 1920}, {{860, 1780}, {200, 100}}, {{50, 0}, {980, 150}}, {{50, 150}, {50, 50}}},
        {{540, 1170}, {{430, 1100}, {100, 50}}, {{25, 0}, {490, 75}}, {{25, 75}, {25, 25}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.screen.y);
        UseScreen(test.screen.x, test.screen.y);
        Step();
        for (const auto& [name, expected] :
             {std::pair{"Corner", test.corner}, {"Bar", test.bar}, {"Badge", test.badge}}) {
            const Rect actual = ScreenRect(name);
            EXPECT_THAT(actual.min, IsNear2(expected.min)) << name;
            EXPECT_THAT(actual.size, IsNear2(expected.size)) << name;
        }
    }
}

TEST_F(RectTransforms, AnExpandingCanvasHoldsTheWholeReferenceOnEveryShapeOfPhone) {
    LoadScene("[{name: Screen, RectTransform: {}, Canvas: {expand: true}}]");
    // The smaller of the two ratios sets the scale. For 720 x 960 they are 0.667 and 0.5, so the
    // canvas measures 720 / 0.5 = 1440 by 960 / 0.5 = 1920.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{540, 960}, {1080, 1920}},  // 9:16, the reference's own shape
        {{540, 1260}, {1080, 2520}}, // 9:21 gains height
        {{720, 960}, {1440, 1920}},  // 3:4 gains width
    };
    for (const auto& [screen, size] : cases) {
        SCOPED_TRACE(screen.y);
        UseScreen(screen.x, screen.y);
        Step();
        EXPECT_THAT(Get<Canvas>("Screen")->Size(), IsNear2(size));
        EXPECT_THAT(ScreenRect("Screen").size, IsNear2(Vec2(screen)));
    }
}

TEST_F(RectTransforms, MovingTheTransformMovesTheAnchoredPosition) {
    UseScreen(1080, 1920);
    Step();
    const Ref<RectTransform> corner = Get<RectTransform>("Corner");
    // Moving goes through the transform, yet the anchored position has to take it over, from -20
    // to -120; otherwise the next layout would put the element back.
    corner->Move({-100, 0, 0});
    Step();
    EXPECT_THAT(corner->AnchoredPosition(), IsNear2({-120, -40}));
    EXPECT_THAT(ScreenRect("Corner").min, IsNear2({760, 1780}));

    // A field set directly, as an animation does, is placed at the next layout.
    corner->SetSizeDelta({300, 100});
    // With the pivot at the right edge, that edge stays at 960 and the extra width goes to the
    // left: 960 - 300 = 660. No frame is stepped before this is read.
    EXPECT_THAT(ScreenRect("Corner").min, IsNear2({660, 1780}));
}

} // namespace
} // namespace topfloor
