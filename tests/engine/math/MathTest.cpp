/*
 * Checks rotations, damping, curves, noise and random draws against values worked out by hand or
 * properties that hold over many inputs. The first five tests call functions directly; the last
 * two use the engine fixture, since the static Random draws start over when the engine restarts.
 */
#include <set>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

TEST(Rotations, SpaceIsLeftHandedAndAnglesApplyZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * axis::forward, IsNear(axis::right));
    EXPECT_THAT(Euler(90, 0, 0) * axis::forward, IsNear(axis::down));
    // Right turns to up about z, then to forward about x, then back to right about y. Taken in the
    // reverse order it would end on left.
    EXPECT_THAT(Euler(90, 90, 90) * axis::right, IsNear(axis::right));
    EXPECT_NEAR(SignedAngle(axis::forward, axis::right, axis::up), 90, 1e-3f);
    // Angles read back in the range from 0 to 360, so -10 becomes 350.
    EXPECT_THAT(EulerAngles(Euler(-10, -90, 0)), IsNear({350, 270, 0}));
    EXPECT_THAT(EulerAngles(LookRotation({1, -1, 0})), IsNear({45, 90, 0}));
}

TEST(Rotations, AnglesReadBackToTheSameRotation) {
    RandomSource random(1);
    // At a pitch of 90 or -90, yaw and roll turn about the same axis and many triples mean one
    // rotation, so the test compares rotations and not angles.
    std::vector<Quat> rotations{Euler(90, 40, 25), Euler(-90, 40, 25), Euler(180, 0, 0)};
    for (int i = 0; i < 200; ++i) rotations.push_back(random.Rotation());
    for (const Quat& rotation : rotations) EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.02f);
}

TEST(Rotations, DegenerateDirectionsGiveSoundAnswers) {
    EXPECT_EQ(Normalized(Vec3(0, 1e-5f, 0)), Vec3());
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_THAT(LookRotation(axis::up) * axis::forward, IsNear(axis::up));
    EXPECT_THAT(FromToRotation(axis::forward, axis::back) * Vec3(0, 1, 1), IsNear({0, 1, -1}));
    EXPECT_THAT(FromToRotation(axis::up, axis::down) * axis::up, IsNear(axis::down));
    EXPECT_NEAR(Angle(RotateTowards(axis::forward, axis::back, 30), axis::forward), 30, 1e-2f);
}

TEST(Smoothing, DampingArrivesWithoutOvershootAtAnyFrameRate) {
    const auto after = [](float seconds, int frames) {
        float value = 0, velocity = 0;
        for (int i = 0; i < frames; ++i) {
            // The velocity is passed by reference and carries over from frame to frame.
            value = SmoothDamp(value, 10, velocity, 0.3f, seconds / frames);
            EXPECT_LE(value, 10);
        }
        return value;
    };
    EXPECT_NEAR(after(0.3f, 6), after(0.3f, 60), 1e-3f);
    // Critical damping after one smoothing time covers 1 - 3 / e^2 of the way, 0.594 of 10.
    EXPECT_NEAR(after(0.3f, 6), 5.94f, 0.01f);
    EXPECT_NEAR(after(3, 60), 10, 1e-3f);
    // A step of no time leaves the value alone instead of dividing by zero.
    EXPECT_EQ(after(0, 1), 0);
}

TEST(Curves, KeysBlendByTheirSlopesAndHoldAtTheEnds) {
    // The keys are listed out of time order. From 0 to 1 both slopes are flat, so a quarter of the
    // way gives 4 * (3 / 16 - 2 / 64) = 0.625; after 1 no slope is set and the line is straight, 4
    // - 4 * 0.25 = 3.
    const Curve curve{{2, 0}, {0, 0, 0, 0}, {1, 4, 0, {}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 3);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(9), 0);
}

TEST(Noise, ItIsSmoothAndFillsItsRange) {
    Bounds reached;
    for (float x = -20; x < 20; x += 0.01f) {
        ASSERT_NEAR(PerlinNoise(x, 0.37f), PerlinNoise(x + 0.01f, 0.37f), 0.03f);
        reached.Encapsulate(Vec3(PerlinNoise(x, 0.37f)));
    }
    EXPECT_LT(reached.min.x, 0.3f);
    EXPECT_GT(reached.max.x, 0.7f);
}

using Chance = EngineTest;

TEST_F(Chance, RangesKeepTheirEnds) {
    std::set<int> seen;
    // The upper end is left out, except that an empty range gives its single end.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(Chance, TheSeedDecidesAndEachSourceKeepsToItself) {
    const float first = Random::Value();
    Restart();
    EXPECT_NE(Random::Picks().Value(), first);
    EXPECT_NE(Random::NewSource().Value(), first);
    // Equal only if the draws from the two other sources above did not advance this one.
    EXPECT_EQ(Random::Value(), first);
    Restart([](LaunchSettings& settings) { settings.seed = 2; });
    EXPECT_NE(Random::Value(), first);
}

} // namespace
} // namespace topfloor
