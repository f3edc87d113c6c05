#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class UIButton;
class Image;
class RectTransform;
class Text;
class UILastChancePopup;
class UILevelProgessNode;

/// The defeat screen. It comes in in stages with the contract's progress, and offers two ways on: watch an advert and
/// play this level again with the contract's progress kept, or start the contract again, from a later level only
/// after the last-chance popup has asked once more.
class UIDeathScreen : public Behaviour {
public:
    static void Describe(Fields<UIDeathScreen>& fields);

    /// Shows the screen, silences the alarm and reports the advert offer.
    void Appear();
    /// Offers the advert; a watched one plays the level again.
    void OnRevive();
    /// Starts again: at once on the contract's first level, else through the last-chance popup.
    void OnLoseProgress();
    void OnLoseProgressPopup();
    void ConfirmRestartContract();
    /// Hides every part that the reveal brings in.
    void SetToDefault();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Reveal();
    /// Builds the contract's strip with the passed levels blinking, and pops it in.
    void ShowProgress();
    void AdvertClosed(bool watched);

    Ref<Image> failedImage;
    Ref<Text> failedText;
    Ref<Text> contractText;
    Ref<Text> startagainText;
    /// Fades in to the opacity of its own colour.
    Ref<Image> shade;
    Ref<RectTransform> brutalRT;
    /// Holds the two buttons.
    Ref<RectTransform> btnRT;
    Ref<UILevelProgessNode> levelProgessBar;
    Ref<UILastChancePopup> lastChanceObject;
    Color blinkingColor{1, 0.32f, 0.28f, 1};
    Color passedColor{0.85f, 0.16f, 0.2f, 1};
    Ref<UIButton> continueButton;
    Ref<UIButton> startAgainButton;
    float shadeAlpha = 1;
};

} // namespace topfloor
