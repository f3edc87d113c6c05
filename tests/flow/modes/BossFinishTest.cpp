/*
 * Plays the end of a contract, from a won boss level to the first level of the next contract,
 * mostly by tapping the buttons on screen. The win is asked of the mode controller directly; the
 * screens then follow in a fixed order: an outfit if the balance covers one, the boss's reward,
 * the contract's close and the next scene. The saved money decides whether the outfit comes, so a
 * test that depends on it sets it before the win.
 */
#include "combat/player/Character.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/SmallCampaign.h"
#include "flow/locations/LocationSettings.h"
#include "ui/contracts/UIContractCardAbstract.h"
#include "ui/contracts/UINewBossKillScreen.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UILocationBar.h"
#include "ui/hud/UILocationBarNode.h"
#include "ui/outfits/UIOutfitScreen.h"
#include "ui/rewards/UIBossRewardScreen.h"

namespace topfloor {
namespace {

/// The small campaign's rooms in two locations: the office tower's two contracts, each ending with its boss, and the
/// hotel's one. The game runs on a phone's screen and is played by taps.
class BossFinish : public SmallCampaign {
protected:
    // The base constructor has already written its own campaign under this name, and this one
    // takes its place before a room is opened. The rooms still ask for flowtest/Flow, so they need
    // no change. Contracts are numbered through all the locations: 0 is the tutorial, 1 and 2 are
    // the office's, 3 is the hotel's.
    BossFinish() {
        Screen::SetSize(1080, 1920);
        Write("assets/flowtest.yaml", R"(
Tutor: {LevelPack: {levelsQueue: [{scene: levels/flowtest}]}}
OfficeA: {LevelPack: {levelsQueue: [{scene: levels/flowtest}, {scene: levels/flowtest, overrideLevelType: Boss}]}}
OfficeB: {LevelPack: {levelsQueue: [{scene: levels/flowtest}, {scene: levels/flowtest, overrideLevelType: Boss}]}}
Hotel: {LevelPack: {levelsQueue: [{scene: levels/flowtest}, {scene: levels/flowtest, overrideLevelType: Boss}]}}
Flow:
  LevelsFlow:
    tutorLocationPack: {location: locations/tutorial, levels: [flowtest/Tutor]}
    cycleLocationPacks:
      - {location: locations/office, levels: [flowtest/OfficeA, flowtest/OfficeB]}
      - {location: locations/hotel, levels: [flowtest/Hotel]}
)");
    }

    /// Wins the boss level of contract `pack`.
    void WinBossLevel(int pack) {
        TakeTheOffer();
        // Level 1 is the second and last entry in the queue of contracts 1 to 3, so winning it
        // finishes the contract too.
        Open(pack, 1);
        ASSERT_EQ(GameModeController::instance->GetActiveModeType(), GameModeType::Boss);
        GameModeController::instance->WinLevel();
        ASSERT_TRUE(LevelEndFunctions::instance->GameplayEnded());
    }

