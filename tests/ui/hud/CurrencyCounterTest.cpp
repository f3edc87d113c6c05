/*
 * Drives a UICurrencyNode2 with incomes, landing coins and spending, and compares the number or
 * icon shown with the balance kept in Prefs. An income or a spending changes the balance at once,
 * while the label follows through Flew or a timed count. Each test calls Load, which builds the
 * scene and fills `counter`, after preparing any saved value or sprite file that the counter
 * should start from. The waits then sample a count before it starts, midway and after its end.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "economy/Register.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "ui/hud/Register.h"
#include "ui/hud/UICurrencyNode2.h"

namespace topfloor {
namespace {

/// A counter of the `Counter` look on a canvas, over a saved balance of 100.
class CurrencyCounter : public EngineTest {
protected:
    CurrencyCounter() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
        Prefs::SetInt("G_Money", 100);
    }

    // `fields` is spliced into the UICurrencyNode2 map right after prefName, so a non-empty value
    // must begin with a comma.
    void Load(const std::string& fields = "") {
        LoadScene(R"([{name: Canvas, RectTransform: {}, Canvas: {}, children: [
            {name: Panel, RectTransform: {anchorMin: 1, anchorMax: 1, pivot: 1, sizeDelta: [300, 100]},
             UICurrencyNode2: {destination: Panel, iconImg: Icon, currencyCountText: Number, prefName: G_Money)" +
                  fields + R"(},
             children: [{name: Icon, RectTransform: {}, Image: {}},
                        {name: Number, RectTransform: {}, Text: {}}]}]}])");
        Step();
        counter = Get<UICurrencyNode2>("Panel");
    }

    static std::string Shown() { return Get<Text>("Number")->GetText(); }
    static float PanelX() { return Get<RectTransform>("Panel")->AnchoredPosition().x; }

    // Reads the log afresh on each call, one JSON object to a line; a log that does not exist yet
    // gives an empty list.
    std::vector<nlohmann::json> Analytics() const {
        std::ifstream stream(DataDirectory() / "analytics.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(stream, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    Ref<UICurrencyNode2> counter;
};

TEST_F(CurrencyCounter, ASmallIncomeRisesByOneForEachCoinThatLands) {
    Load();
    EXPECT_EQ(Shown(), "100");
    counter->AddCurrency(3, 10, 1);
    EXPECT_EQ(counter->GetCurrency(), 103) << "the balance is saved at once";
    Step();
    EXPECT_EQ(Shown(), "100");
    for (const char* expected : {"101", "102", "103"}) {
        counter->Flew();
        EXPECT_EQ(Shown(), expected);
    }
    // 3 s outlasts the 1.5 s wait and 1 s count that a timed income takes at speed 1, so a second
    // rise would show here.
    Play(3);
    EXPECT_EQ(Shown(), "103") << "no count runs";
}

TEST_F(CurrencyCounter, ALargeIncomeIsCountedAfterItsCoinsBeginToLand) {
    Load();
    counter->AddCurrency(50, 10, 1.5f);
    EXPECT_EQ(Prefs::GetInt("G_Money"), 150);
    // At speed 1.5 the count runs from 1 s to about 1.67 s; the samples fall at 0.95, 1.3 and 1.7
    // s.
    Play(0.95f);
    EXPECT_EQ(Shown(), "100") << "the count waits 1.5 s / 1.5";
    counter->Flew();
    EXPECT_EQ(Shown(), "100") << "a landing only pulses the icon";
    Play(0.35f);
    const int halfway = std::stoi(Shown());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 150);
    Play(0.4f);
    EXPECT_EQ(Shown(), "150") << "and lasts 1 / 1.5 s";
}

TEST_F(CurrencyCounter, OverlappingIncomesEndOnTheStoredBalance) {
    Load();
    // A slow count of the first income, overtaken by a quick count of the second.
    counter->AddCurrency(20, 10, 0.5f);
    Play(0.5f);
    // At speed 0.5 the first count waits 3 s and lasts 2 s, ending at 5 s. This one, at speed 2,
    // is asked for at 0.5 s and ends at 1.75 s. The checks at 2.5 s and 6.5 s each follow one of
    // those ends.
    counter->AddCurrency(30, 10, 2);
    EXPECT_EQ(counter->GetCurrency(), 150);
    Play(2);
    EXPECT_EQ(Shown(), "150");
    Play(4);
    EXPECT_EQ(Shown(), "150") << "the first count to end must not leave its own, older total";
    EXPECT_EQ(counter->AmountVisual(), 150);
}

TEST_F(CurrencyCounter, ACounterSwitchedOffAndOnDuringACountStillEndsOnTheStoredBalance) {
    Load();
    // The first count goes on while only the component is off; switched back on, the counter must still know of it.
    counter->AddCurrency(20, 10, 0.5f);
    Play(0.5f);
    counter->SetEnabled(false);
    counter->SetEnabled(true);
    counter->AddCurrency(30, 10, 2);
    // Reaches 6.5 s, past the end of the slow first count at 5 s.
    Play(6);
    EXPECT_EQ(Shown(), "150");
    EXPECT_EQ(counter->AmountVisual(), 150);
}

TEST_F(CurrencyCounter, SpendingReportsTheBalanceBeforeAndCountsDown) {
    Load();
    counter->SpendCurrency(30, "shop");
    EXPECT_EQ(counter->GetCurrency(), 70);
    const auto lines = Analytics();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["amount"], 30);
    EXPECT_EQ(lines.back()["total"], 100);
    EXPECT_EQ(lines.back()["place"], "shop");
    EXPECT_EQ(Shown(), "100") << "the count starts with the next frame";
    Play(0.5f);
    EXPECT_NE(Shown(), "100");
    Play(0.6f);
    EXPECT_EQ(Shown(), "70");
}

TEST_F(CurrencyCounter, AFractionalIncomeShowsTheShareThatHasLanded) {
    Load();
    counter->AddCurrencyReal(100);
    counter->Flew(0.5f);
    EXPECT_EQ(Shown(), "150");
    // The share is capped at the whole income: half of 100 on top of 100 gives 150, and a share
    // beyond 1 gives 200 rather than 300.
    counter->Flew(2);
    EXPECT_EQ(Shown(), "200");
}

TEST_F(CurrencyCounter, LargeAmountsAreShortenedToThousands) {
    Load(", thousandsReduction: true");
    // Shortening begins above 1000 and cuts the decimals instead of rounding, so 1999 gives 1.9K;
    // a negative amount stays as it is.
    const std::pair<int, const char*> cases[] = {
        {1000, "1000"}, {1001, "1.0K"}, {1099, "1.0K"}, {1100, "1.1K"}, {1999, "1.9K"}, {25050, "25.0K"}, {-5, "-5"},
    };
    for (const auto& [amount, text] : cases) {
        counter->SetCurrency(amount);
        counter->TextUpdate(false);
        EXPECT_EQ(Shown(), text) << amount;
    }
}

TEST_F(CurrencyCounter, TheSingularLookShowsOnlyAFullOrAnEmptyIcon) {
    Write("sprites/test/full.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    Write("sprites/test/empty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    // Replaces the fixture's 100 before Load, so the icon starts out empty.
    Prefs::SetInt("G_Money", 0);
    Load(", visual: Singular, fullCurrency: test/full, emptyCurrency: test/empty, emptyAlpha: 0.4");
    const Image& icon = *Get<Image>("Icon");
    EXPECT_FALSE(Named("Number").IsActiveSelf());
    EXPECT_EQ(icon.GetSprite()->Name(), "test/empty");
    EXPECT_FLOAT_EQ(icon.Alpha(), 0.4f);
    counter->AddCurrencyInstant(1);
    EXPECT_EQ(icon.GetSprite()->Name(), "test/full");
    EXPECT_FLOAT_EQ(icon.Alpha(), 1);
}

TEST_F(CurrencyCounter, AnAutohidingCounterSlidesInForAnIncomeAndOutWhenIdle) {
    Load(", appear: Autohide, autohideTime: 2");
    const float placed = PanelX();
    counter->Hide(false);
    Play(1);
    EXPECT_FLOAT_EQ(PanelX(), placed) << "a counter that never appeared does not hide";

    counter->FlyStarts(5);
    // A second start in the same frame must leave one slide running, not two.
    counter->FlyStarts(5);
    EXPECT_TRUE(counter->Appeared());
    Play(0.7f);
    EXPECT_NEAR(PanelX(), 0, 1) << "one slide, from 350 to its place";
    // This reaches 2.2 s after the last start, past the autohideTime of 2 s, with most of the
    // slide out still to come.
    Play(1.5f);
    EXPECT_FALSE(counter->Appeared()) << "idle for 2 s, it slides out";
    Play(0.7f);
    EXPECT_NEAR(PanelX(), 350, 1);
    counter->Flew();
    Play(0.5f);
    EXPECT_FALSE(counter->Appeared()) << "a landing coin alone does not bring it back";
}

} // namespace
} // namespace topfloor
