#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class CanvasGroup;
class FloatingJoystick;
class Image;
class Text;

/// The heads-up display of play. So far it carries the hint that asks the player to hold and drag: a hand that
/// circles a figure eight over a pulsing label. It comes in with `Appear`, fades while the agent's controls have set
/// `hideTutor`, and goes for good when the stick first shows up under a finger.
class UIGameMenu : public Behaviour {
public:
    static void Describe(Fields<UIGameMenu>& fields);

    /// Shows the display and starts the hint.
    void Appear();
    /// Switches the hint off for good, fading it out in 0.2 s unless `instant`.
    void DisableTutor(bool instant);
    /// The hand's offset on the figure eight: one swing across for two up and down.
    static Vec2 FromTimeToLoopPos(float time, float frequency, float xAmplitude, float yAmplitude);

    /// Set by the agent's controls the first time the player holds the stick in play; never cleared.
    bool hideTutor = false;

    float HintAlpha() const { return alpha; }
    bool TutorHidden() const { return tutorHidden; }

private:
    void Update() override;
    void UpdateHint(float step);
    void JoystickAppeared() { DisableTutor(false); }

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> holdLabel;
    Ref<Image> hand;
    Ref<Image> loop;
    /// The label's pulse: how far its opacity swings, and how fast, in radians a second.
    float fadeAmpl = 0.15f;
    float fadeFreq = 4;
    Ref<CanvasGroup> tutorGroup;
    Color holdColorDark{1, 1, 1, 0.85f};
    Ref<FloatingJoystick> floatingJoystick;
    float alpha = 0;
    Vec2 anchPos0{0};
    float loopAlpha0 = 1;
    bool tutorHidden = false;
    bool appeared = false;
};

} // namespace topfloor
