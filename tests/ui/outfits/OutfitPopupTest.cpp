/*
 * Drives the outfit popup through its timed reveal, a purchase and a refusal, by playing time
 * forward and tapping its buttons. The fixture builds the popup for one skin and records the
 * answer that each close reports, so a test can tell a purchase from a refusal and from no close
 * at all. Gold lives in the stored preferences, ownership and the worn skin in the outfits
 * manager, and reports in the analytics log, so each outcome is checked in all the places it
 * should reach.
 */
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "ui/menus/MenuFixture.h"
#include "ui/outfits/UIOutfitScreen.h"

namespace topfloor {
namespace {

/// The outfit popup on a canvas beside the gold counter, the wardrobe and the preview's agent, offering the second
/// outfit of the catalogue.
class OutfitPopup : public MenuFixture {
protected:
    void SetUp() override {
        LoadScreens(
            "{template: hud/currency_counter}, {template: ui/outfits/outfit_popup, UIOutfitScreen: "
            "{outfitPreview: OutfitPreview/Model, currencyNode: CurrencyCounter/Panel}, overrides: {Picture: "
            "{UIOutfitImage: {canvasCamera: OutfitPreview/Camera, target: OutfitPreview/Model}}}}",
            "{template: outfits/wardrobe}, {template: ui/outfits/preview_rig}");
        popup = Get<UIOutfitScreen>("OutfitPopup");
        // Each close appends its bought flag, so comparing the whole vector also proves that the
        // popup closed exactly once.
        popup->OnClose += {unbound, [this](bool bought) { closes.push_back(bought); }};
        skin = OutfitsManager::instance->GetSkins()[1];
    }

    void Show() {
        Named("OutfitPopup").SetActive(true);
        popup->Build(skin);
    }
    // The horizontal scale tells how far a part has come in: 0 is still hidden, about 1 is
    // settled.
    static float Scale(std::string_view path) { return At(path).GetTransform().LocalScale().x; }

    Ref<UIOutfitScreen> popup;
    Ref<PlayerSkin> skin;
    std::vector<bool> closes;
};

TEST_F(OutfitPopup, ThePartsComeInOneAfterAnotherAndTheRefusalAfterThreeSeconds) {
    Show();
    for (const char* part : {"OutfitPopup/Top", "OutfitPopup/Skin", "OutfitPopup/Glow", "WeaponCard", "BuyOutfit"})
        EXPECT_EQ(Scale(part), 0) << part;
    // The waits add up from Show: the checks fall at 0.2, 0.6, 0.95, 1.45, 2.85 and 3.05 s, so
    // changing one wait shifts every later check.
    Play(0.2f);
    EXPECT_GT(Scale("OutfitPopup/Top"), 0.5f);
    EXPECT_EQ(Scale("OutfitPopup/Skin"), 0) << "the agent waits for the banner";
    Play(0.4f);
    EXPECT_GT(Scale("OutfitPopup/Skin"), 0.5f);
    EXPECT_GT(Scale("OutfitPopup/Glow"), 0.5f) << "the glow comes with the agent";
    EXPECT_EQ(Scale("WeaponCard"), 0);
    Play(0.35f);
    EXPECT_GT(Scale("WeaponCard"), 0.5f);
    EXPECT_EQ(Scale("BuyOutfit"), 0);
    Play(0.5f);
    EXPECT_NEAR(Scale("BuyOutfit"), 1, 0.05f) << "the buy button last, by 1.5 s";
    EXPECT_FALSE(Active("NoThanks"));
    Play(1.4f);
    EXPECT_FALSE(Active("NoThanks"));
    Play(0.2f);
    EXPECT_TRUE(Active("NoThanks")) << "after 3 s";
    EXPECT_EQ(GetAt<Text>("BuyOutfit/Face/Price")->GetText(), std::to_string(skin->Price()));
}

TEST_F(OutfitPopup, BuyingPaysOwnsAndWearsTheOutfitAndSaysSo) {
    // One coin below the price is the closest balance that must still be turned away.
    Prefs::SetInt("G_Money", skin->Price() - 1);
    Show();
    Play(3.5f);
    TapOn("BuyOutfit");
    EXPECT_TRUE(closes.empty()) << "short of money the button does nothing";
    EXPECT_FALSE(OutfitsManager::instance->IsSkinAvailable(skin));

    // The failed tap left the popup open, so the same button is tapped again; price + 5 leaves 5.
    Prefs::SetInt("G_Money", skin->Price() + 5);
    TapOn("BuyOutfit");
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_EQ(Prefs::GetInt("G_Money"), 5);
    EXPECT_TRUE(OutfitsManager::instance->IsSkinAvailable(skin));
    EXPECT_EQ(OutfitsManager::instance->GetSelectedSkin(), skin);
    EXPECT_TRUE(Active("OutfitPopup")) << "the caller hides it";
    const auto lines = Analytics();
    ASSERT_GE(lines.size(), 2u);
    // The popup's own event comes just before the purchase report, hence the last two lines and
    // the size check above.
    EXPECT_EQ(lines[lines.size() - 2]["place"], "skin_buy_popup");
    EXPECT_EQ(lines.back()["id"], skin->skinId());
    EXPECT_EQ(lines.back()["source"], 3) << "soft currency";
    EXPECT_EQ(lines.back()["data"]["source"], "outfit_popup");
    EXPECT_EQ(lines.back()["data"]["type"], "outfit");
}

TEST_F(OutfitPopup, TurningItDownKeepsTheMoneyAndSaysSo) {
    Prefs::SetInt("G_Money", 1000);
    Show();
    // The refusal button is inactive for the first 3 s, so a tap before that could not reach it.
    Play(3.5f);
    TapOn("NoThanks");
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_EQ(Prefs::GetInt("G_Money"), 1000);
    EXPECT_FALSE(OutfitsManager::instance->IsSkinAvailable(skin));
    EXPECT_EQ(Analytics().back()["id"], skin->skinId());
    EXPECT_EQ(Analytics().back()["owned"], 0);
    EXPECT_EQ(Analytics().back()["data"]["source"], "outfit_popup");
}

} // namespace
} // namespace topfloor
