#include "engine/math/BezierSpline.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class Splines : public EngineTest {};

TEST_F(Splines, PointsAndTangentsFollowTheSegmentsInTheWorld) {
    const Ref<BezierSpline> spline = Spawn<BezierSpline>();
    // A quarter circle from +z round to +x, then straight on, in an object moved up by 1.
    spline->GetTransform().SetPosition({0, 1, 0});
    const float k = 0.5523f * 4;
    spline->SetPoints({{0, 0, 4}, {k, 0, 4}, {4, 0, k}, {4, 0, 0}, {4, 0, -1}, {4, 0, -2}, {4, 0, -3}});
    EXPECT_THAT(spline->GetPoint(0), IsNear({0, 1, 4}));
    EXPECT_THAT(spline->GetPoint(1), IsNear({4, 1, -3}));
    EXPECT_THAT(spline->GetTangent(0), IsNear(axis::right));
    EXPECT_THAT(spline->GetTangent(0.95f), IsNear(axis::back));
    EXPECT_NEAR(spline->Length(), 2 * pi + 3, 0.01f);

    // Even steps of t are even steps along the line, across segments of different lengths.
    for (int i = 0; i < 10; ++i) {
        const float t = i / 10.f;
        EXPECT_NEAR(Distance(spline->GetPoint(t), spline->GetPoint(t + 0.1f)), spline->Length() / 10, 0.05f) << t;
    }
}

TEST_F(Splines, AWrongNumberOfPointsIsRefused) {
    const Ref<BezierSpline> spline = Spawn<BezierSpline>();
    EXPECT_THROW(spline->SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), std::invalid_argument);
}

} // namespace
} // namespace topfloor