    static Ref<PlayerSkin> Skin(std::string_view id) {
        for (const Ref<PlayerSkin>& skin : OutfitsManager::instance->GetSkins()) {
            if (skin->skinId() == id) return skin;
        }
        // An unknown id throws instead of giving back null: a null result could equal a popup that
        // holds no outfit, and the comparison would pass.
        throw std::invalid_argument(std::string(id));
    }
};

TEST_F(BossFinish, AnAffordableOutfitIsOfferedThenTheRewardThenTheContractsCloseAndTheNextContract) {
    Prefs::SetInt("G_Money", 5000);
    WinBossLevel(1);
    const Ref<UIOutfitScreen> popup = UIConnector::GetOutfitScreen();
    ASSERT_TRUE(popup->GetObject().IsActive()) << "the outfit first";
    const Ref<PlayerSkin> offered = popup->Skin();
    EXPECT_EQ(offered, Skin("ninja")) << "the first that the balance covers and the player lacks";
    EXPECT_FALSE(FindObject("OutfitPopup/NoThanks")) << "the refusal waits";
    EXPECT_FALSE(UIConnector::GetBossRewardScreen()->GetObject().IsActive());

    // Bought: paid for, owned and worn; the popup goes and the boss's reward comes.
    const int price = offered->Price();
    ASSERT_TRUE(TapWhenReady("OutfitPopup/BuyOutfit"));
    EXPECT_EQ(Prefs::GetInt("G_Money"), 5000 - price);
    EXPECT_TRUE(OutfitsManager::instance->IsSkinAvailable(offered));
    EXPECT_EQ(OutfitsManager::instance->GetSelectedSkin(), offered);
    EXPECT_FALSE(popup->GetObject().IsActive());
    EXPECT_TRUE(UIConnector::GetBossRewardScreen()->GetObject().IsActive());
    // Fetched while it is still hidden, so that the wait below can watch the same screen until it
    // shows.
    const Ref<UINewBossKillScreen> done = UIConnector::GetBossKillScreen();
    EXPECT_FALSE(done->GetObject().IsActive());

    ASSERT_TRUE(TapWhenReady("BossReward/Continue"));
    ASSERT_TRUE(PlayUntil([&] { return done->GetObject().IsActive(); }, 2)) << "then the contract's close";
    // One card for each contract of the office, the one just won in front.
    ASSERT_EQ(done->Cards().size(), 2u);
    const Ref<UIContractCardAbstract> card = done->Cards().front();
    // Read after the boss's reward screen has been left, so that the next tap adds the card's
    // amount alone, whatever that screen paid.
    const int balance = Prefs::GetInt("G_Money");
    const Ref<UILocationBar> bar = Get<UILocationBar>("LocationBar");
    ASSERT_TRUE(TapWhenReady("ContractDone/Continue"));
    EXPECT_EQ(Prefs::GetInt("G_Money"), balance + card->MoneyAmount()) << "the contract's reward is in";
    EXPECT_THAT(Vec2(card->BaseTransform()->Position()), IsNear2(bar->Nodes()[0]->GetAnchoredPosition(), 1))
        << "its card flew into the bar";
    // Counted from 0 like the nodes: the tower's first contract fills the first node.
    EXPECT_EQ(bar->LastFull(), 0);

    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_EQ(LevelManager::instance->CurrentPack(), 2);
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 0);
}

TEST_F(BossFinish, WithoutAnAffordableOutfitTheRewardComesAtOnce) {
    Prefs::SetInt("G_Money", 0);
    WinBossLevel(1);
    // No frame is played between the win and these checks, so the reward has to be up by the time
    // WinLevel returns.
    EXPECT_FALSE(UIConnector::GetOutfitScreen()->GetObject().IsActive());
    EXPECT_TRUE(UIConnector::GetBossRewardScreen()->GetObject().IsActive());
}

TEST_F(BossFinish, TurningTheOutfitDownLeavesTheMoneyAndTheOutfit) {
    Prefs::SetInt("G_Money", 5000);
    WinBossLevel(1);
    const Ref<PlayerSkin> offered = UIConnector::GetOutfitScreen()->Skin();
    // The refusal is not there when the popup opens. TapWhenReady waits for it, for up to its
    // default of 8 seconds.
    ASSERT_TRUE(TapWhenReady("OutfitPopup/NoThanks"));
    EXPECT_EQ(Prefs::GetInt("G_Money"), 5000);
    EXPECT_FALSE(OutfitsManager::instance->IsSkinAvailable(offered));
    EXPECT_FALSE(UIConnector::GetOutfitScreen()->GetObject().IsActive());
    EXPECT_TRUE(UIConnector::GetBossRewardScreen()->GetObject().IsActive());
}

TEST_F(BossFinish, AfterTheTowersLastContractTheHotelIsRevealedAndTheNextFloorWearsItsColours) {
    WinBossLevel(2);
    ASSERT_TRUE(TapWhenReady("BossReward/Continue"));
    const Ref<UINewBossKillScreen> done = UIConnector::GetBossKillScreen();
    ASSERT_TRUE(PlayUntil([&] { return done->GetObject().IsActive(); }, 2));
    // Contract 2 is the office's last, so the cards of the office have to give way to those of the
    // next location: two before, one for the hotel after.
    EXPECT_TRUE(done->NeedsRefill());
    ASSERT_TRUE(PlayUntil([] { return FindObject("ContractDone/NewLocation/Unlocked").IsSet(); }, 6));
    ASSERT_TRUE(TapWhenReady("ContractDone/Continue"));
    ASSERT_EQ(done->Cards().size(), 1u) << "the hotel's one contract";
    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_EQ(LevelManager::instance->CurrentPack(), 3);
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 0) << "the hotel's first floor, not its second";
    EXPECT_EQ(LevelManager::instance->GetLocation()->LocationSprite()->Name(), "locations/hotel");
    // The hotel's first contract: its evening, rose walls under brass lamps.
    const Color tint = LoadAsset<Material>("materials/level/office_plan")->GetColor("_Color");
    // The tolerance of 0.01 is about two and a half steps of 1/255, the grain of a two-digit hex
    // channel, so rounding on the way does not fail the comparison.
    EXPECT_NEAR(tint.r, Color::FromHex("f6d2c0")->r, 0.01f);
    EXPECT_NEAR(tint.g, Color::FromHex("f6d2c0")->g, 0.01f);
    EXPECT_NEAR(tint.b, Color::FromHex("f6d2c0")->b, 0.01f);
}

} // namespace
} // namespace topfloor
