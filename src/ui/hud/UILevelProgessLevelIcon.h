#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
enum class GameModeType;

/// One level's icon on the contract's progress strip: plain for a level to come, red once passed, blinking yellow
/// while it is played, and stamped red as it is finished.
class UILevelProgessLevelIcon : public Behaviour {
public:
    enum class State { Clear = 0, Red = 1, YellowBlinking = 2, TransitionToRed = 3, RedBlinking = 4, KOSTYL_STATE = 5 };

    static void Describe(Fields<UILevelProgessLevelIcon>& fields);

    /// Shows the picture of the level's kind: a shop, a gem rush or a plain level.
    void SetLevelType(GameModeType type);
    /// Shows this one of the three pictures and hides the others.
    void SetIcon(const Ref<Image>& icon);
    /// Enters a state, its clock starting at `startTimerValue` seconds.
    void SetState(State state, float startTimerValue);
    State GetState() const { return iconState; }
    void SetBlinkingColor(Color color) { blinkingColor = color; }
    void SetPassedColor(Color color) { passedColor = color; }

    const Ref<Image>& ActiveImage() const { return activeImage; }

private:
    void Update() override;
    void Stamp();
    void Blink(Color from, Color to);

    Ref<Image> defaultIcon;
    Ref<Image> shopIcon;
    Ref<Image> gemIcon;
    Color defaultColor{1};
    Color passedColor{0.9f, 0.2f, 0.2f, 1};
    Color blinkingColor{1, 0.82f, 0.2f, 1};
    /// Radians a second of real time.
    float blinkSpeed = 8;
    Ref<Image> activeImage;
    State iconState = State::Clear;
    float timer = 0;
};

} // namespace topfloor
