/*
 * Checks the components that tie value assets to what is on screen: labels, progress bars and
 * transforms. Most tests load a small scene, change a value, play a frame with Step() and read the
 * result from the component that displays it. Labels work in two stages, first composing a text
 * into their result and then showing it, and several tests look at the stages separately. The
 * number formatting is also called directly, on a label without a scene file.
 */
#include <functional>
#include <utility>

#include "engine/content/AssetLibrary.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Register.h"
#include "framework/TransformExtended.h"
#include "framework/UIDynamicLabel.h"
#include "framework/UIProgressBar.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class BoundLabels : public EngineTest {
protected:
    BoundLabels() {
        // Registers the framework's classes before any test loads content that names them, such as
        // UIDynamicLabel in Shown().
        RegisterFramework(Use<ClassRegistry>());
        Write("assets/shown.yaml", R"(
            Kills: {IntegerVariable: {_defaultValue: 41}}
            Total: {IntegerVariable: {_defaultValue: 10}}
            Pi: {FloatVariable: {_defaultValue: 3.14159}}
            Gold: {FloatVariable: {_defaultValue: 2500000}}
            Gems: {FloatVariable: {_defaultValue: 12345}}
            Flag: {BooleanVariable: {_defaultValue: true}}
            Tint: {ColorVariable: {_defaultValue: [1, 0.5, 0, 1]}}
            Aim: {Vector2Variable: {_defaultValue: [1, -2.54]}}
            Spot: {Vector3Variable: {_defaultValue: [0.25, 2, -3.24]}}
            Caption: {StringVariable: {}}
        )");
    }

    /// The text that a label on one value asset shows after a frame.
    std::string Shown(const std::string& label) {
        // The label argument is a YAML mapping in braces, pasted in as it stands. The object has
        // both a Text and a TextMesh, and the label has to write the same string to both.
        LoadScene("[{name: Label, Text: {}, TextMesh: {}, UIDynamicLabel: " + label + "}]");
        Step();
        EXPECT_EQ(Get<Text>("Label")->GetText(), Get<TextMesh>("Label")->GetText());
        return Get<Text>("Label")->GetText();
    }
};

