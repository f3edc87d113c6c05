/*
 * Plays whole visits to the boss reward screen: what it offers, when its buttons come in, what
 * adverts and purchases do to the gold, and how it closes. The price list, the advert payment and
 * the advert limit are static settings that the tests replace before they call Appear, and the
 * advert's outcome is scripted through the SDK. Time is then stepped until a button is ready, and
 * the results are read from the currency counter, the item catalogue, the stored preferences and
 * the analytics log. One test skips the visit and asks the screen directly which items it would
 * pick.
 */
#include <gmock/gmock.h>

#include "economy/BossRewardAdGoldItems.h"
#include "economy/BossRewardProposalSO.h"
#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/content/AssetLibrary.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "sdk/Sdk.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/menus/MenuFixture.h"
#include "ui/rewards/UIBossRewardScreenA1.h"
#include "ui/shop/UIProposalCardReward.h"

namespace topfloor {
namespace {

/// The shipped boss reward screen on a canvas, in the second contract of a small campaign, over the shipped
/// catalogue. Each test gives the price list; an advert pays 150 in the early contracts.
class BossRewardScreen : public MenuFixture {
protected:
    BossRewardScreen() {
        Sdk::Initialize("");
        Step();
        WriteContract(4);
        // The first row is the one in force in this campaign, and every 150 in the tests comes
        // from it.
        RemoteConfigInitter::bossRewardAdGoldItems =
            std::make_shared<const BossRewardAdGoldItems>(std::vector<BossRewardAdGoldItem>{
                {.MaxContract = 3, .GoldCount = 150}, {.MaxContract = 0, .GoldCount = 400}});
        // Two adverts a visit is the default for these tests; the test of the limit sets its own
        // count.
        RemoteConfigInitter::bossRewardA1_AdWatchCountMax = 2;
        LoadScreens(
            "{template: ui/rewards/boss_reward}",
            std::string("{name: Inventory, PlayerInventory: {itemsCollection: economy/items}},") + levelObjects);
        screen = GetAt<UIBossRewardScreenA1>("BossReward");
        // Counting closes, rather than noting that one happened, lets a test catch a screen that
        // closes twice.
        screen->EventClose += {screen, [this] { ++closes; }};
        collection = PlayerInventory::instance->itemsCollection;
        balance = GetAt<UICurrencyNode2>("BossReward/Balance/Panel");
    }

    // Both lists are static and would outlive the fixture, so they are dropped here.
    ~BossRewardScreen() override {
        RemoteConfigInitter::bossRewardProposal.reset();
        RemoteConfigInitter::bossRewardAdGoldItems.reset();
    }

    // Replaces the whole list. Call it before Appear or GetItemsAndPrices, which choose from the
    // list in force.
    static void Offer(std::vector<ItemCostData> list) {
        RemoteConfigInitter::bossRewardProposal = std::make_shared<const ItemsCostData>(list);
    }

    Ref<PlayerWeapon> Weapon(std::string_view id) const { return collection->GetWeaponById(id); }

    // Taps the centre of an element that is reached through its card instead of by a path, halfway
    // between two opposite corners. The tap goes through the canvas like a finger's, unlike the
    // tests that call OnClick themselves.
    void TapMiddle(const RectTransform& element) {
        const auto corners = element.WorldCorners();
        Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }

    /// The shown number of the screen's counter.
    std::string Shown() const { return GetAt<Text>("BossReward/Balance/Panel/Number")->GetText(); }

