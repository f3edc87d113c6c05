/*
 * Plays the shop's offer screen through complete showings: winners go into a pool, the columns
 * roll until they rest, cards are taken by simulated taps, and the screen is closed. Counters fed
 * by the screen's and the inventory's events separate a take being announced from its item being
 * applied, which happens later, when the card lands. `Reveal` has to succeed before a test reads
 * chosen cards or taps a take button. Adverts come from the scripted SDK, so a test decides
 * beforehand whether the next one is watched to its end.
 */
#include <gmock/gmock.h>

#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/offers/ShopPool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Sdk.h"
#include "ui/hud/UIButton.h"
#include "ui/menus/MenuFixture.h"
#include "ui/shop/RollingSlot.h"
#include "ui/shop/ShopRoulette.h"
#include "ui/shop/UIProposalCardShop.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {
namespace {

using State = RollingSlot::RollingState;

/// The offer screen on the canvas, with an inventory over the shipped catalogue; the offers are weapons, which the
/// inventory takes without an agent in the scene.
class ProposalScreen : public MenuFixture {
protected:
    ProposalScreen() {
        Sdk::Initialize("");
        Step();
        LoadScreens("{template: ui/shop/proposal_screen}",
                    "{name: Inventory, PlayerInventory: {itemsCollection: economy/items}}");
        screen = GetAt<UIProposalScreen>("ProposalScreen");
        // The handlers go on only after the screens are loaded, since the screen looked up above
        // and the inventory instance are both needed here.
        screen->EventClose += {screen, [this] { ++closes; }};
        screen->EventItemAcquire += {screen, [this](Ref<PlayerItem>, bool) { ++acquired; }};
        // This event carries weapons only, so `applied` counts nothing but weapons; a test that
        // takes another kind of item can't rely on it.
        PlayerInventory::instance->EventWeaponAquired += {screen, [this](Ref<PlayerWeapon>) { ++applied; }};
    }

    Ref<PlayerItem> Item(std::string_view id) const {
        return PlayerInventory::instance->itemsCollection->GetItemById(id);
    }

    /// Opens the offer of these winners; each column's candidates are `candidates`, or the catalogue's weapons.
    void Open(std::vector<std::string> winners, bool rewarded = false,
              std::vector<std::string> candidates = {"weaponPistol", "weaponRevolver", "weaponRifle",
                                                     "weaponShotgun"}) {
        // A new pool for each showing, sized by the number of winners: four winners make a pool of
        // four even though the screen has three columns. It stays in a member so that tests can
        // compare the resting cards with it.
        pool = std::make_shared<ShopPool>();
        pool->Build(static_cast<int32_t>(winners.size()));
        for (size_t i = 0; i < winners.size(); ++i) pool->SetItem(static_cast<int32_t>(i), Item(winners[i]));
        // `candidates` is captured by value because it is a parameter that ends with this call,
        // while the screen may keep the function. The column index is ignored, so every column
        // draws on the same list.
        screen->Appear(pool, rewarded, "test", false, [this, candidates](int32_t) {
            std::vector<Ref<PlayerItem>> items;
            for (const std::string& id : candidates) items.push_back(Item(id));
            return items;
        });
    }

    // Needs a live roulette. Closing the offer lets go of it, so this must not be called between a
    // close and the next `Open`.
    const std::vector<Ref<RollingSlot>>& Slots() const { return screen->Roulette()->Slots(); }

    // Columns still carrying `Finished` from an earlier roll count as at rest too, so after a
    // reroll a test must first see them start.
    bool AllAtRest() const {
        for (const Ref<RollingSlot>& slot : Slots()) {
            if (slot->StateOfRoll() != State::Finished) return false;
        }
        return true;
    }

    /// Plays until every column has stopped and its snap has ended, at `fps` frames a second.
    bool Reveal(float fps = 60) {
        // The limit is twenty seconds of game time whatever the rate: 600 frames at 30 fps, 2880
        // at 144. Running out returns false instead of failing here, so callers wrap the call in
        // ASSERT_TRUE.
        for (int frame = 0; frame < 20 * fps; ++frame) {
            if (AllAtRest()) {
                // `Finished` comes before the snap has settled, so 0.6 s more is played: 36 frames
                // at 60 fps, 86 at 144. Card positions read earlier could still be moving.
                Step(RoundToInt(0.6f * fps), 1 / fps);
                return true;
            }
            Step(1, 1 / fps);
        }
        return false;
    }

