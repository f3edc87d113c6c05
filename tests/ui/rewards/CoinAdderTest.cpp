#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/menus/MenuFixture.h"
#include "ui/rewards/UICurrencyAdder2D.h"

namespace topfloor {
namespace {

/// The gold counter with a burst adder that flies the shipped coin into it.
class CoinAdder : public MenuFixture {
protected:
    CoinAdder() {
        LoadScreens(R"({template: hud/currency_counter},
            {name: Coins, RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: [0, 0]},
             UICurrencyAdder2D: {flyingObj: {template: ui/rewards/coin}, currencyNode: CurrencyCounter/Panel,
                                 startScale: 0.5, scatterTime: 0.4, flyInTime: 0.6, scatterRadius: 150}})");
        node = GetAt<UICurrencyNode2>("CurrencyCounter/Panel");
        adder = GetAt<UICurrencyAdder2D>("Coins");
    }

    std::string Shown() const { return GetAt<Text>("CurrencyCounter/Panel/Number")->GetText(); }

    int Flying() const {
        int flying = 0;
        for (const Ref<SceneObject>& coin : adder->CurrencyPool()) flying += coin->IsActive();
        return flying;
    }

    Ref<UICurrencyNode2> node;
    Ref<UICurrencyAdder2D> adder;
};

TEST_F(CoinAdder, TheBalanceRisesAtOnceAndTheCounterShowsTheWholeIncomeOnceTheLastCoinIsIn) {
    // Flight times differ, so coins land in any order; a small income flies fewer coins than the pool holds.
    for (const int income : {1, 3, 5, 137}) {
        // Each round draws other flight times.
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(fmt::format("income {} round {}", income, round));
            node->SetCurrency(200);
            node->TextUpdate(false);
            adder->AddCurrency(Vec3(540, 900, 0), income);
            EXPECT_EQ(node->GetCurrency(), 200 + income) << "before any coin moves";
            Step();
            EXPECT_EQ(Flying(), std::min(income, 1)) << "the first coin leaves at once";
            // A launch waits 0.02 s, which at 60 frames a second is the next frame but one.
            Play(0.2f);
            EXPECT_EQ(Flying(), std::min(income, UICurrencyAdder2D::poolSize)) << "the rest follow at once";
            std::vector<int> shown;
            while (Flying() > 0) {
                Step();
                shown.push_back(std::stoi(Shown()));
            }
            EXPECT_TRUE(std::ranges::is_sorted(shown)) << "the number only climbs";
            EXPECT_EQ(Shown(), std::to_string(200 + income));
            EXPECT_EQ(adder->CurrencyPool().size(), UICurrencyAdder2D::poolSize) << "the pool never grows";
        }
    }
}

TEST_F(CoinAdder, AnIncomeOfNothingFliesNoCoinButBringsTheCounterIn) {
    node->Hide(true);
    adder->AddCurrency(Vec3(540, 900, 0), 0);
    Play(1);
    EXPECT_EQ(Flying(), 0);
    EXPECT_TRUE(node->Appeared());
}

} // namespace
} // namespace topfloor
