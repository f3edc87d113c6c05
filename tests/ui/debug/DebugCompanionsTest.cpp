/*
 * Checks three small debug widgets mostly by setting their fields and calling them directly: a
 * number that steps between limits, a log view and a frame-rate readout. The fixture's constructor
 * registers the framework and debug UI classes ahead of the Spawn calls in the tests. The log view
 * is also driven by a real event, where a logged warning has to reach its Text.
 */
#include "engine/ui/Text.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "ui/debug/DebugLogger.h"
#include "ui/debug/FpsCounterAlt.h"
#include "ui/debug/Register.h"
#include "ui/debug/VariableChanger.h"

namespace topfloor {
namespace {

class DebugCompanions : public EngineTest {
protected:
    DebugCompanions() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterDebugUI(Use<ClassRegistry>());
    }
};

TEST_F(DebugCompanions, VariableChangerStopsAtItsLimitsOrGoesRoundWithoutShowingMax) {
    // Going up in a cycle, 2 + 1 meets max and gives 0, while going down from 0 lands on 3 itself.
    // Without the cycle, 3 stays 3 going up and 0 stays 0 going down.
    const struct {
        bool cycled;
        int from;
        bool up;
        int expected;
    } cases[] = {
        {true, 2, true, 0},  {true, 0, false, 3}, {true, 1, true, 2},
        {false, 2, true, 3}, {false, 3, true, 3}, {false, 0, false, 0},
    };
    const Ref<VariableChanger> changer = Spawn<VariableChanger>();
    changer->min = 0;
    changer->max = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.cycled ? "cycled " : "") << (c.up ? "up from " : "down from ") << c.from);
        changer->cycled = c.cycled;
        changer->variable.SetValue(c.from);
        c.up ? changer->Increase() : changer->Decrease();
        EXPECT_EQ(changer->variable.Value(), c.expected);
    }
}

TEST_F(DebugCompanions, TheLogCutsAMessageAtAWholeCharacterBeforeItColoursAnError) {
    const std::string chinese = "敌人已发现"; // five characters of three bytes each
    std::string longChinese;
    // Thirty repeats make 150 characters in 450 bytes, and the twenty expected make 100 characters
    // in 300 bytes, so the limit counts characters. The colour tags come on top of that limit.
    for (int i = 0; i < 30; ++i) longChinese += chinese;
    std::string expectedChinese;
    for (int i = 0; i < 20; ++i) expectedChinese += chinese;
    const std::string plain(150, 'x');

    const struct {
        const char* what;
        LogEntry entry;
        std::string expected;
    } cases[] = {
        {"a short warning", {Severity::Warning, "door jammed"}, "door jammed"},
        {"a short error", {Severity::Error, "no exit"}, "<color=ff0000>no exit</color>"},
        {"a long error keeps its closing tag",
         {Severity::Error, plain},
         "<color=ff0000>" + std::string(100, 'x') + "</color>"},
        {"Chinese is cut between characters", {Severity::Info, longChinese}, expectedChinese},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DebugLogger::Line(c.entry), c.expected);
    }

    const Ref<Text> text = Spawn<Text>();
    const Ref<DebugLogger> logger = Spawn<DebugLogger>([&text](DebugLogger& l) { l.textObj = text; });
    Step();
    Log::Warning("door jammed");
    TakeWarnings();
    EXPECT_EQ(text->GetText(), "door jammed\n<color=aaaa00></color>\n");
}

TEST_F(DebugCompanions, TheFrameRateShowsTheShortWindowThenTheLongOneEveryThirdFrame) {
    const Ref<Text> text = Spawn<Text>();
    const Ref<FpsCounterAlt> counter = Spawn<FpsCounterAlt>([&text](FpsCounterAlt& c) { c.text = text; });
    counter->SetEnabled(false);
    counter->AddFrame(1.f / 20);
    EXPECT_EQ(text->GetText(), "20(20)") << "the first frame shows at once";
    counter->AddFrame(1.f / 60);
    counter->AddFrame(1.f / 60);
    EXPECT_EQ(text->GetText(), "20(20)") << "held between refreshes";
    counter->AddFrame(1.f / 60);
    // The time so far is 3/60 + 3/60 = 0.1 s, and both windows still hold all four frames.
    EXPECT_EQ(text->GetText(), "40(40)") << "four frames in six sixtieths";
    for (int frame = 0; frame < 3; ++frame) counter->AddFrame(1.f / 60);
    // The slow first frame has left the short window but still counts in the long one: 7 frames /
    // 0.15 s = 46.7, shown as 47.
    EXPECT_EQ(text->GetText(), "60(47)") << "the short window holds only the last five, the long one all seven";
}

} // namespace
} // namespace topfloor