    Ref<UIBossRewardScreenA1> screen;
    Ref<ItemsCollection> collection;
    Ref<UICurrencyNode2> balance;
    int closes = 0;
};

// Without adverts 300 - 250 leaves 50; with two it is 300 + 2 * 150 - 250 = 350.
TEST_F(BossRewardScreen, AFullVisitEndsWithTheBalanceAtWhatWasEarnedLessWhatWasSpent) {
    struct Case {
        const char* name;
        bool watchAdverts;
        int expected;
    };
    // 300 earned before; the revolver costs 250; each of two watched adverts pays 150.
    for (const Case& visit : {Case{"no advert", false, 50}, Case{"two adverts", true, 350}}) {
        SCOPED_TRACE(visit.name);
        // The first round leaves the revolver unlocked, both in the stored key and in the item's
        // own state. Both are cleared, or the second round would find it owned and leave it out of
        // the offer.
        Prefs::DeleteKey("G_Unlocked" + std::string("weaponRevolver"));
        Weapon("weaponRevolver")->ClearInfo();
        Offer({{"weaponRevolver", 250}, {"perkSpeed", 200}});
        balance->SetCurrency(300);
        Sdk::Script().rewardedWatched = true;
        closes = 0;
        screen->Appear();
        // The button takes taps only late in the reveal, so the test waits for that instead of a
        // fixed time.
        ASSERT_TRUE(PlayUntil([&] { return screen->WatchAdButton()->IsInteractable(); }, 3));
        if (visit.watchAdverts) {
            for (int advert = 0; advert < 2; ++advert) {
                TapOn("BossReward/AdvertGold/Watch");
                // Coins fly, the button hides and, while any advert is left, comes back.
                ASSERT_TRUE(PlayUntil(
                    [&] { return !Active("BossReward/AdvertGold/Watch") || screen->WatchAdButton()->IsInteractable(); },
                    5));
            }
            EXPECT_FALSE(Active("BossReward/AdvertGold/Watch")) << "gone after the remote count of adverts";
        }
        ASSERT_TRUE(PlayUntil([&] { return Active("BossReward/Continue"); }, 6));
        // The revolver heads the list, so it is on the left card.
        TapMiddle(*screen->CardLeft()->GetObject().FindChild("Buy")->GetComponent<RectTransform>());
        // The purchase gets time to play out before the visit is ended.
        Play(1.5f);
        TapOn("BossReward/Continue");
        Play(0.5f);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(Active("BossReward"));
        // The counter belongs to the screen, yet its balance can still be read after the screen
        // has gone inactive.
        EXPECT_EQ(balance->GetCurrency(), visit.expected);
        EXPECT_TRUE(collection->GetItemById("weaponRevolver")->IsUnlocked());
        EXPECT_EQ(Prefs::GetString("LastUnlockedForMoney"), "weaponRevolver");
    }
}

TEST_F(BossRewardScreen, TheAdvertButtonPaysNoMoreThanTheRemoteCountHoweverOftenItIsPressed) {
    Offer({{"weaponRevolver", 250}});
    Sdk::Script().rewardedWatched = true;
    for (const int count : {0, 1, 2}) {
        SCOPED_TRACE(count);
        // The limit is set before Appear so that the new visit starts with it.
        RemoteConfigInitter::bossRewardA1_AdWatchCountMax = count;
        balance->SetCurrency(0);
        screen->Appear();
        bool everShown = false;
        // A press in every frame: while the advert plays, while the button hides and while it waits for the coins.
        for (int frame = 0; frame < 12 * 60; ++frame) {
            screen->OnClickMoneyForAd();
            // Being active is not enough to count as shown: the holder around the button must also
            // have grown past half its size.
            everShown |= screen->WatchAdButton()->GetObject().IsActive() &&
                         At("BossReward/AdvertGold").GetTransform().LocalScale().x > 0.5f;
            Step();
        }
        // With a count of 2 the balance is 300, however many of the 720 presses fell while the
        // button was hidden or busy.
        EXPECT_EQ(balance->GetCurrency(), 150 * count);
        EXPECT_EQ(everShown, count >= 1) << "a count below one shows no button";
        EXPECT_EQ(Shown(), std::to_string(150 * count)) << "the counter ends at the balance";
        // Ends this visit, so that the next count begins with a fresh Appear.
        screen->Continue();
        Play(0.5f);
    }
}

// The balance goes 200, 350, 100 while the coins still fly. If the landing coins wrote a number
// worked out at their launch, the counter would end at 350 instead of 100.
TEST_F(BossRewardScreen, ACardBoughtWhileTheAdvertsCoinsFlyLeavesTheCounterAtTheBalance) {
    Offer({{"weaponRevolver", 250}});
    balance->SetCurrency(200);
    Sdk::Script().rewardedWatched = true;
    screen->Appear();
    ASSERT_TRUE(PlayUntil([&] { return screen->WatchAdButton()->IsInteractable(); }, 3));
    screen->OnClickMoneyForAd();
    // Two frames are enough for the scripted advert to pay, and far too few for the coins to land.
    Step(2);
    ASSERT_EQ(balance->GetCurrency(), 350);
    screen->CardLeft()->OnClick();
    EXPECT_EQ(balance->GetCurrency(), 100);
    Play(2);
    EXPECT_EQ(Shown(), "100");
}

TEST_F(BossRewardScreen, AnAdvertClosedEarlyPaysNothingAndTheButtonStaysUsable) {
    Offer({{"weaponRevolver", 250}});
    balance->SetCurrency(40);
    // No watched advert is scripted here, so the advert stays up until the test closes it.
    screen->Appear();
    ASSERT_TRUE(PlayUntil([&] { return screen->WatchAdButton()->IsInteractable(); }, 3));
    TapOn("BossReward/AdvertGold/Watch");
    EXPECT_EQ(Sdk::ShownAdvert(), Sdk::AdvertKind::Rewarded);
    Sdk::CloseAdvert();
    Step(2);
    EXPECT_EQ(balance->GetCurrency(), 40);
    // Both attempts are left: an advert that pays nothing does not use one up.
    EXPECT_EQ(screen->AdMoneyAttempts(), 2);
    EXPECT_TRUE(screen->WatchAdButton()->IsInteractable());
}

// Runs the same clock with one card and with two, because the number of cards must not shift the
// buttons. The checks fall at 2.45, 2.55, 4.8 and 4.9 s, which is 0.05 s on either side of each
// moment.
TEST_F(BossRewardScreen, TheRevealBringsTheAdvertButtonAtTwoAndAHalfSecondsAndContinueAtFourPointEightFive) {
    for (const auto& list : {std::vector<ItemCostData>{{"weaponRevolver", 250}},
                             std::vector<ItemCostData>{{"weaponRevolver", 250}, {"perkSpeed", 200}}}) {
        SCOPED_TRACE(list.size());
        Offer(list);
        screen->Appear();
        Play(2.45f);
        EXPECT_FALSE(screen->WatchAdButton()->IsInteractable());
        Play(0.1f);
        EXPECT_TRUE(screen->WatchAdButton()->IsInteractable());
        EXPECT_FLOAT_EQ(At("BossReward/AdvertGold").GetTransform().LocalScale().x, 1);
        Play(2.25f);
        EXPECT_FALSE(Active("BossReward/Continue"));
        Play(0.1f);
        EXPECT_TRUE(Active("BossReward/Continue"));
        screen->Continue();
        Play(0.5f);
    }
}

TEST_F(BossRewardScreen, OneOfferStandsInTheMiddleTwoStandSideBySideAndNoneClosesAtOnce) {
    Offer({{"weaponRevolver", 250}});
    screen->Appear();
    Step();
    // The card's parent tells which slot it was put in; a single offer uses the left card but
    // stands in the centre.
    EXPECT_EQ(&screen->CardLeft()->GetTransform().Parent()->GetObject(), &At("BossReward/Cards/Center"));
    EXPECT_FALSE(screen->CardRight());
    screen->Continue();
    Play(0.5f);

    Offer({{"weaponRevolver", 250}, {"ammoPistol", 80}});
    screen->Appear();
    Step();
    EXPECT_EQ(&screen->CardLeft()->GetTransform().Parent()->GetObject(), &At("BossReward/Cards/Left"));
    EXPECT_TRUE(screen->CardRight().As<UIProposalCardRewardUpgrade>()) << "an ammunition step has the upgrade card";
    EXPECT_EQ(screen->CardRight()->Price(), 80);
    screen->Continue();
    Play(0.5f);

    // Everything on the list is owned already.
    collection->GetItemById("weaponRevolver")->Unlock();
    // The sword needs no unlocking, as the shipped catalogue counts it as owned from the start.
    Offer({{"weaponRevolver", 250}, {"weaponSword", 150}});
    closes = 0;
    screen->Appear();
    // No frame is stepped before this check: with nothing to offer, the close happens inside
    // Appear.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Active("BossReward"));
}

TEST_F(BossRewardScreen, TheOfferSkipsOwnedItemsTakenOrUnreachableAmmunitionStepsAndNamesOfNothing) {
    // What one list should yield. A null name means that no item is expected on that side, and an
    // ammunition step is expected as the weapon it belongs to, with its flag set.
    struct Case {
        const char* name;
        int pistolLevel;
        std::vector<ItemCostData> list;
        const char* left;
        bool leftAmmo;
        int leftPrice;
        const char* right;
        bool rightAmmo;
    };
    // Entries of the same ammunition name stand for that weapon's steps in order, and its level
    // tells how many are taken. At level 2 the entries priced 1 and 2 are skipped and the third is
    // offered for 3. At level 4 the four steps are all taken and the fifth entry has no row to go
    // to, so the perk at 9 comes first.
    const Case cases[] = {
        {"a step, then an item",
         0,
         {{"ammoPistol", 80}, {"perkSpeed", 200}},
         "weaponPistol",
         true,
         80,
         "perkSpeed",
         false},
        {"the first two of three steps taken",
         2,
         {{"ammoPistol", 1}, {"ammoPistol", 2}, {"ammoPistol", 3}},
         "weaponPistol",
         true,
         3,
         nullptr,
         false},
        {"owned items are left out",
         0,
         {{"weaponSword", 150}, {"healthSmall", 60}, {"weaponRifle", 400}},
         "weaponRifle",
         false,
         400,
         nullptr,
         false},
        {"a name of nothing gives way to the next",
         0,
         {{"weaponUzi", 300}, {"perkHack", 250}, {"perkJammer", 250}},
         "perkHack",
         false,
         250,
         "perkJammer",
         false},
        // The pistol's row has five levels: four steps, and a fifth entry would add nothing.
        {"no step past the ammunition row",
         4,
         {{"ammoPistol", 1},
          {"ammoPistol", 2},
          {"ammoPistol", 3},
          {"ammoPistol", 4},
          {"ammoPistol", 5},
          {"perkHack", 9}},
         "perkHack",
         false,
         9,
         nullptr,
         false},
        {"a step of a weapon that the catalogue lacks is dropped",
         0,
         {{"ammoUzi", 40}, {"perkHack", 250}},
         "perkHack",
         false,
         250,
         nullptr,
         false},
        {"an empty list offers nothing", 0, {}, nullptr, false, 0, nullptr, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The catalogue is shared by all the cases, so each one sets the level again instead of
        // inheriting the last.
        Weapon("weaponPistol")->SetLevel(each.pistolLevel);
        Offer(each.list);
        Ref<PlayerItem> left;
        Ref<PlayerItem> right;
        bool leftAmmo = false;
        bool rightAmmo = false;
        // Starting at -1 shows that the method itself writes the 0 for an empty side.
        int leftPrice = -1;
        int rightPrice = -1;
        // Fills all six results without showing the screen, so the choice is tested apart from
        // cards and timing.
        screen->GetItemsAndPrices(left, right, leftAmmo, rightAmmo, leftPrice, rightPrice);
        EXPECT_EQ(left ? left->id : "", each.left ? each.left : "");
        EXPECT_EQ(leftAmmo, each.leftAmmo);
        EXPECT_EQ(leftPrice, each.leftPrice);
        EXPECT_EQ(right ? right->id : "", each.right ? each.right : "");
        EXPECT_EQ(rightAmmo, each.rightAmmo);
        // The table holds no price for the right side; what is checked is that an absent item
        // costs 0.
        if (!each.right) {
            EXPECT_EQ(rightPrice, 0);
        }
    }
}

// Buys one step on each of the two card layouts and follows it through the weapon's level, the
// gold, the stored index, the card's texts and the report.
TEST_F(BossRewardScreen, BuyingAnAmmunitionStepRaisesTheWeaponShowsItsNewMagazineAndReportsIt) {
    struct Case {
        const char* weapon;
        bool twoNumbers;
        const char* step;
        const char* magazine;
        const char* raised;
    };
    // Steps are offered where shots run out. At level 0 the revolver holds 8 and its next step adds 2; the pistol
    // holds 12 and adds 4.
    RemoteConfigInitter::metaMode = 2;
    // The last two texts are the magazine before and after the step: 8 + 2 = 10 and 12 + 4 = 16.
    for (const Case& each :
         {Case{"weaponRevolver", false, "2+", "8", "10"}, Case{"weaponPistol", true, "4+", "12", "16"}}) {
        SCOPED_TRACE(each.weapon);
        // Level and stored index go back to the start for each weapon, so that both must read 1
        // after a single purchase.
        Weapon(each.weapon)->SetLevel(0);
        Prefs::DeleteKey("BossRewardLeftIndex");
        // Cutting the six letters of "weapon" turns weaponRevolver into ammoRevolver, the name
        // under which the list sells its step.
        Offer({{"ammo" + std::string(each.weapon).substr(6), 80}});
        balance->SetCurrency(100);
        screen->Appear();
        ASSERT_TRUE(PlayUntil([&] { return Active("BossReward/Continue"); }, 6));
        const Ref<UIProposalCardRewardUpgrade> card = screen->CardLeft().As<UIProposalCardRewardUpgrade>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->TwoNumbers(), each.twoNumbers);
        SceneObject& face = card->GetObject();
        const Ref<Text> step = face.FindChild(each.twoNumbers ? "Ammo/PlusWide" : "Ammo/Plus")->GetComponent<Text>();
        // The magazine stands in a count of its own on the card with two numbers, and in the
        // description on the other. The text is read afresh at each call, since it changes with
        // the purchase.
        const auto magazine = [&] {
            return each.twoNumbers ? face.FindChild("Ammo/Count")->GetComponent<Text>()->GetText()
                                   : card->GetDescriptionText()->GetText();
        };
        EXPECT_EQ(step->GetText(), each.step);
        EXPECT_EQ(magazine(), each.magazine);

        TapMiddle(*face.FindChild("Buy")->GetComponent<RectTransform>());
        Step();
        EXPECT_EQ(Weapon(each.weapon)->Level(), 1);
        // 100 less the price of 80.
        EXPECT_EQ(balance->GetCurrency(), 20);
        EXPECT_EQ(Prefs::GetInt("BossRewardLeftIndex"), 1);
        // The step that was bought is no longer advertised on the card.
        EXPECT_EQ(step->GetText(), "");
        EXPECT_EQ(magazine(), each.raised);
        ASSERT_FALSE(Analytics().empty());
        // The report is searched as plain text, so the test does not depend on which fields carry
        // the two names.
        const std::string report = Analytics().back().dump();
        EXPECT_NE(report.find("add_ammo"), std::string::npos) << report;
        EXPECT_NE(report.find(each.weapon), std::string::npos) << report;
        Play(1);
        EXPECT_EQ(magazine(), each.raised) << "the card keeps showing the raised magazine";
        screen->Continue();
        Play(0.5f);
    }
    // This setting is static and the destructor leaves it alone, so it is set to 0 for the tests
    // that follow.
    RemoteConfigInitter::metaMode = 0;
}

TEST_F(BossRewardScreen, EveryEntryOfTheShippedPriceListNamesAnItemOrAStepThatItsWeaponCanTake) {
    const auto& shipped = LoadAsset<BossRewardProposalSO>("economy/boss_prices")->ItemsCostData.Data();
    // The filter drops entries that cannot be offered, so an unchanged list means that each one
    // can.
    const std::vector<ItemCostData> kept = screen->ClearCompletedAmmoUpgrades(shipped);
    EXPECT_EQ(kept, shipped);
    for (const ItemCostData& entry : shipped) EXPECT_GT(entry.cost, 0) << entry.id;
}

} // namespace
} // namespace topfloor
