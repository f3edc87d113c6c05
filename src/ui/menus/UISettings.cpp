/*
 * Runs the fold-out settings panel and its two mute switches. Enabling the panel loads both
 * switches from the preference store and folds it shut without animation; the gear then toggles it
 * open and closed. A switch flips its own flag, raises the static event, saves the value, brings
 * the settings service into line and finally refreshes the sprites. The folding and fading
 * themselves are done by GearPanel.
 */
#include "ui/menus/UISettings.h"

#include "economy/AudioManager.h"
#include "economy/IngameSettings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/UIButton.h"
#include "ui/menus/GearPanel.h"
#include "ui/menus/MenuFx.h"

namespace topfloor {

namespace {
// Only the height differs, so the panel unfolds along one axis, growing by 652.
constexpr Vec2 closedSize{152, 152};
constexpr Vec2 openSize{152, 804};
} // namespace

void UISettings::Describe(Fields<UISettings>& fields) {
    fields.Require("settimgsImg", &UISettings::settimgsImg);
    fields.Require("bgImg", &UISettings::bgImg);
    fields.Require("soundSpr", &UISettings::soundSpr);
    fields.Require("vibroSpr", &UISettings::vibroSpr);
    fields.Require("soundImg", &UISettings::soundImg);
    fields.Require("vibroImg", &UISettings::vibroImg);
    fields.Require("restoreImg", &UISettings::restoreImg);
    fields.Require("infoImg", &UISettings::infoImg);
    fields.Add("soundBtn", &UISettings::soundBtn);
    fields.Add("vibroBtn", &UISettings::vibroBtn);
    fields.Add("infoBtn", &UISettings::infoBtn);
    fields.Add("restoreBtn", &UISettings::restoreBtn);
    fields.Add("zeroColor", &UISettings::zeroColor);
    fields.AddHandler("SettingsPressed", &UISettings::SettingsPressed);
    fields.AddHandler("SoundPressed", &UISettings::SoundPressed);
    fields.AddHandler("VibroPressed", &UISettings::VibroPressed);
    fields.AddHandler("InfoPressed", &UISettings::InfoPressed);
    fields.AddHandler("RestorePressed", &UISettings::RestorePressed);
}

void UISettings::OnEnable() {
    soundMuted = Prefs::GetInt(IngameSettings::soundMutedKey) == 1;
    vibroMuted = Prefs::GetInt(IngameSettings::vibroMutedKey) == 1;
    // The haptic flag is the opposite of the muted one and is set here so that a saved choice
    // applies before any switch is pressed.
    SingletonHaptic::hasHaptic = !vibroMuted;
    CloseSettingsInstant();
    // Must agree with the folded panel, or the next press of the gear would close it instead of
    // opening it.
    settingsOpened = false;
}

void UISettings::SettingsPressed() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    settingsOpened = !settingsOpened;
    if (settingsOpened) {
        OpenSettings();
    } else {
        CloseSettings();
    }
}

void UISettings::OpenSettings() {
    GearPanel::Unfold(*bgImg, *settimgsImg, openSize);
    // The buttons fade in one after another, in this order: vibration, sound, restore, information.
    float delay = 0;
    // The delay is raised before it is passed on, so the first button waits one stagger and the
    // fourth waits four.
    for (const Ref<Image>& image : {vibroImg, soundImg, restoreImg, infoImg})
        AppearImg(image, delay += GearPanel::buttonStagger);
    UpdateSettings();
}

void UISettings::AppearImg(const Ref<Image>& img, float delay) {
    GearPanel::FadeInButton(*img, zeroColor, delay);
}

void UISettings::HideButtons() {
    for (const Ref<Image>& image : {vibroImg, soundImg, restoreImg, infoImg}) GearPanel::ShowButtonOf(*image, false);
}

void UISettings::CloseSettings() {
    HideButtons();
    GearPanel::Fold(*bgImg, *settimgsImg, closedSize, false);
}

void UISettings::CloseSettingsInstant() {
    HideButtons();
    GearPanel::Fold(*bgImg, *settimgsImg, closedSize, true);
}

void UISettings::UpdateSettings() {
    // Index 0 is the sprite for on and index 1 the one for muted; at() throws if a list holds
    // fewer than two.
    vibroImg->SetSprite(vibroSpr.at(vibroMuted ? 1 : 0));
    soundImg->SetSprite(soundSpr.at(soundMuted ? 1 : 0));
}

void UISettings::SoundPressed() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    soundMuted = !soundMuted;
    SoundMuted(soundMuted);
    Prefs::SetInt(IngameSettings::soundMutedKey, soundMuted ? 1 : 0);
    // The switch takes effect at once: the settings service mutes or unmutes what plays and keeps its own state in
    // step, so that the two panels never disagree.
    if (IngameSettings::instance) {
        // SwitchSound takes no target value, so it is called only when the service disagrees. If
        // the service is already muted when this panel turns to muted, the call is skipped.
        if (IngameSettings::instance->SoundMuted() != soundMuted) IngameSettings::instance->SwitchSound();
    } else {
        AudioManager::MuteAudio(soundMuted);
    }
    UpdateSettings();
}

void UISettings::VibroPressed() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
    vibroMuted = !vibroMuted;
    VibroMuted(vibroMuted);
    Prefs::SetInt(IngameSettings::vibroMutedKey, vibroMuted ? 1 : 0);
    // Set directly, so that vibration follows the switch even when there is no settings service.
    SingletonHaptic::hasHaptic = !vibroMuted;
    if (IngameSettings::instance && IngameSettings::instance->VibroMuted() != vibroMuted) {
        IngameSettings::instance->SwitchVibro();
    }
    UpdateSettings();
}

} // namespace topfloor
