/*
 * Checks the framework's small helpers: list editing, random picks, angle and vector arithmetic,
 * colour text, layer masks, copying of scene objects, hierarchy search and text conversion. Most
 * checks concern the edges, such as empty lists, weights of zero, values that are not finite and
 * unknown names, because callers depend on the fallback they get there. Some helpers change their
 * argument in place and others return a changed copy, and the tests show which is which. The scene
 * tests use a component that records what it knew when it woke.
 */
#include <cmath>
#include <map>

#include "engine/scene/Objects.h"
#include "framework/ComponentsExtensions.h"
#include "framework/FrameworkExtensions.h"
#include "framework/LayerExtensions.h"
#include "framework/SceneUtils.h"
#include "framework/StringExt.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

using FE = FrameworkExtensions;

/// Notes at its wake what its set-up had given it by then.
struct Waker : Behaviour {
    // Makes label a described field, so scene text can set it and copies carry it over.
    static void Describe(Fields<Waker>& fields) { fields.Add("label", &Waker::label); }
    void Awake() override { labelAtWake = label; }

    int label = 0;
    // Stays at -1 until Awake runs, which lets a test tell an object that has not woken from one
    // that woke with label 0.
    int labelAtWake = -1;
};

struct Chance : IRandom {
    explicit Chance(float weight) : weight(weight) {}
    float ReturnChance() const override { return weight; }
    float weight;
};

class Extensions : public EngineTest {
protected:
    // Registered up front, since the scene texts name Waker as a component.
    Extensions() { Register<Waker>(); }
};

TEST_F(Extensions, ArraysGrowAndShrinkByCopying) {
    int a = 1, b = 2, c = 3, x = 9;
    std::vector<int*> gappy{&a, nullptr, &b};
    // Fills the first empty slot rather than appending, and returns the same list it was given.
    std::vector<int*>& same = FE::AddOrPopulate(gappy, &x);
    EXPECT_EQ(&same, &gappy);
    EXPECT_THAT(gappy, ElementsAre(&a, &x, &b));

    std::vector<int*> full{&a, &b, &c};
    FE::AddOrPopulate(full, &x);
    // With no empty slot the list grows by ten: 3 + 10 = 13. The value takes the first new slot
    // and the other nine stay null.
    ASSERT_EQ(full.size(), 13u);
    EXPECT_EQ(full[3], &x);
    EXPECT_EQ(std::count(full.begin(), full.end(), nullptr), 9);
    // A growth step below one slot still makes room for the value.
    std::vector<int*> tight{&a};
    FE::AddOrPopulate(tight, &x, 0);
    EXPECT_THAT(tight, ElementsAre(&a, &x));

    // The new value goes after the given index, so index 0 puts 9 in second place.
    EXPECT_THAT(FE::AddAt(std::vector{1, 2, 3}, 9, 0), ElementsAre(1, 9, 2, 3));
    // An index past the end still adds a slot, but the value is not stored and the slot keeps its
    // default of 0.
    EXPECT_THAT(FE::AddAt(std::vector{1, 2}, 9, 5), ElementsAre(1, 2, 0));
    EXPECT_THAT(FE::Add(std::vector{1}, 4), ElementsAre(1, 4));
    EXPECT_EQ(FE::Increase(std::vector<Color>{colors::white}, 1).back(), colors::clear);

    // Only the first match goes; RemoveAll below takes out every one.
    EXPECT_THAT(FE::Remove(std::vector{1, 2, 1}, 1), ElementsAre(2, 1));
    EXPECT_THAT(FE::Remove(std::vector{1, 2}, 7), ElementsAre(1, 2));
    EXPECT_THAT(FE::RemoveAt(std::vector{1, 2, 3}, 1), ElementsAre(1, 3));
    EXPECT_THROW(FE::RemoveAt(std::vector{1, 2, 3}, 3), std::out_of_range);
    EXPECT_EQ(FE::IndexOf(std::vector<int*>{nullptr, &b, &b}, &b), 1);
    // Searching for null finds nothing, even though the list holds a null at index 0.
    EXPECT_EQ(FE::IndexOf(std::vector<int*>{nullptr, &b}, static_cast<int*>(nullptr)), -1);
    EXPECT_EQ(FE::FirstOrDefault(std::vector<int*>{}), nullptr);

    std::vector<int> list{1, 2, 1, 3};
    FE::RemoveAll(list, 1);
    EXPECT_THAT(list, ElementsAre(2, 3));
    FE::Run(list, [](int& element) { element *= 10; });
    std::vector<int> seen;
    FE::Run(list, [&](int i) { seen.push_back(i); });
    EXPECT_THAT(list, ElementsAre(20, 30));
}

