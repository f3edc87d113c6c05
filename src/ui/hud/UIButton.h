#pragma once

#include <vector>

#include "engine/ui/Selectable.h"
#include "ui/hud/UIButtonManager.h"

namespace topfloor {

class RectTransform;

/// What the game's two buttons share: their visuals dip to 0.9 of `scaleReference` under a finger and spring back when
/// it lifts; a button that cannot be used shakes instead when `scaleIfDisabled` is set; and with `autoScale` it gives a
/// little press by itself every so often to invite a tap. Its animations run on unscaled time.
class ScalingButton : public Button {
public:
    static void Describe(Fields<ScalingButton>& fields);

    /// The button scales its visuals itself, so the toolkit leaves its scale alone.
    ScalingButton() { pressedScale = 1; }

    /// Puts the visuals at `scaleReference` and starts or ends the pulse as `autoScale` now says. Call it only while
    /// the button is active, since the pulse is a routine.
    void UpdateButton();
    /// Dips the visuals, or shakes them when the button cannot be used and `scaleIfDisabled` is set.
    void Press();
    /// Springs the visuals back to `scaleReference`, usable or not.
    void Release();
    /// The shake of a button that cannot be used.
    void ScaleDisabledObjects();
    /// Records where the visuals rest, for the shake to return them there.
    void Variables();
    /// The idle pulse: a press and a release after every pause while nobody holds the button.
    Routine AutoScaleRoutine();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    bool BtnPressed() const { return btnPressed; }
    bool AutoScaleChecking() const { return autoScaleChecking; }

    /// Written by screens that switch the pulse, followed by `UpdateButton()`.
    bool autoScale = false;
    /// The size at which every visual rests.
    float scaleReference = 1;

protected:
    /// How long the pulse waits before its first press.
    virtual float PulseFirstWait() const = 0;
    /// The pause between the pulse's presses.
    virtual float PulsePause() const = 0;

private:
    void OnEnable() override;
    void Start() override;

    std::vector<Ref<RectTransform>> scaleObjects;
    bool scaleIfDisabled = false;
    bool soundIfDisabled = false;
    UIButtonManager::UIButtonSoundType soundType = UIButtonManager::UIButtonSoundType::Normal;
    std::vector<Vec2> objectsPos;
    bool btnPressed = false;
    bool autoScaleChecking = false;
};

/// The game's button. A finger sliding off it releases it at once.
class UIButton : public ScalingButton, public IPointerExitHandler {
public:
    static void Describe(Fields<UIButton>& fields);

    void OnPointerExit(PointerEventData& data) override;

    /// The pause between the pulse's presses.
    float autoScaleTime = 2;
    /// The pulse first waits this long plus a second.
    float autoScaleOffset = 2;

protected:
    float PulseFirstWait() const override;
    float PulsePause() const override { return autoScaleTime; }
};

/// The same button for places where a finger sliding off should keep it down until it lifts. Its pulse first waits a
/// fixed second.
class UIButtonFalling : public ScalingButton {
public:
    static void Describe(Fields<UIButtonFalling>& fields);

    float autoscaleTime = 2;

protected:
    float PulseFirstWait() const override;
    float PulsePause() const override { return autoscaleTime; }
};

} // namespace topfloor
