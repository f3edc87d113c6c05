#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class UIButton;
class Image;
class Sprite;

/// A gear that unfolds a column of up to four buttons: sound, vibration, restore, and the privacy button that
/// withdraws consent. The column grows with the buttons on offer; the privacy button is offered only where the
/// privacy rules apply. The switches go through the game's settings service.
class UICustomSettings : public Behaviour {
public:
    static void Describe(Fields<UICustomSettings>& fields);

    /// Opens the panel, or closes it when open.
    void SettingsPressed();
    void SoundPressed();
    void VibroPressed();
    void InfoPressed();
    void RestorePressed();
    /// Shows each switch's sprite for its state.
    void UpdateSettings();

    bool SettingsOpened() const { return settingsOpened; }
    bool HasInfo() const { return hasInfo; }

private:
    void OnEnable() override;
    void OpenSettings();
    void CloseSettings();
    void CloseSettingsInstant();
    void AppearImg(const Ref<Image>& img, float delay);
    void HideButtons();
    static void ClickSound();

    bool hasVibro = true;
    bool hasSound = true;
    bool hasRestore = true;
    bool hasInfo = true;
    Ref<Image> settimgsImg;
    /// Each: the sprite for on, then the one for muted.
    std::vector<Ref<Sprite>> soundSpr;
    std::vector<Ref<Sprite>> vibroSpr;
    Ref<Image> vibroImg;
    Ref<Image> soundImg;
    Ref<Image> restoreImg;
    Ref<Image> infoImg;
    Ref<Image> bgImg;
    Ref<UIButton> vibroBtn;
    Ref<UIButton> soundBtn;
    Ref<UIButton> infoBtn;
    Ref<UIButton> restoreBtn;
    Color zeroColor{1, 1, 1, 0};
    bool settingsOpened = false;
};

} // namespace topfloor
