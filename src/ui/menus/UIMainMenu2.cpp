/*
 * Pulses the prompt each frame until a tap closes the menu and starts the level. Appear clears the
 * tap guard and moves the camera; OnTap sets the guard, begins the fade, raises EventClose and
 * then starts the game without waiting for the fade to end.
 */
#include "ui/menus/UIMainMenu2.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/LevelStart.h"
#include "ui/menus/MenuFx.h"

namespace topfloor {

namespace {
/// How far the camera pulls out, so that the agent shows under the menu.
constexpr float menuCamDistance = 1.5f;
constexpr float promptAlpha = 0.7f;
constexpr float fadeTime = 0.2f;
} // namespace

void UIMainMenu2::Describe(Fields<UIMainMenu2>& fields) {
    fields.Require("canvasGroup", &UIMainMenu2::canvasGroup);
    fields.Require("tapText", &UIMainMenu2::tapText);
    fields.Add("fadeFreq", &UIMainMenu2::fadeFreq);
    fields.Add("fadeAmpl", &UIMainMenu2::fadeAmpl);
    fields.AddHandler("Appear", &UIMainMenu2::Appear);
    fields.AddHandler("OnTap", &UIMainMenu2::OnTap);
}

void UIMainMenu2::Appear() {
    tapped = false;
    if (CameraController2::instance) CameraController2::instance->ChangeCamDistance(menuCamDistance);
}

void UIMainMenu2::Update() {
    // The cosine runs from -1 to 1, so with the default amplitude of 0.25 the opacity swings
    // between 0.45 and 0.95.
    tapText->SetAlpha(promptAlpha + std::cos(Time::SinceSceneLoad() * fadeFreq) * fadeAmpl);
}

void UIMainMenu2::OnTap() {
    if (tapped) return;
    tapped = true;
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    canvasGroup->TweenAlpha(0, fadeTime).OnComplete({this, [this] { GetObject().SetActive(false); }});
    EventClose();
    if (LevelStart::instance) LevelStart::instance->StartGame();
}

} // namespace topfloor
