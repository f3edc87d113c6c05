/*
 * Colours one level's icon, partly on entering a state and partly frame by frame. `SetState`
 * writes the fixed colours and starts the stamp or the wipe, while `Update` does the blinking and
 * the slow turn to red. Both work on `activeImage`, which `SetIcon` chooses, so the level's type
 * belongs before its state; with no image chosen, the default one is used.
 */
#include "ui/hud/UILevelProgessLevelIcon.h"

#include <cmath>
#include <stdexcept>

#include "combat/player/Character.h"
#include "economy/AudioManager.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/GameModeType.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

namespace {

/// When a finished level's icon is stamped, and how long it blinks before it turns red.
constexpr float stampDelay = 0.75f;
// Slightly longer than the stamp's delay, so with a clock started at 0 the stamp comes due just
// before the icon begins to redden.
constexpr float transitionBlinkTime = 0.8f;
/// The share of the way to red that the icon goes each frame after its blink.
constexpr float turnRate = 0.15f;
constexpr float stampScale = 2;
constexpr float stampTime = 0.5f;
// The wipe of a passed level.
constexpr float wipeColorTime = 0.1f;
constexpr float wipeDelay = 0.2f;
constexpr float wipeScale = 1.5f;
constexpr float wipeScaleTime = 0.3f;
constexpr float wipeFadeTime = 0.4f;

} // namespace

void UILevelProgessLevelIcon::Describe(Fields<UILevelProgessLevelIcon>& fields) {
    fields.Require("defaultIcon", &UILevelProgessLevelIcon::defaultIcon);
    fields.Add("shopIcon", &UILevelProgessLevelIcon::shopIcon);
    fields.Add("gemIcon", &UILevelProgessLevelIcon::gemIcon);
    fields.Add("defaultColor", &UILevelProgessLevelIcon::defaultColor);
    fields.Add("passedColor", &UILevelProgessLevelIcon::passedColor);
    fields.Add("blinkingColor", &UILevelProgessLevelIcon::blinkingColor);
    fields.Add("blinkSpeed", &UILevelProgessLevelIcon::blinkSpeed);
    fields.Add("activeImage", &UILevelProgessLevelIcon::activeImage);
}

void UILevelProgessLevelIcon::SetLevelType(GameModeType type) {
    SetIcon(type == GameModeType::GemRush ? gemIcon : type == GameModeType::Shop ? shopIcon : defaultIcon);
}

void UILevelProgessLevelIcon::SetIcon(const Ref<Image>& icon) {
    // Pictures that were not set are passed over; only the default one is required.
    for (const Ref<Image>& image : {defaultIcon, shopIcon, gemIcon}) {
        if (image) image->GetObject().SetActive(image == icon);
    }
    activeImage = icon;
}

void UILevelProgessLevelIcon::SetState(State state, float startTimerValue) {
    if (!activeImage) activeImage = defaultIcon;
    // `Update` compares the clock only in `TransitionToRed`. There a start value of 1 skips the
    // blink, being past 0.8 s, but the stamp still waits its full delay from this call.
    timer = startTimerValue;
    iconState = state;
    switch (state) {
        case State::Clear: activeImage->SetColor(defaultColor); break;
        case State::Red: activeImage->SetColor(passedColor); break;
        case State::TransitionToRed:
            activeImage->SetColor(blinkingColor);
            SingletonTimer::AddTimer(stampDelay, {this, &UILevelProgessLevelIcon::Stamp});
            break;
        case State::KOSTYL_STATE: {
            // A white copy stays behind while the red icon swells and fades off it.
            Transform& image = activeImage->GetTransform();
            // The copy is made before the tweens below are started, so it has the icon's size from
            // before the swelling.
            const Ref<SceneObject> copy =
                Instantiate(Ref<SceneObject>(&activeImage->GetObject()), {.parent = image.Parent()});
            copy->GetTransform().SetSiblingIndex(0);
            copy->GetComponent<Image>()->SetColor(colors::white);
            // The turn to red takes 0.1 s and the fade waits 0.2 s, so the two tweens do not write
            // the image's colour at the same time.
            activeImage->TweenColor(passedColor, wipeColorTime);
            image.TweenScale(wipeScale, wipeScaleTime).SetDelay(wipeDelay).SetEase(Ease::OutCirc);
            activeImage->TweenAlpha(0, wipeFadeTime).SetDelay(wipeDelay).SetEase(Ease::OutCirc);
            break;
        }
        // The two blinking states need nothing here, as `Update` colours them each frame.
        default: break;
    }
}

void UILevelProgessLevelIcon::Stamp() {
    // The click sounds at the player's position, or at the world's origin when there is no
    // connector or no player.
    const Ref<Character> player = GameConnector::instance ? GameConnector::Player() : nullptr;
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::UI_Button_Click,
                                 player ? player->GetTransform().Position() : Vec3(0));
    Transform& image = activeImage->GetTransform();
    image.SetLocalScale(Vec3(stampScale));
    image.TweenScale(1, stampTime).SetEase(Ease::OutBounce);
}

void UILevelProgessLevelIcon::Blink(Color from, Color to) {
    // The sine's range of -1 to 1 becomes a share of 0 to 1. At a speed of 8 a full blink takes
    // about 0.79 s, and icons of equal speed blink in step because they read the same clock.
    const float share = (std::sin(Time::Unscaled() * blinkSpeed) + 1) * 0.5f;
    activeImage->SetColor(from + (to - from) * share);
}

void UILevelProgessLevelIcon::Update() {
    timer += Time::Delta();
    switch (iconState) {
        case State::Clear:
        case State::Red:
        case State::KOSTYL_STATE: break;
        case State::YellowBlinking: Blink(defaultColor, blinkingColor); break;
        case State::RedBlinking: Blink(defaultColor, passedColor); break;
        case State::TransitionToRed:
            if (timer <= transitionBlinkTime) {
                Blink(defaultColor, blinkingColor);
            } else {
                const Color now = activeImage->GetColor();
                // Each frame closes 15% of what is left: a gap of 1 becomes 0.85, then about 0.72,
                // so the change is quick at first and then slows.
                activeImage->SetColor(now + (passedColor - now) * turnRate);
            }
            break;
        // A value outside the enum passes through `SetState` unnoticed and is caught here at the
        // next frame.
        default: throw std::out_of_range("iconState");
    }
}

} // namespace topfloor