TEST_F(Extensions, WeightedPicksNeverDrawAWeightOfZero) {
    std::map<int, int> counts;
    // The weights add up to 4, so index 2 should come up 3/4 of the time. Over 4000 draws the
    // standard deviation is about 0.007, so a margin of 0.03 leaves room for chance.
    for (int i = 0; i < 4000; ++i) ++counts[FE::GetRandom(std::vector<float>{1, 0, 3})];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
    // When all weights are zero the first index is the fallback; -1 is kept for an empty list.
    EXPECT_EQ(FE::GetRandom(std::vector<float>{0, 0, 0}), 0);
    EXPECT_EQ(FE::GetRandom(std::vector<float>{}), -1);
    // This variant returns the chosen weight itself, here 5, and not its index.
    EXPECT_EQ(FE::GetRandomArg(std::vector<float>{0, 5}), 5);
    EXPECT_EQ(FE::GetRandomArg(std::vector<float>{}), -1);

    Chance none(0), some(2);
    const std::vector<const Chance*> zeros{&none, &none};
    int index = 7;
    EXPECT_EQ(FE::GetRandom(zeros, index), &none);
    // With only zero weights the first element is still returned, but the index of -1 tells the
    // caller that nothing was really drawn.
    EXPECT_EQ(index, -1);
    EXPECT_EQ(FE::GetRandom(std::vector<const Chance*>{&none, &some}, index), &some);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(FE::GetRandom(std::vector<const Chance*>{}, index), nullptr);
    EXPECT_EQ(index, -1);

    // More weights than elements: the extra weights count for nothing, so the pick stays in the list.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(FE::GetRandom(std::vector{5, 6}, std::vector<float>{0, 1, 100}), 6);
}

TEST_F(Extensions, UniformPicksAnswerEmptyOutsideTheirLimits) {
    int a = 1, b = 2;
    const std::vector<int*> both{&a, &b};
    EXPECT_EQ(FE::Random(std::vector<int*>{}), nullptr);
    EXPECT_EQ(FE::RandomIndex(std::vector<int>{}), -1);
    // The second list holds the values to leave out. Excluding everything leaves null, and
    // excluding a leaves only b.
    EXPECT_EQ(FE::ReturnRandom(both, both), nullptr);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(FE::ReturnRandom(both, {&a}), &b);

    std::vector<int*> empty;
    int index = 5;
    EXPECT_EQ(FE::RandomValueAndRemove(empty, index), nullptr);
    // An empty list sets the index to 0, not -1, so the caller has to test the returned pointer.
    EXPECT_EQ(index, 0);
    std::vector<int*> taken = both;
    int* first = FE::RandomValueAndRemove(taken, index);
    // The list both was not changed, so the index, which refers to the list before removal, can be
    // looked up there.
    EXPECT_EQ(both[index], first);
    EXPECT_EQ(taken.size(), 1u);

    std::vector<int> deck{1, 2, 3, 4, 5, 6};
    FE::Shuffle(deck);
    // Sorting undoes any order, so this checks that shuffling neither loses nor repeats a card.
    std::sort(deck.begin(), deck.end());
    EXPECT_THAT(deck, ElementsAre(1, 2, 3, 4, 5, 6));

    for (int i = 0; i < 100; ++i) {
        int whole = 0;
        FE::Random(whole, 3, 5);
        // For whole numbers the upper bound is left out: 3 to 5 gives 3 or 4.
        EXPECT_TRUE(whole == 3 || whole == 4);
        Color colour;
        FE::Random(colour);
        EXPECT_EQ(colour.a, 1);
        EXPECT_GE(FE::GetRandom(Vec2{2, 4}), 2);
        const float end = FE::GetRandomChoice(Vec2{2, 4});
        EXPECT_TRUE(end == 2 || end == 4) << "one of the two ends, never between";
        Vec3 mixed{};
        // Bounds may come either way round.
        FE::MixRandom(mixed, {0, 5, -1}, {1, 6, -2});
        EXPECT_TRUE(FE::InBetween(mixed.x, 0, 1) && FE::InBetween(mixed.y, 5, 6) && FE::InBetween(mixed.z, -1, -2));
    }
}

