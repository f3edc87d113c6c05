#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class UIButton;
class Image;
class Sprite;

/// The fold-out settings behind the gear: switches for sound and vibration, kept in the preference store, and the
/// restore and privacy buttons, which do nothing yet. Every panel shows closed when it is enabled.
class UISettings : public Behaviour {
public:
    static void Describe(Fields<UISettings>& fields);

    /// Opens the panel, or closes it when open.
    void SettingsPressed();
    /// Mutes or unmutes the game at once, and saves it.
    void SoundPressed();
    /// Switches vibration off or on at once, and saves it.
    void VibroPressed();
    void InfoPressed() {}
    void RestorePressed() {}
    /// Shows each switch's sprite for its state.
    void UpdateSettings();

    bool SettingsOpened() const { return settingsOpened; }
    bool IsSoundMuted() const { return soundMuted; }
    bool IsVibroMuted() const { return vibroMuted; }

    /// Raised with the new muted value by whichever panel switched it.
    static inline Event<bool> SoundMuted;
    static inline Event<bool> VibroMuted;

private:
    void OnEnable() override;
    void OpenSettings();
    void CloseSettings();
    void CloseSettingsInstant();
    /// Shows a button and fades its image in after `delay`.
    void AppearImg(const Ref<Image>& img, float delay);
    void HideButtons();

    Ref<Image> settimgsImg;
    Ref<Image> bgImg;
    /// Each: the sprite for on, then the one for muted.
    std::vector<Ref<Sprite>> soundSpr;
    std::vector<Ref<Sprite>> vibroSpr;
    Ref<Image> soundImg;
    Ref<Image> vibroImg;
    Ref<Image> restoreImg;
    Ref<Image> infoImg;
    Ref<UIButton> soundBtn;
    Ref<UIButton> vibroBtn;
    Ref<UIButton> infoBtn;
    Ref<UIButton> restoreBtn;
    Color zeroColor{1, 1, 1, 0};
    bool settingsOpened = false;
    bool soundMuted = false;
    bool vibroMuted = false;
};

} // namespace topfloor
