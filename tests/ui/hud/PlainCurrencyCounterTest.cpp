/*
 * Exercises UICurrencyNode through its own methods and through the static UICurrencyAdder calls,
 * and checks three things apart: the balance saved under kCurCoins, the number on the label, and
 * how many changes were announced. The balance moves at once, while a timed income waits 1.5 s and
 * then counts for 1 s; a spending counts from the next frame. The fixture subscribes before the
 * first Step, so announcements made in that frame would be counted too.
 */
#include "economy/Register.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "ui/hud/Register.h"
#include "ui/hud/UICurrencyAdder.h"
#include "ui/hud/UICurrencyNode.h"

namespace topfloor {
namespace {

/// A plain counter at the top of a canvas, over a saved balance of 100, that counts the changes it announces.
class PlainCurrencyCounter : public EngineTest {
protected:
    PlainCurrencyCounter() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
        // Saved before the scene loads, so the counter starts from 100.
        Prefs::SetInt("kCurCoins", 100);
        LoadScene(R"([{name: Canvas, RectTransform: {}, Canvas: {}, children: [
            {name: Panel, RectTransform: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], sizeDelta: [200, 80]},
             UICurrencyNode: {rt: Panel, iconImg: Icon, currencyCountText: Number},
             children: [{name: Icon, RectTransform: {}, Image: {}},
                        {name: Number, RectTransform: {}, Text: {}}]}]}])");
        listener = Spawn<Behaviour>();
        // The event is static, so the handler is bound to a Behaviour spawned to be its owner.
        UICurrencyNode::UICurrencyChanged += {listener, [this] { ++changes; }};
        Step();
        counter = Get<UICurrencyNode>("Panel");
    }

    static std::string Shown() { return Get<Text>("Number")->GetText(); }
    static int ShownValue() { return std::stoi(Shown()); }
    static Vec2 PanelAt() { return Get<RectTransform>("Panel")->AnchoredPosition(); }

    Ref<UICurrencyNode> counter;
    Ref<Behaviour> listener;
    int changes = 0;
};

TEST_F(PlainCurrencyCounter, AnIncomeFromTheCoinAdderIsSavedAtOnceAndCountedAfterItsCoins) {
    EXPECT_EQ(Shown(), "100");
    UICurrencyAdder::UICurrencyAdd(40);
    EXPECT_EQ(Prefs::GetInt("kCurCoins"), 140);
    EXPECT_EQ(changes, 1);

    Play(1.4f);
    EXPECT_EQ(Shown(), "100") << "the count waits 1.5 s";
    UICurrencyAdder::UICurrencyFlew();
    const Transform& icon = Get<Image>("Icon")->GetTransform();
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.2f) << "a landing coin pulses the icon";
    EXPECT_EQ(Shown(), "100") << "and leaves the number alone";
    // At 2 s the count is halfway through its run from 1.5 s to 2.5 s.
    Play(0.6f);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1);
    EXPECT_GT(ShownValue(), 100);
    EXPECT_LT(ShownValue(), 140);
    Play(0.5f);
    EXPECT_EQ(Shown(), "140") << "the count lasts 1 s";
}

TEST_F(PlainCurrencyCounter, SpendingAndInstantIncomeAreSavedAndAnnounced) {
    counter->SpendCurrency(30);
    EXPECT_EQ(UICurrencyNode::Balance(), 70);
    EXPECT_EQ(Shown(), "100") << "the count starts with the next frame";
    Play(0.5f);
    EXPECT_LT(ShownValue(), 100);
    EXPECT_GT(ShownValue(), 70);
    Play(0.6f);
    EXPECT_EQ(Shown(), "70");

    counter->AddCurrencyInstant(5);
    EXPECT_EQ(Shown(), "75");
    EXPECT_EQ(UICurrencyNode::Balance(), 75);
    counter->SpendCurrency(200);
    EXPECT_EQ(UICurrencyNode::Balance(), -125) << "nothing here refuses a spending";
    // The two spendings and the instant income announce once each, on the way from 100 through 70
    // and 75 to -125.
    EXPECT_EQ(changes, 3);
}

TEST_F(PlainCurrencyCounter, OverlappingCountsEndOnTheSavedBalance) {
    // The income counts from 1.5 s to 2.5 s; the spending, made meanwhile, ends first.
    counter->AddCurrency(50);
    Play(1);
    counter->SpendCurrency(20);
    // Reaches 4 s: the spending's count ends at about 2 s and the income's at 2.5 s, with 100 + 50
    // - 20 saved.
    Play(3);
    EXPECT_EQ(UICurrencyNode::Balance(), 130);
    EXPECT_EQ(Shown(), "130") << "the income's count must not end on its older total of 150";
}

TEST_F(PlainCurrencyCounter, ThePanelDropsInWhenEnabledAndLiftsOutWhenHidden) {
    EXPECT_FLOAT_EQ(PanelAt().x, -120);
    EXPECT_GT(PanelAt().y, -120) << "still dropping from 200";
    Play(0.7f);
    EXPECT_NEAR(PanelAt().y, -120, 0.5f);

    counter->Hide();
    Play(0.3f);
    EXPECT_GT(PanelAt().y, -120);
    counter->Appear();
    EXPECT_FLOAT_EQ(PanelAt().y, 200) << "an appearance stops the lift and starts from the top";
    // The panel is at the top already; staying there shows that this lift replaced the drop, which
    // would have brought it to -120.
    counter->Hide();
    Play(0.7f);
    EXPECT_FLOAT_EQ(PanelAt().y, 200);
    EXPECT_FLOAT_EQ(PanelAt().x, -120);
}

TEST_F(PlainCurrencyCounter, OnlyAnEnabledCounterTakesTheAddersIncomeAndOnlyOnce) {
    counter->SetEnabled(false);
    Step();
    UICurrencyAdder::UICurrencyAdd(10);
    EXPECT_EQ(UICurrencyNode::Balance(), 100);

    // On, off and on again: if an enabling left an extra subscription behind, the income of 10
    // would be taken more than once.
    counter->SetEnabled(true);
    Step();
    counter->SetEnabled(false);
    Step();
    counter->SetEnabled(true);
    Step();
    UICurrencyAdder::UICurrencyAdd(10);
    EXPECT_EQ(UICurrencyNode::Balance(), 110) << "each enabling subscribes once";
}

TEST_F(PlainCurrencyCounter, ACountCutShortByDeactivationShowsTheBalanceOnReturn) {
    counter->AddCurrency(60);
    // Stops at 2 s, in the middle of the count, so the deactivation cuts it off.
    Play(2);
    Named("Panel").SetActive(false);
    Step();
    Named("Panel").SetActive(true);
    Step();
    EXPECT_EQ(Shown(), "160");
    // Once the stopped count is forgotten, the next one is the last to end, and so ends on the balance.
    counter->AddCurrency(10);
    // The saved balance goes from 170 to 175 while the count of 10 is still waiting, so that count
    // must end on 175 and not on its own 170.
    counter->AddCurrencyInstant(5);
    Play(3);
    EXPECT_EQ(Shown(), "175");
}

} // namespace
} // namespace topfloor