TEST_F(Extensions, AnglesFallIntoTheirRange) {
    // The helper changes its argument in place. The comma operator then returns the lambda's own
    // changed copy, so the table's values stay as written.
    const auto to360 = [](float angle) { return FE::To360Deg(angle), angle; };
    const auto to180 = [](float angle) { return FE::To180Deg(angle), angle; };
    // Whole turns are added or taken away: 190 - 360 = -170 and -190 + 360 = 170. On the edges,
    // 360 stays 360 in the first range but becomes 0 in the second, where -180 becomes 180 and
    // 180.01 is still accepted.
    const struct {
        float angle, in360, in180;
    } cases[] = {{-10, 350, -10},  {370, 10, 10},      {360, 360, 0},
                 {190, 190, -170}, {-190, 170, 170},   {180.01f, 180.01f, 180.01f},
                 {-180, 180, 180}, {7200 + 45, 45, 45}};
    for (const auto& c : cases) {
        EXPECT_NEAR(to360(c.angle), c.in360, 0.01f) << c.angle;
        EXPECT_NEAR(to180(c.angle), c.in180, 0.01f) << c.angle;
    }
    // Far beyond a few turns the result still lands in range, rather than the steps never arriving.
    EXPECT_THAT(to360(-1e30f), testing::AllOf(testing::Ge(0), testing::Le(360)));
    EXPECT_THAT(to180(3e12f), testing::AllOf(testing::Ge(-179.99f), testing::Le(180.01f)));
    // Infinity and NaN have no place in a turn, so they come back unchanged.
    EXPECT_EQ(to360(infinity), infinity);
    EXPECT_TRUE(std::isnan(to180(std::nanf(""))));
}

