#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class UIButton;
class CanvasGroup;
class Image;
class RectTransform;
class UILevelProgessNode;

/// The death screen's last word before the contract starts over: the advert once more, or the progress given up,
/// which the strip then shows wiped out.
class UILastChancePopup : public Behaviour {
public:
    static void Describe(Fields<UILastChancePopup>& fields);

    /// Shows the popup.
    void Appear();
    /// Builds the strip and hides the popup; runs as it wakes.
    void Init();
    void OnReviveButton();
    /// Wipes the strip out, then raises `EventLoseProgressButton`.
    void OnLoseProgressButton();
    void MakeAllTheButtonsNonInteractable();
    /// The element's corners on the screen: the lower left corner, and the size.
    static Rect GetScreenCoordinates(RectTransform& uiElement);
    /// Waits that much scaled time, then calls `onFinished` if it is set.
    Routine WaitSecs(float duration, Callback<> onFinished);

    Event<> EventReviveButton;
    Event<> EventLoseProgressButton;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine AppearAnimation();
    void LoseProgressShown() { EventLoseProgressButton(); }

    Ref<UILevelProgessNode> levelProgessNode;
    Ref<UIButton> reviveButton;
    Ref<UIButton> loseProgressButton;
    Ref<CanvasGroup> canvasGroup;
    Color blinkingColor{1, 0.32f, 0.28f, 1};
    Color passedColor{0.85f, 0.16f, 0.2f, 1};
    Color loseProgressColor{0.35f, 0.36f, 0.45f, 1};
    Ref<Image> shadow;
    /// The body that pops in.
    Ref<Transform> animationDummy;
    /// Points at the strip's first level, joined by the line to a fixed start.
    Ref<Image> arrow;
    Ref<RectTransform> lineStartRT;
    Ref<RectTransform> lineRT;
    static constexpr float additionalLineWidth = 28;
};

} // namespace topfloor
