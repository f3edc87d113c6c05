/*
 * Runs the outfit menu around two outfits: the one on display and the one worn. Build picks the
 * first display and defers the rest to the end of the frame, when the cards, camera and labels are
 * set up. Card taps, SelectSkin and BuySkin change one or both outfits and then call Rebuild,
 * which redraws the preview, name, weapon card and buttons. The outfits manager holds the truth
 * about what is owned and worn; selectedSkin is a copy that Rebuild refreshes. Opening and closing
 * both happen behind the iris.
 */
#include "ui/outfits/UIOutfitScreenMenu.h"

#include "economy/OrvikWrapper.h"
#include "economy/PlayerItem.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/camera/CanvasCamera.h"
#include "flow/locations/LocationManager.h"
#include "framework/ColorSchemeSO.h"
#include "framework/SchemeSwapper.h"
#include "ui/contracts/UIDefaultWeaponCard.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/menus/MenuFx.h"
#include "ui/menus/UITransition.h"
#include "ui/outfits/UIOutfitPreview.h"
#include "ui/outfits/UIOutfitScroll.h"

namespace topfloor {

namespace {
/// The live preview frames the agent a little above its middle.
constexpr Vec3 previewUp{0, 0.1f, 0};
constexpr float flyingMessageTime = 3;
} // namespace

void UIOutfitScreenMenu::Describe(Fields<UIOutfitScreenMenu>& fields) {
    fields.Require("defaultWeaponCard", &UIOutfitScreenMenu::defaultWeaponCard);
    fields.Require("outfitPreview", &UIOutfitScreenMenu::outfitPreview);
    fields.Require("outfitScroll", &UIOutfitScreenMenu::outfitScroll);
    fields.Require("canvasCamera", &UIOutfitScreenMenu::canvasCamera);
    fields.Require("skinNameLabel", &UIOutfitScreenMenu::skinNameLabel);
    fields.Add("cameraDistance", &UIOutfitScreenMenu::cameraDistance);
    fields.Add("cameraDistancePreview", &UIOutfitScreenMenu::cameraDistancePreview);
    fields.Require("selected", &UIOutfitScreenMenu::selected);
    fields.Require("selectButton", &UIOutfitScreenMenu::selectButton);
    fields.Require("buyButton", &UIOutfitScreenMenu::buyButton);
    fields.Require("priceTag", &UIOutfitScreenMenu::priceTag);
    fields.Require("flyingText", &UIOutfitScreenMenu::flyingText);
    fields.Add("soonShift", &UIOutfitScreenMenu::soonShift);
    fields.Add("scheme", &UIOutfitScreenMenu::scheme);
    fields.AddHandler("SelectSkin", &UIOutfitScreenMenu::SelectSkin);
    fields.AddHandler("BuySkin", &UIOutfitScreenMenu::BuySkin);
    fields.AddHandler("Close", &UIOutfitScreenMenu::Close);
}

void UIOutfitScreenMenu::Start() {
    // Subscribed in Start and not in Build, because Build runs on each opening and would add the
    // handler again each time.
    outfitScroll->EventSkinChoosen += {this, &UIOutfitScreenMenu::OutfitScrollEventSkinChoosen};
}

void UIOutfitScreenMenu::Build(const std::vector<Ref<PlayerSkin>>& skins, const Ref<PlayerSkin>& proposal) {
    selectedSkin = OutfitsManager::instance->GetSelectedSkin();
    // If outfit A is worn and B is proposed, the menu opens with B on display and A as the worn
    // one; without a proposal both are A.
    choosenSkin = proposal ? proposal : selectedSkin;
    SwapScheme();
    StartRoutine(BuildAtEndOfFrame(skins));
}

// The list is taken by value because the routine goes on after Build has returned, when a
// reference to the caller's list might no longer be valid.
Routine UIOutfitScreenMenu::BuildAtEndOfFrame(std::vector<Ref<PlayerSkin>> skins) {
    // The menu has just been switched on: its canvas places it before the pictures are framed in it.
    co_await EndOfFrame{};
    defaultWeaponCard->Build(choosenSkin->defaultWeapon);
    // This makes the cards on the first opening only; the Select call below is what refreshes
    // their marks on later ones.
    outfitScroll->Build(skins, canvasCamera, GetComponentInParent<Canvas>(), cameraDistance);
    const Transform& model = outfitPreview->GetTransform();
    // The cards were handed this same camera, so it is aimed at the large preview after them. The
    // aim is raised by 0.1 along the model's own up direction.
    canvasCamera->PlaceCamera(Ref<SceneObject>(&outfitPreview->GetObject()), model.Up() * previewUp.y,
                              cameraDistancePreview);
    outfitScroll->Select(choosenSkin, selectedSkin, true);
    Rebuild();
}

void UIOutfitScreenMenu::Rebuild() {
    const OutfitsManager& outfits = *OutfitsManager::instance;
    selectedSkin = outfits.GetSelectedSkin();
    outfitPreview->Build(choosenSkin);
    skinNameLabel->SetText(choosenSkin->skinName);
    // Just one of the three controls shows: the worn mark, the select button for an owned outfit,
    // or the buy button. The price is written only in the last case, since the tag matters only
    // there.
    if (outfits.IsSkinAvailable(choosenSkin)) {
        const bool worn = choosenSkin == selectedSkin;
        selected->SetActive(worn);
        selectButton->SetActive(!worn);
        buyButton->SetActive(false);
    } else {
        selected->SetActive(false);
        selectButton->SetActive(false);
        buyButton->SetActive(true);
        priceTag->SetText(std::to_string(choosenSkin->Price()));
    }
    defaultWeaponCard->Build(choosenSkin->defaultWeapon);
}

void UIOutfitScreenMenu::SwapScheme() {
    if (SchemeSwapper::instance && scheme) SchemeSwapper::instance->SetScheme(scheme, nullptr);
}

void UIOutfitScreenMenu::OutfitScrollEventSkinChoosen(const Ref<PlayerSkin>& obj) {
    choosenSkin = obj;
    Rebuild();
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
}

void UIOutfitScreenMenu::SelectSkin() {
    // The manager must change first, because Rebuild reads the worn outfit back from it.
    OutfitsManager::instance->SelectSkin(choosenSkin);
    selectedSkin = choosenSkin;
    outfitScroll->Select(choosenSkin, choosenSkin, false);
    Rebuild();
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
}

void UIOutfitScreenMenu::BuySkin() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    const Ref<UICurrencyNode2> counter = FindComponent<UICurrencyNode2>();
    const int price = choosenSkin->Price();
    // A missing counter is treated like an empty purse: the message appears and neither money nor
    // outfits change.
    if (!counter || counter->GetCurrency() < price) {
        SetFlyingMessage(buyButton->GetTransform().Position(), "没有足够的钱!");
        return;
    }
    counter->SpendCurrency(price, "skin_buy_menu");
    OutfitsManager& outfits = *OutfitsManager::instance;
    outfits.SetSkinAvailable(choosenSkin, true);
    outfits.SelectSkin(choosenSkin);
    Rebuild();
    // This comes after Rebuild, which has by then set selectedSkin to the new outfit; earlier, the
    // cards would still mark the former one as worn.
    outfitScroll->Select(choosenSkin, selectedSkin, false);
    OrvikWrapper::TrackItem(choosenSkin->skinId(), 1, OrvikSourceType::SoftCurrency,
                            {{"source", std::string("outfit_menu")}});
}

void UIOutfitScreenMenu::SetFlyingMessage(Vec3 position, const std::string& message) {
    // The template is copied for each message, so several can float at once, each with its own
    // text and a life of three seconds.
    const Ref<SceneObject> copy =
        Instantiate(flyingText, {.position = position + soonShift, .parent = Ref<Transform>(&GetTransform())});
    copy->GetTransform().SetRotation(GetTransform().Rotation());
    if (const Ref<Text> label = copy->GetComponentInChildren<Text>(Search::All)) label->SetText(message);
    Destroy(copy, flyingMessageTime);
}

void UIOutfitScreenMenu::Close() {
    const Ref<UITransition> transition = UIConnector::GetTransition();
    // The handler that opened this menu may still be in the list and would switch it back on.
    transition->EventInEnd.Clear();
    transition->EventInEnd += {this, &UIOutfitScreenMenu::ClosedBehindIris};
    transition->In();
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
}

void UIOutfitScreenMenu::ClosedBehindIris() {
    GetObject().SetActive(false);
    // The level's colours return while the view is still covered, so the change from the menu's
    // scheme is not seen.
    if (LocationManager::instance) LocationManager::instance->SetLevelScheme();
    UIConnector::GetTransition()->Out();
}

} // namespace topfloor