TEST_F(Extensions, NumbersVectorsAndColours) {
    // Both helpers cut towards zero, so a negative number has a negative fraction; rounding down
    // would give 0.75 here and -2 in the next check.
    EXPECT_FLOAT_EQ(FE::Fraction(-1.25f), -0.25f);
    EXPECT_EQ(FE::Whole(-1.75f), -1);
    EXPECT_EQ(FE::Whole(std::nanf("")), 0);
    EXPECT_TRUE(FE::InBetween(5, 10, 0));
    EXPECT_TRUE(FE::InBetween(10, 0, 10));
    EXPECT_FALSE(FE::InBetween(-1, 0, 10));
    float f = 0;
    // A factor of 2 is held at 1, so the value stops at the end point instead of reaching 20.
    FE::Lerp(f, 10, 2);
    EXPECT_EQ(f, 10);

    // A zero vector has no direction to stretch, so it stays zero instead of turning into NaN
    // through a division by zero.
    EXPECT_EQ(FE::SetLength(Vec3{}, 5), Vec3{});
    EXPECT_THAT(FE::SetLength(Vec3{0, 3, 4}, 10), IsNear({0, 6, 8}));
    // Adds to the length instead of replacing it: 5 + 5 = 10, which doubles both parts.
    EXPECT_THAT(FE::IncLength(Vec2{3, 4}, 5), IsNear2({6, 8}));
    EXPECT_EQ(FE::ToXZ({1, 2, 3}), Vec2(1, 3));
    EXPECT_EQ(FE::ToVector2(Vector2z{1, 3}), Vec2(1, 3));
    const Vec3 v{1, 2, 3};
    EXPECT_EQ(FE::SetY(v, 9), Vec3(1, 9, 3));
    EXPECT_EQ(FE::SetZ(v, 9), Vec3(1, 2, 9));
    EXPECT_EQ(FE::SetY(Vec2{1, 2}, 9), Vec2(1, 9));
    EXPECT_EQ(FE::SetZ(Vec2{1, 2}, 9), Vec3(1, 2, 9));
    EXPECT_EQ(FE::IncX(v, 1), Vec3(2, 2, 3));
    EXPECT_EQ(FE::IncY(v, 1), Vec3(1, 3, 3));
    EXPECT_EQ(FE::IncZ(v, 1), Vec3(1, 2, 4));
    EXPECT_EQ(FE::IncX(Vec2{1, 2}, 1), Vec2(2, 2));
    EXPECT_EQ(FE::IncY(Vec2{1, 2}, 1), Vec2(1, 3));
    EXPECT_EQ(FE::MultX(v, 2), Vec3(2, 2, 3));
    EXPECT_EQ(FE::MultY(v, 2), Vec3(1, 4, 3));
    EXPECT_EQ(FE::MultZ(v, 2), Vec3(1, 2, 6));
    EXPECT_EQ(FE::Set(Vec3{1, 2, 3}, Vec2{7, 8}), Vec3(7, 8, 3));
    // The argument's type decides which parts are replaced: a Vector2z writes x and z and keeps y,
    // while a Vec2 writes x and y and keeps z.
    EXPECT_EQ(FE::Set(Vec3{1, 2, 3}, Vector2z{7, 8}), Vec3(7, 2, 8));

    EXPECT_EQ(FE::ToHex(colors::white), "FFFFFFFF");
    // Channels are cut, not rounded: 0.5 * 255 = 127.5 becomes 127, or 7F.
    EXPECT_EQ(FE::ToHex({1, 0.5f, 0, 1}), "FF7F00FF");
    // NaN gives 00. A channel above 1 is not held at FF: 2 * 255 = 510 is 1FE in hex, and only the
    // low byte FE remains.
    EXPECT_EQ(FE::ToHex({std::nanf(""), 2, 0, 0}), "00FE0000");
    // Each colour channel becomes one minus itself, as 0.25 gives 0.75, while alpha is kept.
    EXPECT_EQ(FE::Reverse({1, 0.25f, 0, 0.5f}), Color(0, 0.75f, 1, 0.5f));
}

TEST_F(Extensions, LayerMasksByBitsNumbersAndNames) {
    LayerMask mask;
    // Here the whole number is a set of bits, whereas Includes takes a layer number. Layer 31 is
    // the top bit, so the shift is made unsigned before the cast.
    LayerExtensions::Activate(mask, static_cast<int>(1u << 31));
    EXPECT_TRUE(LayerExtensions::Includes(mask, 31));
    LayerExtensions::Toggle(mask, 0b11);
    EXPECT_EQ(mask.bits, 0x80000003u);
    LayerExtensions::Deactivate(mask, 0b1);
    EXPECT_EQ(mask.bits, 0x80000002u);

    LayerExtensions::Activate(mask, "Character");
    EXPECT_TRUE(LayerExtensions::Includes(mask, "Character"));
    EXPECT_TRUE(LayerExtensions::Includes(mask, Layers::Index("Character")));
    LayerExtensions::Toggle(mask, "Character");
    EXPECT_FALSE(LayerExtensions::Includes(mask, "Character"));

    const LayerMask before = mask;
    // An unknown name changes nothing, and Includes answers false for it even on a mask with every
    // layer set.
    LayerExtensions::Activate(mask, "No such layer");
    LayerExtensions::Toggle(mask, "No such layer");
    EXPECT_EQ(mask, before);
    EXPECT_FALSE(LayerExtensions::Includes(LayerMask::All(), "No such layer"));
}

