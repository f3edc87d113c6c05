/*
 * Checks the contract cards and the contract window by their texts, alpha, positions and visible
 * parts at chosen moments of their animations. A builder object in the scene makes the cards, and
 * the virtual clock makes a moment such as 0.55 s repeatable, as Play() turns it into whole
 * frames. The campaign and the saved progress are written before the screens are loaded; the
 * window test then loads screens of its own.
 */
#include "economy/money/MoneyAdder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/contracts/ContractCardBuilder.h"
#include "ui/contracts/ContractsFixture.h"
#include "ui/contracts/UIContractCard.h"
#include "ui/contracts/UIMainMenuConnections.h"

namespace topfloor {
namespace {

class ContractCards : public ContractsFixture {
protected:
    void SetUp() override {
        WriteCampaign();
        SaveProgress(1, 1);
        LoadScreens(
            "{template: hud/currency_counter}, {name: Builder, RectTransform: {}, ContractCardBuilder: "
            "{uiDefaultCardPrefab: {template: ui/contracts/target_card}, uiHostagesCard: {template: "
            "ui/contracts/hostages_card}}}",
            std::string(levelObjects) + ", {name: Money, MoneyAdder: {currencyNode: CurrencyCounter/Panel}}");
    }

    Ref<UIContractCard> Build(int contract) {
        const Ref<ContractCardBuilder> builder = Get<ContractCardBuilder>("Builder");
        // Both kinds of card built here, the target's and the hostages', are a UIContractCard, so
        // the cast holds for either.
        return builder->Build(contract, nullptr, builder->GetTransform()).As<UIContractCard>();
    }

    /// What the reward says, frame by frame, for `seconds`: each change once.
    std::vector<std::string> CountDown(UIContractCard& card, float seconds) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < RoundToInt(seconds / frameTime); ++frame) {
            // The text is read before the frame is played, so the state left by the call under
            // test is the first entry.
            const std::string& now = card.MoneyText()->GetText();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            Step();
        }
        return seen;
    }
};

TEST_F(ContractCards, TheRewardCountsDownInFiveStepsTheLastTakingTheRemainderAndFades) {
    struct Case {
        int reward;
        std::vector<std::string> shown;
    };
    // A part is a fifth of the reward, rounded down: 253 gives 50, so four steps leave 203, 153,
    // 103 and 53, and the last takes the 53. The list opens with +203, not +253, because the first
    // part comes off within ReduceMoney() itself.
    const Case cases[] = {{100, {"+80", "+60", "+40", "+20", "+0"}}, {253, {"+203", "+153", "+103", "+53", "+0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        const Ref<UIContractCard> card = Build(1);
        card->Build(1, c.reward);
        card->ReduceMoney(0.4f);
        EXPECT_EQ(CountDown(*card, 0.2f), c.shown) << "a step each 0.03 s";
        EXPECT_NEAR(card->MoneyText()->Alpha(), 0.6f, 0.15f) << "fading once the count is done";
        // 0.2 s and 0.25 s together pass the 0.4 s given to ReduceMoney(), so the text must have
        // faded out.
        Play(0.25f);
        EXPECT_NEAR(card->MoneyText()->Alpha(), 0, 1e-3f);
    }
}

TEST_F(ContractCards, AFlightMovesAtOnceShrinksLateAndLeavesThePlaceholder) {
    const Ref<UIContractCard> card = Build(1);
    RectTransform& body = *card->BaseTransform();
    const Vec3 start = body.Position();
    card->FlyInBar({100, 1700}, {0.1f, 0.1f}, 0.85f);
    // The pauses add up to 0.25, 0.55, 0.85 and 0.95 s: before the shrinking, during it, after the
    // placeholder has appeared, and past the end of the 0.85 s flight.
    Play(0.25f);
    EXPECT_NE(body.Position(), start) << "moving from the start";
    EXPECT_THAT(body.LocalScale(), IsNear(Vec3(1))) << "not shrinking before 0.51 s";
    Play(0.3f);
    EXPECT_LT(body.LocalScale().x, 1);
    EXPECT_FALSE(Active("TargetCard/Placeholder"));
    Play(0.3f);
    EXPECT_TRUE(Active("TargetCard/Placeholder")) << "by 0.81 s";
    EXPECT_FALSE(Active("TargetCard/Reward"));
    EXPECT_FALSE(Active("TargetCard/Cross"));
    Play(0.1f);
    EXPECT_THAT(body.Position(), IsNear({100, 1700, 0}, 0.5f));
    EXPECT_THAT(body.LocalScale(), IsNear({0.1f, 0.1f, 1}, 1e-3f));
}

TEST_F(ContractCards, TheCardFollowsHowTheContractIsPlayed) {
    const Ref<UIContractCard> boss = Build(1);
    EXPECT_TRUE(Named("TargetCard").IsActive());
    EXPECT_EQ(boss->MoneyAmount(), 253);
    EXPECT_EQ(GetAt<Text>("TargetCard/Header/Label")->GetText(), "CONTRACT 1");
    EXPECT_EQ(GetAt<Text>("TargetCard/BossName")->GetText(), LevelManager::GetBossName(1));
    EXPECT_FALSE(Active("TargetCard/Cross")) << "the cross waits for the contract's end";

    // The hotel's contract is a rescue: its reward is the rescues' own, whatever the table says for it.
    const Ref<UIContractCard> rescue = Build(3);
    EXPECT_EQ(rescue->GetObject().Name(), "HostagesCard");
    EXPECT_EQ(rescue->MoneyAmount(), 150);
    // The table holds 350 for this contract while the card shows 150, which proves that the card
    // does not take its amount from there.
    EXPECT_EQ(Get<LevelManager>("Levels")->GetContractReward(3), 350);
    EXPECT_EQ(rescue->MoneyText()->GetText(), "150");
}

TEST_F(ContractCards, TheContractWindowPaysItsWholeRewardInFivePartsAfterTheCross) {
    LoadScreens("{template: hud/currency_counter}, {template: ui/contracts/contract_window}",
                std::string(levelObjects) + ", {name: Money, MoneyAdder: {currencyNode: CurrencyCounter/Panel}}");
    const Ref<UIMainMenuConnections> window = Get<UIMainMenuConnections>("ContractWindow");
    window->Init(false, false);
    EXPECT_EQ(GetAt<Text>("ContractWindow/Number")->GetText(), "CONTRACT 2") << "the next contract";
    EXPECT_FALSE(Active("ContractWindow/Play"));
    EXPECT_FALSE(Active("ContractWindow/Cross"));

    // The current contract pays 253: 50 four times, and 53 with the fifth part.
    window->Init(true, true);
    EXPECT_EQ(window->Amount(), 253);
    window->Finish();
    EXPECT_TRUE(Active("ContractWindow/Cross"));
    // These 69 frames stop just short of the first payment; the next 36 lead to 1.75 s, past the
    // fifth part.
    Play(1.15f);
    EXPECT_EQ(Prefs::GetInt("G_Money"), 0) << "nothing before 1.2 s";
    Play(0.6f);
    EXPECT_EQ(Prefs::GetInt("G_Money"), 253) << "the whole reward";
    EXPECT_EQ(GetAt<Text>("ContractWindow/Reward/Amount")->GetText(), "+0");
}

} // namespace
} // namespace topfloor