TEST_F(BoundLabels, ASimpleLabelShowsOneValueBetweenItsTexts) {
    // For Kills, 41 + 1.9 = 42.9 is shown as 42, without its fraction. Vectors are written with
    // one rounded decimal, so 0.25 becomes 0.3, whereas a float with a precision has its digits
    // cut. Without data only the prefix is left.
    const struct {
        std::string label, shown;
    } cases[] = {
        {"{data: shown/Kills, shift: 1.9, prefix: x}", "x42"},
        {"{data: shown/Pi, precisionPoint: 2, postfix: ' m'}", "3.14 m"},
        {"{data: shown/Pi, precisionPoint: 0}", "3"},
        {"{data: shown/Pi}", "3.14159"},
        {"{data: shown/Flag}", "True"},
        {"{data: shown/Tint}", "RGBA(1.000, 0.500, 0.000, 1.000)"},
        {"{data: shown/Aim}", "(1.0, -2.5)"},
        {"{data: shown/Spot}", "(0.3, 2.0, -3.2)"},
        {"{prefix: empty}", "empty"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(c.label), c.shown) << c.label;
}

TEST_F(BoundLabels, AComplexLabelFillsItsFormat) {
    // The first case shows 41 and not 46, so a complex label ignores the shift. In the second, F2
    // gives two decimals, the 4 pads 10 to four characters and doubled braces come out as single
    // ones. In the third, 2500000 is divided by 1000 twice and gets M, while 12345 is divided once
    // to 12.345, gets K and is cut to 12.3.
    const struct {
        std::string label, shown;
    } cases[] = {
        {"{labelType: Complex, formatString: '{0} of {1}', dataArray: [shown/Kills, shown/Total], shift: 5}",
         "41 of 10"},
        {"{labelType: Complex, formatString: '{0:F2}|{1,4}|{{}}', dataArray: [shown/Pi, shown/Total]}", "3.14|  10|{}"},
        {"{labelType: Complex, formatString: '{0} {1}', bigNumberReduction: true, steps: [1000, 1000], "
         "stepPrefixes: [K, M], precisionPoint: 1, dataArray: [shown/Gold, shown/Gems]}",
         "2.5M 12.3K"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(c.label), c.shown) << c.label;
}

TEST_F(BoundLabels, ALabelThatWaitsChangesOnlyWhenAsked) {
    // The result is bound to shown/Caption, so the composed text lands in an asset that can be
    // read apart from the label's own Text.
    Shown("{data: shown/Kills, updateEveryFrame: false, result: {useMode: useVariable, variable: shown/Caption}}");
    const Ref<IntegerVariable> kills = LoadAsset<IntegerVariable>("shown/Kills");
    const Ref<StringVariable> caption = LoadAsset<StringVariable>("shown/Caption");
    EXPECT_EQ(Get<Text>("Label")->GetText(), "");
    kills->SetValue(7);
    // A whole frame passes with the new value in place, and the caption stays empty because
    // updating every frame is off.
    Step();
    EXPECT_EQ(caption->Value(), "");
    // One explicit call does both stages: it composes the text into the result and shows it.
    Get<UIDynamicLabel>("Label")->UpdateText();
    EXPECT_EQ(caption->Value(), "7") << "the composed text is there for others to read";
    EXPECT_EQ(Get<Text>("Label")->GetText(), "7");
}

TEST_F(BoundLabels, AValueHandedInByAnEventIsComposedButNotYetShown) {
    Shown("{prefix: x, updateEveryFrame: false}");
    UIDynamicLabel& label = *Get<UIDynamicLabel>("Label");
    // Each call stands for an event that carries a value. The text replaces the earlier result
    // instead of adding to it, and the prefix x is put in front each time. The quaternion is built
    // with w first but written with w last, so the identity reads (0.0, 0.0, 0.0, 1.0).
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { label.GetStringFromBool(false); }, "xFalse"},
        {[&] { label.GetStringFromInt(7); }, "x7"},
        {[&] { label.GetStringFromFloat(2.5f); }, "x2.5"},
        {[&] { label.GetStringFromString("hi"); }, "xhi"},
        {[&] {
             label.GetStringFromColor({1, 0.5f, 0, 1});
         },
         "xRGBA(1.000, 0.500, 0.000, 1.000)"},
        {[&] {
             label.GetStringFromVector2({1, -2.54f});
         },
         "x(1.0, -2.5)"},
        {[&] {
             label.GetStringFromVector3({1, 2, 3});
         },
         "x(1.0, 2.0, 3.0)"},
        {[&] { label.GetStringFromQuaternion(Quat(1, 0, 0, 0)); }, "x(0.0, 0.0, 0.0, 1.0)"},
    };
    for (const auto& [hand, composed] : cases) {
        hand();
        EXPECT_EQ(label.result.Value(), composed);
    }
    EXPECT_EQ(Get<Text>("Label")->GetText(), "") << "shown only when the label next updates its texts";
    // With the type switched to Complex the format takes over, so the prefix x no longer appears
    // in the result.
    label.labelType = UIDynamicLabel::LabelType::Complex;
    label.formatString = "<{0}>";
    label.GetStringFromInt(3);
    EXPECT_EQ(label.result.Value(), "<3>");
}

