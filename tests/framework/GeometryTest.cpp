/*
 * Checks the ground-plane vector, the Helper maths and the Helper scene functions against worked
 * values. The maths tests call pure functions, while the fixtures built on EngineTest load small
 * YAML scenes and look objects up by name. Walk results are gathered as lists of names, so both
 * the visited nodes and their order are compared. The last test also runs time forward to see a
 * one-shot sound come and go.
 */
#include <map>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/content/AssetLibrary.h"
#include "engine/scene/Objects.h"
#include "framework/Helper.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

// Vector2z keeps x and z, so {1, 7, 2} becomes (1, 2) and comes back with height 0. Its up is
// therefore the world's forward, while a plain Vec2 is taken over component by component.
TEST(GroundPlane, ConvertsByDroppingTheHeight) {
    const Vector2z flat = Vec3{1, 7, 2};
    EXPECT_EQ(flat, Vector2z(1, 2));
    EXPECT_EQ(Vec3(flat), Vec3(1, 0, 2));
    EXPECT_EQ(Vector2z(Vec2{3, 4}), Vector2z(3, 4));
    EXPECT_EQ(Vec3(Vector2z::up), axis::forward);
    EXPECT_EQ(Vec3(Vector2z::right), axis::right);

    const Vector2z a{1, 2}, b{3, 5};
    // Lerp does not clamp its factor: 2 runs past b to (1, 2) + 2 * (2, 3) = (5, 8).
    EXPECT_EQ(Vector2z::Lerp(a, b, 2), 2 * b - a);
    EXPECT_EQ(Vector2z::Dot(a, b), 13);
    // 1 * 5 - 2 * 3 = -1, so the sign depends on the order of the arguments.
    EXPECT_EQ(Vector2z::Cross(a, b), -1);
    EXPECT_EQ(a * b, Vector2z(3, 10));
    EXPECT_EQ(Vector2z(3, 4).magnitude(), 5);
    EXPECT_EQ(Vector2z(3, 4).normalized(), Vector2z(0.6f, 0.8f));
    // A zero vector has no direction, and the answer is NaN rather than zero. NaN compares unequal
    // to everything, itself included, hence isnan here.
    EXPECT_TRUE(std::isnan(Vector2z::zero.normalized().x));

    EXPECT_EQ(Vector2z(1, -2.54f).ToString(), "(1.0, -2.5)");
    EXPECT_EQ(Vector2z(1, -2.54f).ToString("F2"), "(1.00, -2.54)");
}

TEST(PlaneMaths, RotationsConesAndWaves) {
    EXPECT_THAT(Helper::RotateVector({1, 0}, 90), IsNear2({0, 1}));
    EXPECT_THAT(Helper::AngleVec(180, 2), IsNear2({-2, 0}));
    EXPECT_EQ(Helper::Ortho({1, 2}), Vec2(-2, 1));
    EXPECT_EQ(Helper::Cross({1, 0}, {0, 1}), 1) << "anticlockwise is positive";
    EXPECT_EQ(Helper::Cross({0, 1}, {1, 0}), -1);
    // The rotation carries the x axis onto the given direction.
    EXPECT_THAT(Helper::RotateTo(Vec2{0, 1}, 0) * axis::right, IsNear(axis::up));

    // The angle is the full opening, so half of it counts to each side. InConeXZ leaves the height
    // out: {3, 10, 4} measures 5 on the ground, whatever its 10 upwards.
    const struct {
        float distance, angle;
        Vec3 point;
        bool inside;
    } cones[] = {
        {5, 90, {3, 10, 4}, true},  // length 5 is not beyond 5, and 36.9 degrees off is within 45
        {5, 70, {3, 10, 4}, false}, // 36.9 is beyond half of 70
        {4.9f, 90, {3, 0, 4}, false},
        {5, 90, {0, 0, -1}, false},
    };
    for (const auto& cone : cones) {
        EXPECT_EQ(Helper::InConeXZ(cone.distance, cone.angle, cone.point, axis::forward), cone.inside) << cone.angle;
    }
    EXPECT_TRUE(Helper::InCone(5, 90, Vec3{3, 0, 4}, axis::forward));
    // InCone does count the height: the same point is now sqrt(9 + 100 + 16), about 11.2, away and
    // beyond 5.
    EXPECT_FALSE(Helper::InCone(5, 90, Vec3{3, 10, 4}, axis::forward));

    // Both results fit an offset plus an amplitude times the wave, with half a turn per unit: 1 +
    // 2 * sin(pi / 2) = 3, and 0 + 1 * cos(pi) = -1.
    EXPECT_FLOAT_EQ(Helper::WaveSin(0.5f, 1, 2, 1), 3);
    EXPECT_FLOAT_EQ(Helper::WaveCos(1, 0, 1, 1), -1);
}

class RandomPlaneMaths : public EngineTest {};

// Random results have no fixed value to compare with, so twenty draws are held to their range and
// length instead.
TEST_F(RandomPlaneMaths, OffsetsStayWithinAHalfAndDirectionsAreOneLong) {
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(Helper::crnd(), testing::AllOf(testing::Ge(-0.5f), testing::Le(0.5f)));
        EXPECT_NEAR(Length(Helper::rndVec()), 1, 1e-5f);
    }
}

