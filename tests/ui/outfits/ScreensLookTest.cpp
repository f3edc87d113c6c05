#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/contracts/ContractsFixture.h"
#include "ui/contracts/UINewBossKillScreen.h"
#include "ui/outfits/UIOutfitScreen.h"
#include "ui/outfits/UIOutfitScreenMenu.h"

namespace topfloor {
namespace {

/// The contract-done screen and the outfit popup as the player sees them, on the three shapes of phone that the
/// canvas serves: everything that says something or takes a tap lies on the screen, and each tap target is at least
/// 130 canvas units across.
class ScreensLook : public ContractsFixture, public testing::WithParamInterface<glm::ivec2> {
protected:
    void ExpectFits(const std::string& shot) {
        ExpectTextsOnScreen(shot);
        for (const Ref<Button>& button : FindComponents<Button>(Search::Active)) {
            const auto& rect = *button->GetComponent<RectTransform>();
            EXPECT_GE(std::min(rect.GetRect().size.x, rect.GetRect().size.y), 130)
                << shot << ": " << button->GetObject().Name();
            const auto corners = rect.WorldCorners();
            EXPECT_GE(corners[0].y, -1) << shot << ": " << button->GetObject().Name();
            EXPECT_LE(corners[2].y, screen.y + 1) << shot << ": " << button->GetObject().Name();
        }
    }

    void Shoot(const std::string& name) {
        Draw();
        Save(fmt::format("{}-{}x{}", name, screen.x, screen.y));
        ExpectFits(name);
    }
};

TEST_P(ScreensLook, TheContractsCloseAndTheOutfitOfferFitThePhone) {
    const glm::ivec2 phone = GetParam();
    UseScreen(phone.x, phone.y, true);

    // The tower's first of two contracts: its card flies into the bar while the next lights up.
    WriteCampaign(3);
    SaveProgress(1, 1);
    LoadContractDone();
    SaveProgress(2, 0);
    Get<UINewBossKillScreen>("ContractDone")->Appear(false);
    Step(24, 0.1f);
    Shoot("contract-done-flight");
    Step(20, 0.1f);
    Shoot("contract-done");

    // The tower's last: the hotel is revealed, and its contract laid out.
    SaveProgress(3, 1);
    LoadContractDone();
    SaveProgress(4, 0);
    Get<UINewBossKillScreen>("ContractDone")->Appear(false);
    Step(43, 0.1f);
    Shoot("contract-done-reveal");
    Step(40, 0.1f);
    Shoot("contract-done-hotel");

    // The outfit offer after a boss, with the agent in it.
    LoadScreens(
        "{template: hud/currency_counter}, {template: ui/outfits/outfit_popup, UIOutfitScreen: {outfitPreview: "
        "OutfitPreview/Model, currencyNode: CurrencyCounter/Panel}, overrides: {Picture: {UIOutfitImage: "
        "{canvasCamera: OutfitPreview/Camera, target: OutfitPreview/Model}}}}",
        "{template: outfits/wardrobe}, {template: ui/outfits/preview_rig}, "
        "{name: Sun, turn: [50, -35, 0], Light: {intensity: 0.9}}");
    Named("OutfitPopup").SetActive(true);
    Get<UIOutfitScreen>("OutfitPopup")->Build(OutfitsManager::instance->GetSkins()[1]);
    Step(40, 0.1f);
    Shoot("outfit-popup");

    // The outfit menu, opened on an outfit to buy.
    LoadScreens(
        "{template: hud/currency_counter}, {template: ui/outfits/outfit_menu, UIOutfitScreenMenu: {outfitPreview: "
        "OutfitPreview/Model, canvasCamera: OutfitPreview/Camera}, overrides: {Scroll: {UIOutfitScroll: "
        "{outfitPreview: OutfitPreview/Model}}, Preview: {UIOutfitImage: {canvasCamera: OutfitPreview/Camera, "
        "target: OutfitPreview/Model}}}}",
        "{template: outfits/wardrobe}, {template: ui/outfits/preview_rig}, "
        "{name: Sun, turn: [50, -35, 0], Light: {intensity: 0.9}}");
    Named("OutfitMenu").SetActive(true);
    const auto& skins = OutfitsManager::instance->GetSkins();
    Get<UIOutfitScreenMenu>("OutfitMenu")->Build(skins, skins[3]);
    Step(10, 0.1f);
    Shoot("outfit-menu");
}

// 9:16, 9:21 and 3:4.
INSTANTIATE_TEST_SUITE_P(Phones, ScreensLook,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1260}, glm::ivec2{720, 960}),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

} // namespace
} // namespace topfloor
