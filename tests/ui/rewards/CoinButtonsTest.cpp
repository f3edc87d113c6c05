/*
 * Checks the ways in which coins reach a counter, and the two faces of an opened chest. The
 * fixture lays out one canvas where a path adder feeds the gold counter, a reward button pays
 * through that adder, and a scene adder serves a plain counter with a balance of its own. The
 * balance rises as soon as an income is handed over, while the drawn number follows the coins, so
 * the tests read both and play time between them.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/UICurrencyAdder.h"
#include "ui/hud/UICurrencyNode.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/menus/MenuFixture.h"
#include "ui/rewards/ChestRoomBtn.h"
#include "ui/rewards/RewardCurrencyBtn.h"
#include "ui/rewards/UICurrencyAdder2.h"

namespace topfloor {
namespace {

/// The gold counter fed by a path adder and a "+N" reward button; the plain counter fed by the 3D adder; and a chest.
class CoinButtons : public MenuFixture {
protected:
    CoinButtons() {
        // The gold is stored before the screens load, and the counter starts from it; the totals
        // below build on this 100.
        Prefs::SetInt("G_Money", 100);
        LoadScreens(R"({template: hud/currency_counter},
            {name: Path, RectTransform: {}, UICurrencyAdder2: {flyingObj: {template: ui/rewards/coin},
                                                               currencyNode: CurrencyCounter/Panel}},
            {name: Reward, RectTransform: {anchoredPosition: [0, -500], sizeDelta: [300, 150]},
             RewardCurrencyBtn: {currencyAdder: Path, typeImg: Reward/Icon, currencyCountText: Reward/Label},
             children: [{name: Icon, RectTransform: {}, Image: {sprite: hud/coin}}, {name: Label, RectTransform: {}, Text: {}}]},
            {name: Plain, RectTransform: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], sizeDelta: [200, 80]},
             UICurrencyNode: {rt: Plain, iconImg: Plain/Icon, currencyCountText: Plain/Number},
             children: [{name: Icon, RectTransform: {}, Image: {}}, {name: Number, RectTransform: {}, Text: {}}]},
            {name: Mark, RectTransform: {anchoredPosition: [400, 800]}},
            {name: Scene, RectTransform: {}, UICurrencyAdder: {gameCurrency: {template: ui/rewards/coin}, currencyTR: Mark}},
            {name: Chest, RectTransform: {sizeDelta: [300, 300]}, UIButton: {},
             ChestRoomBtn: {btn: Chest, bgImg: Chest, iconImg: Chest/Icon, currencyNode: Chest/Coins, rays: Chest/Rays,
                            currencyCountText: Chest/Coins/Amount},
             Image: {},
             children: [{name: Rays, RectTransform: {}}, {name: Icon, RectTransform: {}, Image: {}},
                        {name: Coins, RectTransform: {}, children: [{name: Amount, RectTransform: {}, Text: {}}]}]})");
        node = GetAt<UICurrencyNode2>("CurrencyCounter/Panel");
        path = GetAt<UICurrencyAdder2>("Path");
    }

    static int Shown() { return std::stoi(GetAt<Text>("CurrencyCounter/Panel/Number")->GetText()); }

    // Coins are pooled and those at rest are inactive, so counting the active ones tells how many
    // are out.
    static int Flying(const std::vector<Ref<SceneObject>>& pool) {
        int flying = 0;
        for (const Ref<SceneObject>& coin : pool) flying += coin->IsActive();
        return flying;
    }

    Ref<UICurrencyNode2> node;
    Ref<UICurrencyAdder2> path;
};

TEST_F(CoinButtons, ASmallIncomeCountsInCoinByCoinAndALargeOneIsCountedAfterTheFirstCoins) {
    path->AddCurrency(3, Vec3(540, 300, 0), 1.5f);
    EXPECT_EQ(node->GetCurrency(), 103);
    Play(0.9f);
    EXPECT_EQ(Shown(), 100) << "each coin flies 1 s";
    // At 1.25 s all three coins are in and have added one each: 100 + 3.
    Play(0.35f);
    EXPECT_EQ(Shown(), 103) << "one more for each coin in";

    path->AddCurrency(25, Vec3(540, 300, 0), 1);
    EXPECT_EQ(Flying(path->CurrencyPool()), 1);
    Play(1.4f);
    // An income of 25 flies just ten coins, so a coin cannot stand for one unit. The number holds
    // at 103 for now and ends at 103 + 25 = 128.
    EXPECT_EQ(Flying(path->CurrencyPool()), 10) << "ten coins over 0.9 s";
    EXPECT_EQ(Shown(), 103);
    Play(1.2f);
    EXPECT_EQ(Shown(), 128);
}

TEST_F(CoinButtons, IncomesTakeTheNextCoinsAndOverlappingOnesEndAtTheBalance) {
    path->AddCurrency(4, Vec3(540, 300, 0), 1);
    Play(2);
    // The next index moves on by the coins used: four take 0 to 3, so the second income starts at
    // coin 4 while coin 0 rests.
    EXPECT_EQ(path->NextCoin(), 4);
    path->AddCurrency(4, Vec3(540, 300, 0), 1);
    Step();
    EXPECT_TRUE(path->CurrencyPool()[4]->IsActive());
    EXPECT_FALSE(path->CurrencyPool()[0]->IsActive());
    Play(2);
    EXPECT_EQ(path->NextCoin(), 8);
    EXPECT_EQ(Shown(), 108);

    // A smaller income while the first one's coins are in the air: the shown number ends at the balance all the same.
    path->AddCurrency(6, Vec3(540, 300, 0), 1);
    // A coin flies for 1 s, so after 0.25 s none of the six has landed when the second income
    // starts. The end is 108 + 6 + 2 = 116.
    Play(0.25f);
    path->AddCurrency(2, Vec3(540, 300, 0), 1);
    Play(3);
    EXPECT_EQ(Flying(path->CurrencyPool()), 0);
    EXPECT_EQ(Shown(), 116);
}

TEST_F(CoinButtons, TheRewardButtonShowsItsCountAndPaysItThroughThePathAdder) {
    EXPECT_EQ(GetAt<Text>("Reward/Label")->GetText(), "+50");
    // Pressing and finishing are separate calls, and the 50 is paid by the second, at the end of
    // the advert.
    GetAt<RewardCurrencyBtn>("Reward")->WatchRewardADS();
    EXPECT_EQ(node->GetCurrency(), 100) << "a press alone grants nothing";
    GetAt<RewardCurrencyBtn>("Reward")->WatchRewardADSFinished();
    EXPECT_EQ(node->GetCurrency(), 150);
    Play(2.5f);
    EXPECT_EQ(Shown(), 150);
}

TEST_F(CoinButtons, TheSceneAdderHandsTheIncomeToThePlainCounterAndPulsesItForEachCoin) {
    // The plain counter keeps its balance under a key of its own, apart from the gold: 10 + 4 =
    // 14.
    Prefs::SetInt("kCurCoins", 10);
    int pulses = 0;
    UICurrencyAdder::UICurrencyFlew += {node, [&pulses] { ++pulses; }};
    // The call names no adder; the income still has to find the one in the scene.
    RewardCurrencyBtn::AddRewardCurrency(4, Vec3(540, 300, 0));
    EXPECT_EQ(UICurrencyNode::Balance(), 14);
    Play(2);
    // One event for each of the four coins.
    EXPECT_EQ(pulses, 4);
    EXPECT_EQ(Flying(GetAt<UICurrencyAdder>("Scene")->CurrencyPool()), 0);
}

TEST_F(CoinButtons, AnOpenedChestShowsEitherItsItemUnderRaysOrItsCoins) {
    const Ref<ChestRoomBtn> chest = GetAt<ChestRoomBtn>("Chest");
    // Borrowed from the reward button because any real sprite will do as the chest's item.
    const Ref<Sprite> icon = GetAt<Image>("Reward/Icon")->GetSprite();
    // The chest is tilted first, so that the zero angle below proves that the reset straightened
    // it.
    chest->GetTransform().SetLocalEulerAngles({0, 0, 20});
    chest->ResetBtn({});
    EXPECT_FLOAT_EQ(chest->GetTransform().LocalEulerAngles().z, 0);
    // The icon is hidden by switching off its image while its object stays active.
    EXPECT_FALSE(GetAt<Image>("Chest/Icon")->IsEnabled());
    EXPECT_TRUE(Active("Chest/Icon"));
    EXPECT_FALSE(Active("Chest/Coins"));
    EXPECT_FALSE(Active("Chest/Rays"));

    chest->SetupBtn({}, {}, 120);
    EXPECT_EQ(GetAt<Text>("Chest/Coins/Amount")->GetText(), "120");
    EXPECT_TRUE(Active("Chest/Coins"));
    EXPECT_FALSE(Active("Chest/Rays"));
    // The same 120 coins are passed again, now with an icon: the item wins and the coins are
    // hidden.
    chest->SetupBtn({}, icon, 120);
    EXPECT_TRUE(GetAt<Image>("Chest/Icon")->IsEnabled());
    EXPECT_EQ(GetAt<Image>("Chest/Icon")->GetSprite(), icon);
    EXPECT_FALSE(Active("Chest/Coins"));
    EXPECT_TRUE(Active("Chest/Rays"));
}

} // namespace
} // namespace topfloor