TEST(PlaneMaths, TurningTowardsATargetGoesTheShortWayAndWrapsOnTheNextCall) {
    float angle = 350;
    std::vector<float> steps;
    for (int i = 0; i < 5; ++i) {
        Helper::RotToTar(angle, 10, 5);
        steps.push_back(angle);
    }
    // Going up through 360 is 20 degrees, going down 340. Exactly 360 is left alone and 365 is
    // handed back unwrapped; the fourth call first brings it to 5, then steps to 10, where the
    // fifth stays. Callers can therefore see angles a step above 360.
    EXPECT_THAT(steps, ElementsAre(355, 360, 365, 10, 10));

    angle = -400;
    Helper::RotToTar(angle, -90, 1);
    // A single wrap: -400 becomes -40, and 270 lies the long way up, so the step goes down.
    EXPECT_EQ(angle, -41);
}

class Hierarchies : public EngineTest {};

TEST_F(Hierarchies, WalksMeetEachNodeBeforeItsChildren) {
    LoadScene(R"(
        - name: Root
          children:
            - {name: A, children: [{name: A1}, {name: A2}]}
            - {name: B}
    )");
    std::vector<std::string> met;
    // Each walk appends to the same list, and std::exchange empties it for the next one. The
    // starting node is not passed to the action in these walks, and parents come nearest first.
    const auto note = [&](Transform& node) { met.push_back(node.Name()); };
    Helper::RunActionToAllChildren(*Get("Root"), note);
    EXPECT_THAT(std::exchange(met, {}), ElementsAre("A", "A1", "A2", "B"));
    Helper::RunActionToChildren(*Get("Root"), note);
    EXPECT_THAT(std::exchange(met, {}), ElementsAre("A", "B"));
    Helper::RunActionToAllParents(*Get("A2"), note);
    EXPECT_THAT(std::exchange(met, {}), ElementsAre("A", "Root"));
    // The number 2 is handed on to the callback with each child, giving "A1" + "2" and "A2" + "2".
    Helper::DoFunctionForAllChilds(
        *Get("A"), 2, [&](Transform& node, float f) { met.push_back(node.Name() + std::to_string(int(f))); });
    EXPECT_THAT(met, ElementsAre("A12", "A22"));

    // The test climbs the whole chain and starts with the node itself: A1 passes for itself and
    // for its grandparent Root, while B, on another branch, does not.
    EXPECT_TRUE(Helper::isDirectParent(*Get("A1"), *Get("A1")));
    EXPECT_TRUE(Helper::isDirectParent(*Get("Root"), *Get("A1")));
    EXPECT_FALSE(Helper::isDirectParent(*Get("B"), *Get("A1")));

    std::string parentPath;
    // The node is returned and its path goes out through the second argument. A path without a
    // slash has no parent to name, so it throws.
    EXPECT_EQ(Helper::GetParent("Root/A/A1", parentPath), Get("A"));
    EXPECT_EQ(parentPath, "Root/A");
    EXPECT_THROW(Helper::GetParent("Root", parentPath), std::invalid_argument);

    EXPECT_EQ(Helper::DictionaryToString(std::map<std::string, int>{}), "{");
    EXPECT_EQ(Helper::DictionaryToString(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "{a : 1, b : 2, ");
}

// Off fails by its own switch and Under by its inactive parent, though Under itself is active.
// Deep shows that nesting alone excludes nothing.
TEST_F(Hierarchies, FindKeepsOnlyEnabledComponentsOnActiveObjects) {
    LoadScene(R"(
        - {name: On, AudioSource: }
        - {name: Off, AudioSource: {enabled: false}}
        - {name: Parent, active: false, children: [{name: Under, AudioSource: }]}
        - {name: Other, children: [{name: Deep, AudioSource: }]}
    )");
    const std::vector<Ref<AudioSource>> found = Helper::Find<AudioSource>();
    // Stops here on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], Get<AudioSource>("On"));
    EXPECT_EQ(found[1], Get<AudioSource>("Deep"));
}

TEST_F(Hierarchies, ALineStretchesBetweenItsEnds) {
    LoadScene("[{name: Line}]");
    // The object sits at the midpoint, its x axis turned along the line: x scale is the length 4,
    // y scale the width 0.5.
    Helper::UpdateLine(*Get("Line"), {0, 0}, {0, 4}, 0.5f, true);
    EXPECT_THAT(Get("Line")->Position(), IsNear({0, 2, 0}));
    EXPECT_THAT(Get("Line")->LocalScale(), IsNear({4, 0.5f, 1}));
    EXPECT_THAT(Get("Line")->Right(), IsNear(axis::up));
}

TEST_F(Hierarchies, AOneShotSoundPlaysFromTheCameraAndGoesAfterItsClip) {
    Write("sounds/blip.yaml", "{length: 0.5, voices: [{wave: Sine}]}");
    LoadScene("[{name: MainCamera, at: [1, 2, 3]}]");
    EXPECT_THROW(Helper::PlaySound(nullptr, 1), std::exception);
    const Ref<AudioClip> clip = LoadAsset<AudioClip>("blip");
    const Ref<SceneObject> sound = Helper::PlaySound(clip, 0.3f);
    EXPECT_EQ(sound->Name(), "snd");
    EXPECT_THAT(sound->GetTransform().Position(), IsNear({1, 2, 3}));
    EXPECT_EQ(sound->GetTransform().Parent(), Get("MainCamera"));
    const Ref<AudioSource> source = sound->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    const Ref<SceneObject> cut = Helper::PlaySound(clip, 1);
    Helper::StopSound(*cut);
    EXPECT_FALSE(cut->GetComponent<AudioSource>()->IsPlaying());
    // The clip lasts 0.5, and its object outlives it a little: still there at 0.55, gone by 0.65.
    // A Ref turns false once its object is destroyed.
    Play(0.55f);
    EXPECT_TRUE(sound);
    Play(0.1f);
    EXPECT_FALSE(sound);
}

} // namespace
} // namespace topfloor
