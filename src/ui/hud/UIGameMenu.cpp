/*
 * Runs the display of play: the tutorial hint, the kill flash, the combo words and the flying
 * messages. `Appear` records the hint's resting values and shows it, `Update` then animates it
 * frame by frame, and `DisableTutor` stops it. Until then `hideTutor` decides whether the hint
 * fades in or out. The flash, the words and the messages work apart from the hint and do nothing
 * when their references are empty.
 */
#include "ui/hud/UIGameMenu.h"

#include <cmath>

#include "combat/player/FloatingJoystick.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/levels/LevelProgressNodeHandler.h"
#include "ui/hud/AmmoCounterNode.h"
#include "ui/hud/UIKillText.h"
#include "ui/hud/UIWeaponButtonNode.h"

namespace topfloor {

namespace {

/// Alpha units a second at which the hint comes and goes.
constexpr float hintFadeSpeed = 4.5f;
/// Within this many steps of its target, the hint's alpha snaps there.
constexpr float snapSteps = 1.2f;
constexpr float appearTime = 0.3f;
constexpr float tutorFadeTime = 0.2f;
/// The hand's figure eight on the canvas.
constexpr float loopFrequency = 1.7f;
constexpr float loopWidth = 61.952385f;
constexpr float loopHeight = 68.36605f;
/// The hint's first update, as the display appears.
constexpr float firstStep = 0.01f;
constexpr float flashAlpha = 0.2f;
constexpr float flashTime = 0.33f;
constexpr float flyingMessageLife = 3;

RectTransform& RectOf(const Image& image) {
    // The cast to a reference throws `std::bad_cast` if the image does not sit on a
    // `RectTransform`.
    return dynamic_cast<RectTransform&>(image.GetTransform());
}

} // namespace

void UIGameMenu::Describe(Fields<UIGameMenu>& fields) {
    fields.Add("hideTutor", &UIGameMenu::hideTutor);
    fields.Add("canvasGroup", &UIGameMenu::canvasGroup);
    // The hint's parts are required because `Appear` and `UpdateHint` use them unchecked.
    fields.Require("holdLabel", &UIGameMenu::holdLabel);
    fields.Require("hand", &UIGameMenu::hand);
    fields.Require("loop", &UIGameMenu::loop);
    fields.Add("fadeAmpl", &UIGameMenu::fadeAmpl);
    fields.Add("fadeFreq", &UIGameMenu::fadeFreq);
    fields.Add("killsText", &UIGameMenu::killsText);
    fields.Add("killsAmount", &UIGameMenu::killsAmount);
    fields.Add("killsCheck", &UIGameMenu::killsCheck);
    fields.Add("flash", &UIGameMenu::flash);
    fields.Require("tutorGroup", &UIGameMenu::tutorGroup);
    fields.Add("holdColorDark", &UIGameMenu::holdColorDark);
    fields.Add("weaponButton", &UIGameMenu::weaponButton);
    fields.Add("weaponCounter", &UIGameMenu::weaponCounter);
    fields.Add("levelProgressNode", &UIGameMenu::levelProgressNode);
    fields.Add("floatingJoystick", &UIGameMenu::floatingJoystick);
    fields.Add("animationComingSoon", &UIGameMenu::animationComingSoon);
    fields.Add("soonShift", &UIGameMenu::soonShift);
    fields.Add("flyingParent", &UIGameMenu::flyingParent);
    fields.AddHandler("Appear", &UIGameMenu::Appear);
    fields.AddHandler("FlashScreen", &UIGameMenu::FlashScreen);
}

void UIGameMenu::OnEnable() {
    if (weaponButton) weaponButton->EventSwitchWeaponButtonPressed += {this, &UIGameMenu::WeaponSwitched};
}

void UIGameMenu::OnDisable() {
    if (weaponButton) weaponButton->EventSwitchWeaponButtonPressed -= {this, &UIGameMenu::WeaponSwitched};
}

void UIGameMenu::Appear() {
    GetObject().SetActive(true);
    if (canvasGroup) canvasGroup->TweenAlpha(1, appearTime);
    // The resting place and the loop's opacity must be read before the first `UpdateHint`, which
    // overwrites both and builds on these values.
    anchPos0 = RectOf(*hand).AnchoredPosition();
    loopAlpha0 = loop->Alpha();
    appeared = true;
    // Draws the hint now, so that it does not stand in its scene state until the next `Update`.
    UpdateHint(firstStep);
    if (floatingJoystick) floatingJoystick->EventAppear += {this, &UIGameMenu::JoystickAppeared};
}

void UIGameMenu::DisableTutor(bool instant) {
    if (tutorHidden) return;
    // Set before the fade starts: it stops `Update` from driving the hint, so the group's alpha
    // fades alone, and it turns a second call away.
    tutorHidden = true;
    // The objects go inactive when the fade completes, not before, or the hint would vanish
    // without fading.
    tutorGroup->TweenAlpha(0, instant ? 0 : tutorFadeTime).OnComplete({this, [this] {
                                                                           holdLabel->GetObject().SetActive(false);
                                                                           hand->GetObject().SetActive(false);
                                                                           loop->GetObject().SetActive(false);
                                                                       }});
}

void UIGameMenu::FlashScreen() {
    if (!flash) return;
    flash->SetEnabled(true);
    // A flash still fading ends first, and its end switches the picture off again: a kill that follows closely on
    // another does not flash twice.
    CompleteTweens(*flash);
    // Keeps the picture's own colour and changes its alpha alone, from 0.2 down to 0 in 0.33 s.
    Color color = flash->GetColor();
    color.a = flashAlpha;
    flash->SetColor(color);
    color.a = 0;
    flash->TweenColor(color, flashTime).OnComplete({this, [this] { flash->SetEnabled(false); }});
}

void UIGameMenu::ShowComboKillWord(const std::string& word, Color comboKill, bool big) {
    if (killsText) killsText->PlaceText(word, comboKill, big);
}

void UIGameMenu::HideButton(bool instant) {
    if (weaponButton) weaponButton->HideButton(instant);
    // The counter goes at once, even when the button is given time to leave.
    if (weaponCounter) weaponCounter->GetObject().SetActive(false);
}

void UIGameMenu::SetFlyingMessage(Vec3 position, const std::string& message) {
    if (!animationComingSoon || !flyingParent) return;
    const Ref<SceneObject> copy = Instantiate(animationComingSoon, {.parent = flyingParent});
    // Placed by its anchors first, so that the canvas takes the move below as a change of its anchored position.
    if (auto* rect = dynamic_cast<RectTransform*>(&copy->GetTransform())) rect->Place();
    // The position is local to `flyingParent`, with the shift added on top.
    copy->GetTransform().SetLocalPosition(position + soonShift);
    // Takes the parent's world rotation, so the message lies in the same plane as its parent.
    copy->GetTransform().SetRotation(flyingParent->Rotation());
    if (const Ref<Text> text = copy->GetComponentInChildren<Text>()) text->SetText(message);
    // Each message is its own copy and is removed after three seconds, so several can be on screen
    // together.
    Destroy(copy, flyingMessageLife);
}

Vec2 UIGameMenu::FromTimeToLoopPos(float time, float frequency, float xAmplitude, float yAmplitude) {
    // The height swings twice for one sweep of the width, which crosses the path in the middle. At
    // time 0 the offset is (2 * `xAmplitude`, 0); an eighth of a round later it is about (1.41 *
    // `xAmplitude`, -`yAmplitude`). With the hint's values the hand reaches about 124 units to
    // either side, and a round takes about 3.7 s.
    return {2 * xAmplitude * std::cos(time * frequency), yAmplitude * std::sin(-2 * time * frequency)};
}

void UIGameMenu::Update() {
    // Before `Appear` there are no resting values to build on, and after `DisableTutor` the
    // group's fade has taken over.
    if (appeared && !tutorHidden) UpdateHint(Time::Delta());
}

void UIGameMenu::UpdateHint(float step) {
    const float target = hideTutor ? 0.f : 1.f;
    // The snap range is wider than one step, so the alpha cannot overshoot and flicker about its
    // target. A step of 0.02 s moves it by 0.09 and snaps within 0.108.
    if (std::abs(alpha - target) < step * hintFadeSpeed * snapSteps) {
        alpha = target;
    } else {
        alpha += (target > alpha ? 1 : -1) * hintFadeSpeed * step;
    }
    const float t = Time::SinceSceneLoad();
    Color label = holdColorDark;
    // The label pulses about its own alpha, and the hint's alpha scales the result: with 0.7 and a
    // `fadeAmpl` of 0.2 it swings between 0.5 and 0.9, and half that when the hint is half faded.
    label.a = alpha * (holdColorDark.a + std::cos(t * fadeFreq) * fadeAmpl);
    holdLabel->SetColor(label);
    // Scales the opacity the loop had at `Appear`, so a loop that is partly transparent stays so
    // when the hint is fully in.
    loop->SetAlpha(loopAlpha0 * alpha);
    // Worked out from the resting place, not from the hand's last position, so the path does not
    // drift.
    RectOf(*hand).SetAnchoredPosition(anchPos0 + FromTimeToLoopPos(t, loopFrequency, loopWidth, loopHeight));
    hand->SetAlpha(alpha);
}

} // namespace topfloor