TEST_F(Extensions, ACopySeesItsSetUpBeforeItWakes) {
    LoadScene("[{name: Original, Waker: {label: 1}}, {name: Resting, active: false, Waker: }]");
    Step();
    const Ref<Waker> original = Get<Waker>("Original");
    // The set-up runs on the copy before its Awake, so the label seen at waking is 5 and not the
    // copied 1. The original must come out active and unchanged.
    const Ref<Waker> copy = FE::Instantiate(original, [](Waker& waker) { waker.label = 5; });
    EXPECT_EQ(copy->labelAtWake, 5);
    EXPECT_TRUE(copy->GetObject().IsActive());
    EXPECT_TRUE(original->GetObject().IsActive());
    EXPECT_EQ(original->label, 1);

    // A copy of an inactive object stays inactive, so its component has not woken and still holds
    // -1.
    const Ref<SceneObject> resting = FE::Instantiate(&Named("Resting"));
    EXPECT_FALSE(resting->IsActiveSelf());
    EXPECT_EQ(resting->GetComponent<Waker>()->labelAtWake, -1);
    EXPECT_THROW(FE::Instantiate(Ref<SceneObject>()), std::runtime_error);

    const Ref<Waker> added = FE::AddOrGetComponent<Waker>(Named("Original"));
    EXPECT_EQ(added, original);
    // The new component takes over the original's field values, hence label 1 on the blank object.
    const Ref<Component> cloned = ComponentsExtensions::AddComponent(*SceneObject::Create("Blank"), *original);
    EXPECT_EQ(cloned.As<Waker>()->label, 1);
    // A Transform cannot become a copy of a Waker, so mismatched types give an empty reference.
    EXPECT_FALSE(ComponentsExtensions::GetCopyOf(Named("Blank").GetTransform(), *original).IsSet());
}

TEST_F(Extensions, PathsAndDeepSearchFollowTheHierarchy) {
    LoadScene(R"(
        - name: Level
          children:
            - {name: Props, children: [{name: Door}, {name: Lamp}]}
            - {name: Lamp, active: false}
        - {name: Hidden, active: false, Waker: }
    )");
    EXPECT_EQ(FE::GetPath(*Get("Door")), "/Level/Props/Door");
    EXPECT_EQ(FE::GetPath(*Get("Level")), "/Level");
    // Two objects are called Lamp. The search goes down into Props before it reaches Level's own
    // second child, so the deeper one is found.
    EXPECT_EQ(FE::FindDeep(*Get("Level"), "Lamp"), &Named("Props").GetTransform().Child(1));
    EXPECT_FALSE(FE::FindDeep(*Get("Level"), "Window").IsSet());

    // The flag says whether inactive objects count. The scene's only Waker sits on an inactive
    // object, so it appears only with true.
    EXPECT_EQ(SceneUtils::FindInterfacesOfType<Waker>(false).size(), 0u);
    EXPECT_EQ(SceneUtils::FindInterfacesOfType<Waker>(true).size(), 1u);
}

TEST(TextConversion, FailuresGiveTheDefaultAndFalse) {
    int whole = 4;
    EXPECT_TRUE(StringExt::TryConvert(" -12", whole));
    EXPECT_EQ(whole, -12);
    // The whole text must be a number. The leading 12 is not kept, and the earlier -12 is
    // overwritten with 0, so a caller cannot rely on its old value after a failure.
    EXPECT_FALSE(StringExt::TryConvert("12a", whole));
    EXPECT_EQ(whole, 0);
    float number = 4;
    EXPECT_TRUE(StringExt::TryConvert("2.5", number));
    EXPECT_EQ(number, 2.5f);
    EXPECT_FALSE(StringExt::TryConvert("", number));
    EXPECT_EQ(number, 0);
    bool flag = true;
    // A capital letter is accepted, but other words for true, such as the "yes" below, are refused
    // and reset the flag to false.
    EXPECT_TRUE(StringExt::TryConvert("True", flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(StringExt::TryConvert("yes", flag));
    EXPECT_FALSE(flag);
}

} // namespace
} // namespace topfloor
