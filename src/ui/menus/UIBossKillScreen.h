#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class UIButton;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class UIMainMenuConnections;

/// The screen at the end of the tutorial: the agent's portrait, the tutorial done, and a button that pays the
/// tutorial's reward and lets the cabin go up.
class UIBossKillScreen : public Behaviour {
public:
    static void Describe(Fields<UIBossKillScreen>& fields);

    /// Shows the screen in its tutorial form.
    void AppearTutor();
    /// Shows the screen and runs its reveal.
    void Appear();
    /// Hides what the reveal brings in, and the play screen's buttons.
    void SetToDefault();
    /// The tutorial's button: pays the reward and closes shortly after.
    void Next();
    /// The play button: fades the screen away and closes at once.
    void Continue();

    Event<> EventClose;

private:
    void Awake() override;
    Routine Reveal();
    void Close() { EventClose(); }

    static constexpr int tutorReward = 100;

    bool tutorScreen = false;
    Ref<UIButton> tutorNextBtn;
    Ref<UIButton> playButton;
    Ref<Image> shade;
    Ref<Image> ninjaImage;
    Ref<Text> targetText;
    Ref<Text> eliminatedText;
    Ref<RectTransform> rewardTransform;
    Ref<UIMainMenuConnections> wholeWindow;
    Ref<UIMainMenuConnections> wholeWindowOld;
    Ref<Text> tutorText;
    Ref<Text> tutorCompletedText;
    Ref<CanvasGroup> myCanvas;
    /// The shade's own opacity, to which it fades in.
    float shadeAlpha = 1;
};

} // namespace topfloor
