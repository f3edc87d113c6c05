/*
 * Runs a settings panel that unfolds from a gear and offers up to four buttons, chosen by the
 * `has` flags. SettingsPressed flips `settingsOpened` and opens or closes to match, with GearPanel
 * doing the motion. The sound and vibration buttons change IngameSettings and then redraw from it,
 * so the icons follow the stored settings and no second copy is kept here.
 */
#include "ui/menus/UICustomSettings.h"

#include "economy/IngameSettings.h"
#include "economy/OrvikWrapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/UIButton.h"
#include "ui/menus/GearPanel.h"
#include "ui/menus/MenuFx.h"

namespace topfloor {

namespace {
/// The panel's height with no button, and with all four.
constexpr float closedSide = 152;
constexpr float fullHeight = 721;
constexpr int maxButtons = 4;
} // namespace

void UICustomSettings::Describe(Fields<UICustomSettings>& fields) {
    fields.Add("hasVibro", &UICustomSettings::hasVibro);
    fields.Add("hasSound", &UICustomSettings::hasSound);
    fields.Add("hasRestore", &UICustomSettings::hasRestore);
    fields.Add("hasInfo", &UICustomSettings::hasInfo);
    fields.Require("settimgsImg", &UICustomSettings::settimgsImg);
    fields.Add("soundSpr", &UICustomSettings::soundSpr);
    fields.Add("vibroSpr", &UICustomSettings::vibroSpr);
    fields.Add("vibroImg", &UICustomSettings::vibroImg);
    fields.Add("soundImg", &UICustomSettings::soundImg);
    fields.Add("restoreImg", &UICustomSettings::restoreImg);
    fields.Add("infoImg", &UICustomSettings::infoImg);
    fields.Require("bgImg", &UICustomSettings::bgImg);
    fields.Add("vibroBtn", &UICustomSettings::vibroBtn);
    fields.Add("soundBtn", &UICustomSettings::soundBtn);
    fields.Add("infoBtn", &UICustomSettings::infoBtn);
    fields.Add("restoreBtn", &UICustomSettings::restoreBtn);
    fields.Add("zeroColor", &UICustomSettings::zeroColor);
    fields.AddHandler("SettingsPressed", &UICustomSettings::SettingsPressed);
    fields.AddHandler("SoundPressed", &UICustomSettings::SoundPressed);
    fields.AddHandler("VibroPressed", &UICustomSettings::VibroPressed);
    fields.AddHandler("InfoPressed", &UICustomSettings::InfoPressed);
    fields.AddHandler("RestorePressed", &UICustomSettings::RestorePressed);
}

void UICustomSettings::OnEnable() {
    // The info button leads to revoking consent, so it is withdrawn where GDPR doesn't apply. The
    // flag is only ever cleared here, and this has to happen before the panel is next opened.
    if (!OrvikWrapper::isGdprApplicable()) hasInfo = false;
    CloseSettingsInstant();
    // Shown closed, it must also count as closed, or the next press of the gear would only close it again.
    settingsOpened = false;
}

void UICustomSettings::ClickSound() {
    PlayUiSound(AudioPack::AudioPlace::UI_Button_Click);
}

void UICustomSettings::SettingsPressed() {
    ClickSound();
    settingsOpened = !settingsOpened;
    if (settingsOpened) {
        OpenSettings();
    } else {
        CloseSettings();
    }
}

void UICustomSettings::OpenSettings() {
    int n = 0;
    const std::pair<bool, Ref<Image>> offered[] = {
        {hasVibro, vibroImg}, {hasSound, soundImg}, {hasRestore, restoreImg}, {hasInfo, infoImg}};
    for (const auto& [has, image] : offered) {
        // The counter rises only for buttons on offer, so gaps cost no delay: with vibration and
        // restore alone, they start at 0.05 s and 0.1 s. An offered button must have its image
        // bound, since AppearImg dereferences it.
        if (has) AppearImg(image, static_cast<float>(++n) * GearPanel::buttonStagger);
    }
    // Each button adds a quarter of the growth from 152 to 721: two give 152 + 569 * 2 / 4 =
    // 436.5, four give the full 721.
    const float height = closedSide + (fullHeight - closedSide) * static_cast<float>(n) / maxButtons;
    GearPanel::Unfold(*bgImg, *settimgsImg, {closedSide, height});
    // The mute state may have changed while the panel was closed, so the icons are refreshed on
    // each opening.
    UpdateSettings();
}

void UICustomSettings::AppearImg(const Ref<Image>& img, float delay) {
    GearPanel::FadeInButton(*img, zeroColor, delay);
}

void UICustomSettings::HideButtons() {
    // Hides all four whatever their flags say. Opening shows only those on offer, so a button
    // whose flag is off stays hidden from then on.
    for (const Ref<Image>& image : {vibroImg, soundImg, restoreImg, infoImg}) {
        if (image) GearPanel::ShowButtonOf(*image, false);
    }
}

void UICustomSettings::CloseSettings() {
    HideButtons();
    // The buttons vanish at once and only the background shrinks over time, back to a square of
    // 152 by 152.
    GearPanel::Fold(*bgImg, *settimgsImg, Vec2(closedSide), false);
}

void UICustomSettings::CloseSettingsInstant() {
    HideButtons();
    GearPanel::Fold(*bgImg, *settimgsImg, Vec2(closedSide), true);
}

void UICustomSettings::UpdateSettings() {
    const Ref<IngameSettings>& settings = IngameSettings::instance;
    if (!settings) return;
    // Index 0 is the sprite for on and index 1 for muted. A list with fewer than two sprites
    // leaves the image as it is.
    if (vibroImg && vibroSpr.size() > 1) vibroImg->SetSprite(vibroSpr[settings->VibroMuted() ? 1 : 0]);
    if (soundImg && soundSpr.size() > 1) soundImg->SetSprite(soundSpr[settings->SoundMuted() ? 1 : 0]);
}

void UICustomSettings::SoundPressed() {
    ClickSound();
    if (IngameSettings::instance) IngameSettings::instance->SwitchSound();
    // Reads the setting back after the switch instead of assuming the result. With no
    // IngameSettings instance, the press only makes its click.
    UpdateSettings();
}

void UICustomSettings::VibroPressed() {
    ClickSound();
    if (IngameSettings::instance) IngameSettings::instance->SwitchVibro();
    UpdateSettings();
}

void UICustomSettings::InfoPressed() {
    ClickSound();
    // No redraw follows, as neither of the icons that UpdateSettings sets depends on consent.
    if (IngameSettings::instance) IngameSettings::instance->RevokeConsent();
}

void UICustomSettings::RestorePressed() {
    ClickSound();
}

} // namespace topfloor
