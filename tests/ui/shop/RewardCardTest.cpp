/*
 * Checks a reward card that sells an item for currency: it is built with an item, a price and two
 * preference keys, clicked, and then told that its screen has ended. The currency counter holds
 * the balance, so the tests set it there and read back what was spent. Outcomes are also read from
 * the item, the preferences and the analytics, where an affordable card left unbought is reported.
 */
#include <gmock/gmock.h>

#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "sdk/Sdk.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/menus/MenuFixture.h"
#include "ui/shop/UIProposalCardReward.h"

namespace topfloor {
namespace {

/// A reward card for an item of the shipped catalogue, beside the currency counter that holds the balance.
class RewardCard : public MenuFixture {
protected:
    RewardCard() {
        Sdk::Initialize("");
        Step();
        LoadScreens(R"({template: hud/currency_counter},
            {name: Card, RectTransform: {sizeDelta: [300, 400]},
             UIProposalCardRewardUnlock: {priceText: Price, unlockedText: Unlocked,
                                          flyingTextTemplate: {template: hud/flying_message}},
             children: [{name: Price, RectTransform: {}, Text: {}},
                        {name: Unlocked, active: false, RectTransform: {}, Text: {}}]})",
                    "{name: Inventory, PlayerInventory: {itemsCollection: economy/items}}");
        node = GetAt<UICurrencyNode2>("CurrencyCounter/Panel");
        card = GetAt<UIProposalCardRewardUnlock>("Card");
        collection = PlayerInventory::instance->itemsCollection;
    }

    // Searches the whole text of each record, so a name found inside a value counts as well; a
    // record adds one at most, however often the name occurs in it.
    int Events(std::string_view name) const {
        int count = 0;
        for (const auto& line : Analytics()) count += line.dump().find(name) != std::string::npos;
        return count;
    }

    Ref<UICurrencyNode2> node;
    Ref<UIProposalCardRewardUnlock> card;
    Ref<ItemsCollection> collection;
};

TEST_F(RewardCard, AnAffordableCardSpendsItsPriceAndUnlocksTheItemOnce) {
    node->SetCurrency(500);
    const Ref<PlayerItem> rifle = collection->GetItemById("weaponRifle");
    // The last two arguments are preference keys: buying stores 1 under the first and the item's
    // id under the second.
    card->Build(rifle, node, collection, 400, "BossRewardLeftIndex", "LastUnlockedForMoney");
    EXPECT_EQ(GetAt<Text>("Card/Price")->GetText(), "400");
    card->OnClick();
    Play(1);
    EXPECT_EQ(node->GetCurrency(), 100);
    EXPECT_TRUE(rifle->IsUnlocked());
    EXPECT_TRUE(card->ItemBrought());
    EXPECT_EQ(Prefs::GetInt("BossRewardLeftIndex"), 1);
    EXPECT_EQ(Prefs::GetString("LastUnlockedForMoney"), "weaponRifle");
    EXPECT_EQ(card->ConstructMessage("weaponRifle").at("type"), OrvikEventData::mapped_type("weapon"));
    // The type follows the id passed in, not the item the card was built with: this card holds the
    // rifle, yet `healthBig` gives a consumable.
    EXPECT_EQ(card->ConstructMessage("healthBig").at("type"), OrvikEventData::mapped_type("consumable"));
    card->OnScreenEnd();
    EXPECT_EQ(Events("item_loss"), 0) << "a bought card is no loss";
}

TEST_F(RewardCard, AShortBalanceSpendsNothingAndOnlyAnAffordableCardLeftBehindIsALoss) {
    node->SetCurrency(100);
    const Ref<PlayerItem> rifle = collection->GetItemById("weaponRifle");
    card->Build(rifle, node, collection, 400, "BossRewardLeftIndex", "LastUnlockedForMoney");
    card->OnClick();
    Step();
    EXPECT_EQ(node->GetCurrency(), 100);
    EXPECT_FALSE(card->ItemBrought());
    // Earlier steps may already have logged something, so the latest record is kept and compared
    // instead of expecting an empty log.
    const std::string before = Analytics().empty() ? "" : Analytics().back().dump();
    card->OnScreenEnd();
    EXPECT_EQ(Analytics().empty() ? "" : Analytics().back().dump(), before) << "an unaffordable card reports nothing";
    // Exactly the price counts as affordable: with 400 for a price of 400 the same unbought card,
    // whose screen ends a second time, now reports its loss.
    node->SetCurrency(400);
    card->OnScreenEnd();
    ASSERT_FALSE(Analytics().empty());
    EXPECT_NE(Analytics().back().dump().find("boss_unlock"), std::string::npos) << Analytics().back();
}

} // namespace
} // namespace topfloor