    Ref<UIProposalScreen> screen;
    std::shared_ptr<ShopPool> pool;
    int closes = 0;
    // Rises when a take is granted, while `applied` waits for the item to reach the inventory;
    // between the two the card is in flight.
    int acquired = 0;
    int applied = 0;
};

TEST_F(ProposalScreen, TheRevealEndsWithEveryColumnAtRestOnItsOfferedItemAtAnyFrameRate) {
    for (const float fps : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(fps);
        Open({"weaponRifle", "weaponPistol", "weaponShotgun"});
        ASSERT_TRUE(Reveal(fps)) << "every column comes to rest";
        for (int i = 0; i < 3; ++i) {
            const Ref<RollingSlot>& slot = Slots()[i];
            EXPECT_EQ(slot->ChosenCardItem(), pool->GetItem(i)) << "column " << i;
            const Ref<UIProposalCardShop>& middle = slot->Cards()[1];
            EXPECT_NEAR(middle->GetTransform().LocalPosition().y, 0, 1) << "the winner sits in the middle";
            // The card above is 0.949 of a card height up, so neighbours overlap slightly: for a
            // card 400 units high it sits at 379.6, give or take one unit.
            EXPECT_NEAR(slot->Cards()[0]->GetTransform().LocalPosition().y, 0.949f * middle->Rect().Size().y, 1);
        }
        EXPECT_TRUE(screen->Roulette()->RerollButton()->GetObject().IsActive()) << "reroll offered once all stop";
        EXPECT_FALSE(screen->ContinueButton()->GetObject().IsActive());
        // The close button ends the offer and raises the close event; `Close` then takes the
        // screen away. Both are needed before the same screen can open the next showing, and
        // together they count one close, hence three at the end.
        screen->OnCloseButton();
        Play(0.5f);
        screen->Close();
        Play(0.5f);
    }
    EXPECT_EQ(closes, 3);
}

TEST_F(ProposalScreen, AColumnShortOfCandidatesRepeatsThemAndAnEmptySlotOffersTheMoneyBag) {
    pool = std::make_shared<ShopPool>();
    pool->Build(3);
    // Slot 1 is deliberately left unset, and the candidate function below returns nothing, so the
    // winners and the money bag are all there is to fill the cards with.
    pool->SetItem(0, Item("weaponRifle"));
    pool->SetItem(2, Item("weaponPistol"));
    screen->Appear(pool, false, "test", false, [](int32_t) { return std::vector<Ref<PlayerItem>>{}; });
    ASSERT_TRUE(Reveal());
    EXPECT_EQ(Slots()[0]->ChosenCardItem(), Item("weaponRifle")) << "a lone winner fills its column";
    EXPECT_EQ(Slots()[1]->ChosenCardItem(), Item("moneyBag")) << "an empty slot shows the money bag";
    for (const Ref<RollingSlot>& slot : Slots()) {
        for (const Ref<UIProposalCardShop>& card : slot->Cards()) EXPECT_TRUE(card->Item()) << "no empty card";
    }
}

TEST_F(ProposalScreen, AnOfferOfMoreItemsThanColumnsShowsTheFirstOnesAndLogsNoError) {
    // The fourth winner stays in the pool without a column. The size check below also guards the
    // indexing that follows it.
    Open({"weaponRifle", "weaponPistol", "weaponShotgun", "weaponRevolver"});
    ASSERT_TRUE(Reveal());
    ASSERT_EQ(Slots().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Slots()[i]->ChosenCardItem(), pool->GetItem(i)) << "column " << i;
}

TEST_F(ProposalScreen, ATakeIsAppliedOnceAndTheScreenClosesOnceEvenWhenContinueComesMidFlight) {
    Open({"weaponRifle", "weaponPistol", "weaponShotgun"});
    ASSERT_TRUE(Reveal());
    TapOn("Column1/Take");
    // A single frame is enough for the take to register but far too short for the card to land,
    // which leaves it mid-flight for the close that follows.
    Step();
    EXPECT_EQ(acquired, 1);
    EXPECT_EQ(applied, 0) << "the item waits for its card to land";
    screen->OnCloseButton();
    screen->OnCloseButton();
    EXPECT_EQ(applied, 1) << "a card still flying when the offer closes is applied at once";
    // Two seconds outlast both the flight and the closing, so a second application or a second
    // close event would show up in the counters.
    Play(2);
    EXPECT_EQ(applied, 1) << "and not again when it lands";
    EXPECT_EQ(PlayerInventory::instance->GetSecondaryWeaponSlot().GetItem(), Item("weaponPistol"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->Roulette()) << "the copy is gone";
}

TEST_F(ProposalScreen, WithoutRewardedOffersTheScreenClosesItselfOnceTheCardLands) {
    Open({"weaponRifle", "weaponPistol", "weaponShotgun"});
    ASSERT_TRUE(Reveal());
    TapOn("Column0/Take");
    // The two checks bracket the landing: nothing is applied at 0.3 s, and the weapon is in by 0.5
    // s. A change to the flight time has to stay between them or move them.
    Play(0.3f);
    EXPECT_EQ(applied, 0);
    Play(0.2f);
    EXPECT_EQ(applied, 1) << "applied as the card lands";
    TapOn("Column2/Take");
    Play(1.5f);
    EXPECT_EQ(applied, 1) << "one free take, and no adverts on this offer";
    EXPECT_EQ(closes, 1);
    screen->Close();
    Play(0.5f);
    const auto records = Analytics();
    const auto closed = std::ranges::find_if(records, [](const auto& line) { return line["event"] == "shop_closed"; });
    ASSERT_NE(closed, records.end());
    // The offered ids are joined with plus signs in slot order, not sorted.
    EXPECT_EQ(closed->dump().find("weaponRifle+weaponPistol+weaponShotgun") != std::string::npos, true) << *closed;
    EXPECT_FALSE(Active("ProposalScreen"));
}

TEST_F(ProposalScreen, ARerollTakesAWatchedAdvertAndAnAdvertClosedEarlyGrantsNothing) {
    Open({"weaponRifle", "weaponPistol", "weaponShotgun"}, true);
    ASSERT_TRUE(Reveal());
    Sdk::Script().rewardedWatched = false;
    TapOn("Roulette/Reroll");
    Play(0.5f);
    EXPECT_TRUE(AllAtRest()) << "an advert closed early spins nothing";

    Sdk::Script().rewardedWatched = true;
    TapOn("Roulette/Reroll");
    // `Reveal` would return at once if the columns were still `Finished` from the first roll, so a
    // few frames pass and the rolling state is checked before it is called again.
    Step(3);
    EXPECT_EQ(Slots()[2]->StateOfRoll(), State::Rolling) << "a watched advert spins the columns again";
    ASSERT_TRUE(Reveal());
    // Compared with each slot's own target rather than the pool built in `Open`, so the check
    // holds whichever items the reroll brings.
    for (const Ref<RollingSlot>& slot : Slots()) EXPECT_EQ(slot->ChosenCardItem(), slot->CorrectItem());

    TapOn("Column0/Take");
    Play(1);
    EXPECT_EQ(applied, 1) << "the first take is free";
    EXPECT_TRUE(Active("Column1/Ad")) << "the others now cost an advert";

    Sdk::Script().rewardedWatched = false;
    TapOn("Column1/Ad");
    Play(1);
    EXPECT_EQ(acquired, 1) << "an advert closed early grants nothing";
    EXPECT_TRUE(Slots()[1]->ChosenCardItem()) << "and the card stays";

    Sdk::Script().rewardedWatched = true;
    TapOn("Column1/Ad");
    Play(1);
    EXPECT_EQ(acquired, 2);
    EXPECT_EQ(applied, 2);
    // The offer without adverts closed itself by this point; this one has to stay open until
    // Continue is tapped.
    Play(1);
    EXPECT_TRUE(Active("ProposalScreen/Continue")) << "a rewarded offer waits for the player";
    EXPECT_EQ(closes, 0);
    TapOn("ProposalScreen/Continue");
    Play(0.5f);
    EXPECT_EQ(closes, 1);
}

TEST_F(ProposalScreen, TheClosingRecordNamesTheOfferAndTheTakesInTheOrderOfTheirIds) {
    Open({"weaponRifle", "weaponPistol", "weaponShotgun"}, true);
    ASSERT_TRUE(Reveal());
    Sdk::Script().rewardedWatched = true;
    // The shotgun is taken before the rifle, yet the record lists the rifle first, because
    // `weaponRifle` sorts before `weaponShotgun`.
    TapOn("Column2/Take");
    Play(2);
    TapOn("Column0/Ad");
    Play(2);
    ASSERT_EQ(acquired, 2);
    TapOn("ProposalScreen/Continue");
    Play(0.5f);
    screen->Close();
    const auto records = Analytics();
    const auto closed = std::ranges::find_if(records, [](const auto& line) { return line["event"] == "shop_closed"; });
    ASSERT_NE(closed, records.end());
    // The details are a JSON string inside the record, so dumping it escapes their quotes; the raw
    // literals contain those backslashes, and the spelling of the keys has to match exactly. With
    // two takes the third choice reads `None`, while `get_type` still has three parts.
    EXPECT_NE(closed->dump().find(R"({\"offered\":\"weaponRifle+weaponPistol+weaponShotgun\",)"
                                  R"(\"choosen_1\":\"weaponRifle\",\"choosen_2\":\"weaponShotgun\",)"
                                  R"(\"choosen_3\":\"None\",\"get_type\":\"free_ads_ads\"})"),
              std::string::npos)
        << *closed;
}

TEST_F(ProposalScreen, EveryShowingBringsItsContinueButtonBackAfterTheFirstTake) {
    // Both rounds use the same screen object, so whatever the first close leaves behind, such as a
    // faded group or a hidden button, would show in the second.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        Open({"weaponRifle", "weaponPistol", "weaponShotgun"}, true);
        ASSERT_TRUE(Reveal());
        EXPECT_FALSE(Active("ProposalScreen/Continue"));
        EXPECT_EQ(GetAt<CanvasGroup>("ProposalScreen")->Alpha(), 1) << "not left faded out by the last close";
        TapOn("Column2/Take");
        Play(2);
        ASSERT_TRUE(Active("ProposalScreen/Continue")) << "the only way out of an offer with adverts";
        TapOn("ProposalScreen/Continue");
        Play(0.5f);
        screen->Close();
        Play(0.5f);
    }
    EXPECT_EQ(closes, 2);
}

TEST_F(ProposalScreen, TheOfferFitsThePhoneWithEveryTapTargetLargeEnough) {
    UseScreen(540, 960, true);
    LoadScreens("{template: ui/shop/proposal_screen}",
                "{name: Inventory, PlayerInventory: {itemsCollection: economy/items}}");
    // The screens are loaded again at the phone's size, so the pointer from the constructor is
    // replaced. The event handlers were attached there, and this test reads no counters.
    screen = GetAt<UIProposalScreen>("ProposalScreen");
    Open({"weaponRifle", "healthSmall", "moneyBag"}, true, {"weaponPistol", "armorVest", "upgradeRicochet"});
    ASSERT_TRUE(Reveal());
    // After the free take the advert buttons and Continue are showing, so they are measured along
    // with the rest.
    TapOn("Column0/Take");
    Play(2);
    Draw();
    Save("shop-offer-540x960");
    for (const Ref<Button>& button : FindComponents<Button>(Search::Active)) {
        // The shorter side decides: a button of 300 by 120 fails although it is wide.
        const Vec2 size = button->GetComponent<RectTransform>()->GetRect().size;
        EXPECT_GE(std::min(size.x, size.y), 130) << button->GetObject().Name();
        const auto corners = button->GetComponent<RectTransform>()->WorldCorners();
        EXPECT_GE(corners[0].x, -1) << button->GetObject().Name();
        EXPECT_GE(corners[0].y, -1) << button->GetObject().Name();
        // The fixture's own `screen` hides the base class member of that name, so the canvas size
        // has to be qualified. One unit of slack allows for rounding at the edges.
        EXPECT_LE(corners[2].x, InterfaceTest::screen.x + 1) << button->GetObject().Name();
    }
}

} // namespace
} // namespace topfloor
