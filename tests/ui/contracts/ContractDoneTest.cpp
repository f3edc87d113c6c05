/*
 * Plays the screen that follows a finished contract and samples its sequence: the cards come in,
 * the finished one is crossed out and paid, then flies into the location bar and fills a node. If
 * the location has contracts left, the continue button follows; if not, the next location is
 * revealed and its contracts are laid out in a second pass. Finish() sets up the state, and the
 * tests check cards, bar and money between calls of Play().
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "flow/locations/LocationSettings.h"
#include "ui/contracts/ContractsFixture.h"
#include "ui/contracts/UIContractCardAbstract.h"
#include "ui/contracts/UINewBossKillScreen.h"
#include "ui/hud/UILocationBar.h"
#include "ui/hud/UILocationBarNode.h"

namespace topfloor {
namespace {

class ContractDone : public ContractsFixture {
protected:
    /// The screen after the boss of contract `pack`, whose end has already been saved as the next contract's start.
    void Finish(int pack, int officeContracts = 2) {
        WriteCampaign(officeContracts);
        SaveProgress(pack, 1);
        LoadContractDone();
        // The save moves on only after the screen is loaded. The level manager therefore still
        // holds the finished contract, as the CurrentPack() checks below show, until the screen
        // takes the saved progress over.
        SaveProgress(pack + 1, 0);
        screen = Get<UINewBossKillScreen>("ContractDone");
        // Connected before Appear() so that no close is missed; counting them would show a second
        // one.
        screen->EventClose += {unbound, [this] { ++closes; }};
        // A known balance makes the payment readable: 1000 + 253 = 1253 for contract 1, and 1000 +
        // 300 = 1300 for contract 2.
        Prefs::SetInt("G_Money", 1000);
        screen->Appear(false);
    }

    const std::vector<Ref<UIContractCardAbstract>>& Cards() const { return screen->Cards(); }
    Ref<UILocationBar> Bar() const { return Get<UILocationBar>("LocationBar"); }
    /// Whether the card's part of that name is shown.
    static bool Shows(const UIContractCardAbstract& card, std::string_view part) {
        // Looks at the card's direct children alone, and a misspelt name throws instead of passing
        // for a hidden part.
        for (const Ref<Transform>& child : card.GetTransform().Children()) {
            if (child->Name() == part) return child->GetObject().IsActive();
        }
        throw std::invalid_argument(std::string(part));
    }

    Ref<UINewBossKillScreen> screen;
    int closes = 0;
};

TEST_F(ContractDone, TheFinishedContractIsCrossedPaidAndFlownIntoTheBarAndTheNextLightsUp) {
    Finish(1, 4);
    ASSERT_EQ(Cards().size(), 4u) << "every open contract of the tower, the finished one first";
    EXPECT_EQ(Bar()->Nodes().size(), 4u);
    // -1 means that no node is filled yet. Nodes count from 0, so a later 0 is the first node, and
    // 1 the last of two.
    EXPECT_EQ(Bar()->LastFull(), -1);
    Play(0.6f);
    EXPECT_TRUE(Cards()[0]->GetObject().IsActive()) << "the cards are in by 0.55 s";
    EXPECT_TRUE(Cards()[3]->GetObject().IsActive());
    EXPECT_FALSE(Shows(*Cards()[0], "Cross"));
    Play(0.7f);
    EXPECT_TRUE(Shows(*Cards()[0], "Cross")) << "the finished card is crossed out";
    EXPECT_FALSE(Shows(*Cards()[1], "Cross"));
    EXPECT_EQ(Prefs::GetInt("G_Money"), 1000);
    Play(0.4f);
    EXPECT_EQ(Prefs::GetInt("G_Money"), 1253) << "its reward is paid at once";
    const auto income = Analytics().back();
    EXPECT_EQ(income["amount"], 253);
    EXPECT_EQ(income["place"], "contract_reward");
    EXPECT_EQ(income["total"], 1000) << "the balance before it";
    const Color dark = Cards()[1]->GetComponent<Image>()->GetColor();
    EXPECT_LT(dark.r, 0.9f) << "the later contracts wait darkened";
    // Taken before the flight, since the next node is another one once this one is filled.
    const Vec2 node = Bar()->GetNextBarNodePos();
    Play(1.1f);
    EXPECT_GT(Cards()[1]->GetComponent<Image>()->GetColor().r, dark.r) << "the next contract lights up in the flight";
    Play(0.3f);
    EXPECT_FALSE(Cards()[0]->GetObject().IsActive()) << "the card has flown into the bar";
    EXPECT_THAT(Vec2(Cards()[0]->BaseTransform()->Position()), IsNear2(node, 1));
    EXPECT_EQ(Bar()->LastFull(), 0) << "and filled its node";
    EXPECT_FALSE(Active("Continue"));
    Play(0.4f);
    EXPECT_TRUE(Active("Continue"));
    EXPECT_FALSE(Active("NewLocation")) << "the tower goes on";
    EXPECT_EQ(Get<LevelManager>("Levels")->CurrentPack(), 1);

    TapOn("Continue");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(GetAt<Button>("Continue")->Interactable());
    EXPECT_EQ(Prefs::GetInt("G_Money"), 1253) << "paid once";
}

TEST_F(ContractDone, TheCardsSpreadEvenlyAboutTheRowsMiddle) {
    struct Case {
        int pack;
        std::vector<float> offsets;
    };
    // A shift of 190 between the cards; the row's middle is at 0. The tower has three contracts.
    const Case cases[] = {{1, {-1.5f, 0, 1.5f}}, {2, {-1, 1}}, {3, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        Finish(c.pack, 3);
        ASSERT_EQ(Cards().size(), c.offsets.size());
        for (std::size_t k = 0; k < c.offsets.size(); ++k) {
            // Three cards thus stand at x -285, 0 and 285, two at -190 and 190, and a single one
            // at 0.
            EXPECT_THAT(Cards()[k]->BaseTransform()->AnchoredPosition(), IsNear2({c.offsets[k] * 190, -400}, 1e-3f));
        }
    }
}

TEST_F(ContractDone, TheLocationsLastContractRevealsTheNextAndLaysOutItsContracts) {
    // Contract 2 is the last of the tower's default two, so a single card is left and the location
    // is completed.
    Finish(2);
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_TRUE(screen->NeedsRefill());
    // Fetched while the level manager still stands in the tower; once the saved progress is taken
    // over, the hotel is the current location and no longer the next.
    const Ref<Sprite> hotel = Get<LevelManager>("Levels")->GetNextLocation()->LocationSprite();
    EXPECT_EQ(Bar()->GetNextLocationSprite(), hotel);
    Play(3.8f);
    EXPECT_EQ(Bar()->LastFull(), 1) << "the last node is filled";
    EXPECT_TRUE(Active("NewLocation"));
    EXPECT_EQ(GetAt<Image>("NewLocation/Picture")->GetSprite(), hotel);
    EXPECT_FALSE(Active("Continue"));
    Play(0.7f);
    EXPECT_TRUE(Active("NewLocation/Unlocked"));
    EXPECT_EQ(Get<LevelManager>("Levels")->CurrentPack(), 3) << "the saved progress is taken over: the hotel";
    EXPECT_EQ(Prefs::GetInt("G_Money"), 1300);

    // The second pass: the hotel's one contract, a rescue, drops in; nothing is paid and nothing more revealed.
    Play(2.5f);
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Cards()[0]->GetObject().Name(), "HostagesCard");
    EXPECT_TRUE(Cards()[0]->GetObject().IsActive());
    EXPECT_FALSE(Shows(*Cards()[0], "Cross"));
    EXPECT_TRUE(Active("Continue")) << "a location of one contract is not revealed again and again";
    EXPECT_EQ(Get<LevelManager>("Levels")->CurrentPack(), 3);
    EXPECT_EQ(Prefs::GetInt("G_Money"), 1300) << "the second pass pays nothing";
    TapOn("Continue");
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace topfloor
