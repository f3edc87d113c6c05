#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class AmmoCounterNode;
class CanvasGroup;
class FloatingJoystick;
class Image;
class LevelProgressNodeHandler;
class RectTransform;
class Text;
class UIKillText;
class UIWeaponButtonNode;

/// The heads-up display of play. It fades in with `Appear`, shows the hint that asks the player to hold and drag (a
/// hand circling a figure eight over a pulsing label) until the stick first shows up under a finger, flashes the
/// screen at each kill, shows the words of kill streaks and short flying messages, and carries the weapon button and
/// the ammunition pips.
class UIGameMenu : public Behaviour {
public:
    static void Describe(Fields<UIGameMenu>& fields);

    /// Shows the display and starts the hint.
    void Appear();
    /// Switches the hint off for good, fading it out in 0.2 s unless `instant`.
    void DisableTutor(bool instant);
    /// The white flash of a kill.
    void FlashScreen();
    /// One word of a kill streak, rising over the middle of the screen.
    void ShowComboKillWord(const std::string& word, Color comboKill, bool big);
    /// Takes the weapon button away, at once when `instant`, and the ammunition pips with it.
    void HideButton(bool instant);
    /// A short message that flies up from `position` on the display and is gone after 3 s.
    void SetFlyingMessage(Vec3 position, const std::string& message);
    /// The hand's offset on the figure eight: one swing across for two up and down.
    static Vec2 FromTimeToLoopPos(float time, float frequency, float xAmplitude, float yAmplitude);

    /// Raised whenever the weapon button switches weapons.
    Event<> EventSwitchWeaponButtonPressed;

    /// Set by the agent's controls the first time the player holds the stick in play; never cleared.
    bool hideTutor = false;

    float HintAlpha() const { return alpha; }
    bool TutorHidden() const { return tutorHidden; }
    const Ref<UIWeaponButtonNode>& WeaponButton() const { return weaponButton; }
    const Ref<AmmoCounterNode>& WeaponCounter() const { return weaponCounter; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void UpdateHint(float step);
    void JoystickAppeared() { DisableTutor(false); }
    void WeaponSwitched() { EventSwitchWeaponButtonPressed(); }

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> holdLabel;
    Ref<Image> hand;
    Ref<Image> loop;
    /// The label's pulse: how far its opacity swings, and how fast, in radians a second.
    float fadeAmpl = 0.15f;
    float fadeFreq = 4;
    Ref<UIKillText> killsText;
    Ref<Text> killsAmount;
    Ref<Image> killsCheck;
    Ref<Image> flash;
    Ref<CanvasGroup> tutorGroup;
    Color holdColorDark{1, 1, 1, 0.85f};
    Ref<UIWeaponButtonNode> weaponButton;
    Ref<AmmoCounterNode> weaponCounter;
    /// The level's handler of the progress strip; the display itself leaves the strip to the game modes.
    Ref<LevelProgressNodeHandler> levelProgressNode;
    Ref<FloatingJoystick> floatingJoystick;
    /// What a flying message copies: an object with one text somewhere below it, that moves by its own animation.
    Ref<SceneObject> animationComingSoon;
    Vec3 soonShift{0};
    Ref<RectTransform> flyingParent;
    float alpha = 0;
    int nActive = 0;
    Vec2 anchPos0{0};
    float loopAlpha0 = 1;
    bool tutorHidden = false;
    bool appeared = false;
};

} // namespace topfloor