TEST_F(BoundLabels, DigitsAreCutNotRoundedAndTheSignIsWrittenOnce) {
    const Ref<UIDynamicLabel> label = Spawn<UIDynamicLabel>();
    // 3.25 cut to one digit is 3.2, where rounding half up would give 3.3. Trailing zeros appear
    // only when asked for, as in 2.500, and 7 with two digits stays 7. -0.04 cut to one digit
    // leaves nothing but zero, so it is written without a minus sign.
    const struct {
        float number;
        int precision;
        bool zeros;
        std::string text;
    } cases[] = {{2.5f, 3, false, "2.5"},  {2.5f, 3, true, "2.500"},  {7, 2, false, "7"},
                 {3.25f, 1, false, "3.2"}, {0.05f, 2, false, "0.05"}, {-2.5f, 2, false, "-2.5"},
                 {-0.04f, 1, false, "0"},  {-3, 0, false, "-3"}};
    for (const auto& c : cases) {
        label->precisionPoint = c.precision;
        label->addZeros = c.zeros;
        EXPECT_EQ(label->ClampFloat(c.number), c.text) << c.number;
    }

    float reduced = 0;
    // Starts with a character that no result contains, to show that the suffix is cleared even
    // when the number is not reduced.
    std::string suffix = "?";
    label->NumberReduction(999, reduced, suffix);
    EXPECT_EQ(std::pair(reduced, suffix), std::pair(999.f, std::string()));
    label->steps = {1000, 1000};
    label->stepPrefixes = {"K", "M"};
    // The tolerance multiplies the step a number has to reach: 1000 * 1.5 = 1500. So 1200 stays
    // whole, while 2000 passes and becomes 2 with K.
    label->tolerance = 1.5f;
    label->NumberReduction(1200, reduced, suffix);
    EXPECT_EQ(std::pair(reduced, suffix), std::pair(1200.f, std::string()));
    label->NumberReduction(2000, reduced, suffix);
    EXPECT_EQ(std::pair(reduced, suffix), std::pair(2.f, std::string("K")));
}

TEST_F(BoundLabels, AProgressBarFillsByWhereItsValueLies) {
    LoadScene("[{name: Bar, Image: {}, UIProgressBar: {min: 10, max: 20}}]");
    const Ref<UIProgressBar> bar = Get<UIProgressBar>("Bar");
    // The fill is (progress - min) / (max - min), held between 0 and 1, with max at 20 throughout.
    // 12 gives 2 / 10 = 0.2 and 25 gives 1.5, held to 1. When min is also 20 the range is empty,
    // and the bar counts as unfilled instead of dividing by zero. Reversing shows one minus the
    // fill.
    const struct {
        float progress, min, fill, reversed;
    } cases[] = {{15, 10, 0.5f, 0.5f}, {12, 10, 0.2f, 0.8f}, {25, 10, 1, 0}, {15, 20, 0, 1}};
    for (const auto& c : cases) {
        bar->progress.SetValue(c.progress);
        bar->min.SetValue(c.min);
        for (const bool reverse : {false, true}) {
            bar->reverse = reverse;
            // The bar takes up its new values during a frame, so one has to be played before the
            // fill is read.
            Step();
            EXPECT_NEAR(Get<Image>("Bar")->FillAmount(), reverse ? c.reversed : c.fill, 1e-5f) << c.progress;
        }
    }
}

TEST_F(BoundLabels, ABoundTransformReadsOrSetsItsVectorsEveryFrame) {
    // The parent has a scale and an offset so that local and global values differ. The reader's
    // local position stays (0, 3, 0), but its global scale is 2.
    LoadScene(R"(
        - name: Parent
          scale: 2
          at: [1, 0, 0]
          children:
            - {name: Reader, at: [0, 3, 0], TransformExtended: {updPosition: ReadLocal, updScale: ReadGlobal}}
            - {name: Setter, TransformExtended: {updPosition: SetGlobal, position: [4, 0, 0], updScale: SetGlobal,
                                                  scale: [1, 1, 1], updRotation: SetLocal, rotation: [0, 90, 0]}}
    )");
    Step();
    const Ref<TransformExtended> reader = Get<TransformExtended>("Reader");
    EXPECT_EQ(reader->position.Value(), Vec3(0, 3, 0));
    EXPECT_THAT(reader->scale.Value(), IsNear(Vec3(2)));
    // Moved after the first frame, to show that the vector is read again and not just once at the
    // start.
    Get("Reader")->SetLocalPosition({0, 5, 0});
    Step();
    EXPECT_EQ(reader->position.Value(), Vec3(0, 5, 0));

    EXPECT_THAT(Get("Setter")->Position(), IsNear({4, 0, 0}));
    // A global scale of 1 under a parent scaled by 2 needs a local scale of 0.5.
    EXPECT_THAT(Get("Setter")->LocalScale(), IsNear(Vec3(0.5f)));
    EXPECT_THAT(Get("Setter")->LocalEulerAngles(), IsNear({0, 90, 0}));
}

} // namespace
} // namespace topfloor
