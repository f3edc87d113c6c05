/*
 * Asks once more before a contract is restarted and reports the answer through two events, leaving
 * the advert and the restart to the subscribers. Init prepares a transparent popup as the object
 * wakes; Appear then activates it and runs the animation that scales the body up and points an
 * arrow at the strip's first level. A revive click is passed on at once, while giving up first
 * locks the buttons, recolours the strip and waits half a second.
 */
#include "ui/menus/UILastChancePopup.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UILevelProgessNode.h"
#include "ui/menus/MenuFx.h"

namespace topfloor {

namespace {
constexpr float bodyStartScale = 0.3f;
constexpr float popTime = 0.2f;
/// The arrow stands this far below the strip's first level.
constexpr float arrowDrop = 60;
/// The strip's wipe-out plays this long before the contract starts over.
constexpr float wipeTime = 0.5f;
/// How far into their wipe-out the strip's icons start.
constexpr float wipeTimerStart = 0.5f;
/// The revive button beckons every second.
constexpr float reviveBeat = 1;
} // namespace

void UILastChancePopup::Describe(Fields<UILastChancePopup>& fields) {
    fields.Require("levelProgessNode", &UILastChancePopup::levelProgessNode);
    fields.Require("reviveButton", &UILastChancePopup::reviveButton);
    fields.Require("loseProgressButton", &UILastChancePopup::loseProgressButton);
    fields.Require("canvasGroup", &UILastChancePopup::canvasGroup);
    fields.Add("blinkingColor", &UILastChancePopup::blinkingColor);
    fields.Add("passedColor", &UILastChancePopup::passedColor);
    fields.Add("loseProgressColor", &UILastChancePopup::loseProgressColor);
    fields.Add("shadow", &UILastChancePopup::shadow);
    fields.Require("animationDummy", &UILastChancePopup::animationDummy);
    fields.Require("arrow", &UILastChancePopup::arrow);
    fields.Require("lineStartRT", &UILastChancePopup::lineStartRT);
    fields.Require("lineRT", &UILastChancePopup::lineRT);
    fields.AddHandler("Appear", &UILastChancePopup::Appear);
    fields.AddHandler("OnReviveButton", &UILastChancePopup::OnReviveButton);
    fields.AddHandler("OnLoseProgressButton", &UILastChancePopup::OnLoseProgressButton);
}

void UILastChancePopup::Awake() {
    Init();
}

void UILastChancePopup::Init() {
    reviveButton->autoScaleTime = reviveBeat;
    // Outside the campaign there is no contract, and the strip stays empty.
    if (const Ref<LevelPack> pack = LevelManager::instance ? LevelManager::instance->GetPack() : nullptr) {
        const LevelManager& levels = *LevelManager::instance;
        levelProgessNode->Build(*pack, levels.currentPack, levels.currentLevel, false, true, false);
    }
    // The arrow and the line stay hidden until AppearAnimation has worked out where they go.
    arrow->GetObject().SetActive(false);
    lineRT->GetObject().SetActive(false);
    levelProgessNode->ChangeColors(blinkingColor, passedColor);
    // The fade in AppearAnimation starts from this 0.
    canvasGroup->SetAlpha(0);
}

void UILastChancePopup::OnEnable() {
    reviveButton->EventClick += {this, &UILastChancePopup::OnReviveButton};
    loseProgressButton->EventClick += {this, &UILastChancePopup::OnLoseProgressButton};
}

void UILastChancePopup::OnDisable() {
    reviveButton->EventClick -= {this, &UILastChancePopup::OnReviveButton};
    loseProgressButton->EventClick -= {this, &UILastChancePopup::OnLoseProgressButton};
}

void UILastChancePopup::Appear() {
    GetObject().SetActive(true);
    StartRoutine(AppearAnimation());
}

Routine UILastChancePopup::AppearAnimation() {
    animationDummy->SetLocalScale(bodyStartScale);
    Springy(animationDummy->TweenScale(1, popTime));
    canvasGroup->TweenAlpha(1, popTime);
    // Waits out the pop before asking for the icon's position, so that the arrow is not placed
    // while the body is still growing from 0.3 of its size.
    co_await Seconds(popTime);
    PlaceAt(RectOf(*arrow), levelProgessNode->GetElementPosition(0) + arrowDrop * axis::down);
    arrow->GetObject().SetActive(true);
    co_await NextFrame{};
    lineRT->GetObject().SetActive(true);
    // The absolute value lets the arrow stand on either side of the line's start. With the arrow
    // at x = -150 and the start at x = 100, the distance is 250 and the line becomes 278 wide; its
    // height is kept.
    const float width = std::abs(RectOf(*arrow).AnchoredPosition().x - lineStartRT->AnchoredPosition().x);
    lineRT->SetSizeDelta({width + additionalLineWidth, lineRT->SizeDelta().y});
}

void UILastChancePopup::OnReviveButton() {
    EventReviveButton();
}

void UILastChancePopup::OnLoseProgressButton() {
    // Locked before the wait: a second click would start another wait and raise the event twice,
    // and a revive click could ask for an advert while the strip is being wiped out.
    MakeAllTheButtonsNonInteractable();
    // Each colour moves along one place from Init: the passed colour goes where the blinking one
    // was, and the lose-progress colour takes the place of the passed one.
    levelProgessNode->ChangeColors(passedColor, loseProgressColor);
    levelProgessNode->ChangeState(UILevelProgessLevelIcon::State::KOSTYL_STATE, wipeTimerStart);
    StartRoutine(WaitSecs(wipeTime, {this, &UILastChancePopup::LoseProgressShown}));
}

void UILastChancePopup::MakeAllTheButtonsNonInteractable() {
    reviveButton->SetInteractable(false);
    loseProgressButton->SetInteractable(false);
}

// Works from two opposite corners, so it fits an element that is not rotated. Corners at (100, 50)
// and (300, 130) give the position (100, 50) and the size (200, 80).
Rect UILastChancePopup::GetScreenCoordinates(RectTransform& uiElement) {
    const auto corners = uiElement.WorldCorners();
    return {{corners[0].x, corners[0].y}, {corners[2].x - corners[0].x, corners[2].y - corners[0].y}};
}

Routine UILastChancePopup::WaitSecs(float duration, Callback<> onFinished) {
    co_await Seconds(duration);
    if (onFinished) onFinished();
}

} // namespace topfloor
