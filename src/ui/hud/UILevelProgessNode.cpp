/*
 * Builds a row of level icons and keeps them in `icons` in level order, so that an index in the
 * list is a level's index in the pack. `Build` decides each icon's state once; the later changes
 * walk the list and skip icons in the `Clear` state, which stand for levels not yet reached.
 * `Fade` touches only the group's opacity, except for a finished level, where it hands over to the
 * `PopUp` routine that also moves and scales the row.
 */
#include "ui/hud/UILevelProgessNode.h"

#include <string>

#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/levels/LevelsFlow.h"

namespace topfloor {

namespace {

constexpr float appearTime = 0.5f;
constexpr float hideTime = 1.5f;
// The pop-up of a finished level: the row drops below the top edge and swells, then goes back.
constexpr float popFadeTime = 0.6f;
// An anchored height in its own right, not an offset from where the row rests.
constexpr float popY = -300;
constexpr float popMoveTime = 0.6f;
constexpr float popStartScale = 0.4f;
constexpr float popScale = 1.65f;
constexpr float popScaleTime = 0.9f;
// Counted from the start of the pop-up. The longest tween ends at 0.9 s, so the row stands large
// for about 0.8 s before it goes back.
constexpr float popHold = 1.72f;
constexpr float popBackTime = 0.2f;

} // namespace

void UILevelProgessNode::Describe(Fields<UILevelProgessNode>& fields) {
    fields.Require("iconPrefab", &UILevelProgessNode::iconPrefab);
    fields.Require("iconsLayout", &UILevelProgessNode::iconsLayout);
    fields.Add("portraitIcon", &UILevelProgessNode::portraitIcon);
    fields.Require("canvasGroup", &UILevelProgessNode::canvasGroup);
    fields.Add("contractN", &UILevelProgessNode::contractN);
}

void UILevelProgessNode::Build(const LevelPack& pack, int currentPack, int currentLevel, bool blinkingLast,
                               bool blinkingPrev, bool transitionToRed) {
    using State = UILevelProgessLevelIcon::State;
    Clear();
    if (contractN) contractN->SetText("CONTRACT " + std::to_string(currentPack));
    // The last level is the boss's, which the portrait stands for.
    for (int i = 0; i < pack.GetLevelsCount() - 1; ++i) {
        const Ref<UILevelProgessLevelIcon> icon = Instantiate(iconPrefab, {.parent = iconsLayout});
        icon->GetTransform().SetLocalScale(Vec3(1));
        // The type comes before the state, because it picks the image that the state colours.
        icon->SetLevelType(pack.GetLevelInfo(i).overrideLevelType);
        // In a pack of 5 levels with `currentLevel` 2 there are four icons: 0 and 1 are passed, 2
        // is the current one and 3 stays clear. Without `blinkingLast` the current one stays clear
        // too, whatever `transitionToRed` says.
        State state = State::Clear;
        if (i < currentLevel) {
            state = blinkingPrev ? State::RedBlinking : State::Red;
        } else if (i == currentLevel && blinkingLast) {
            state = transitionToRed ? State::TransitionToRed : State::YellowBlinking;
        }
        icon->SetState(state, 0);
        icons.push_back(icon);
    }
    // A contract that names no boss picture keeps the strip's own.
    if (portraitIcon && pack.GetBossAvatar()) portraitIcon->SetSprite(pack.GetBossAvatar());
}

void UILevelProgessNode::Fade(bool appear, bool finished) {
    // Only coming in has a pop-up; going out is the plain fade even for a finished level.
    if (appear && finished) {
        StartRoutine(PopUp());
        return;
    }
    canvasGroup->SetAlpha(appear ? 0 : 1);
    // An earlier fade that is still running would go on writing the opacity against the new one.
    KillTweens(*canvasGroup);
    canvasGroup->TweenAlpha(appear ? 1 : 0, appear ? appearTime : hideTime);
}

Routine UILevelProgessNode::PopUp() {
    canvasGroup->SetAlpha(0);
    KillTweens(*canvasGroup);
    canvasGroup->TweenAlpha(1, popFadeTime);
    // Read before the row starts to move, since this is the place it goes back to.
    const Vec2 rest = iconsLayout->AnchoredPosition();
    iconsLayout->TweenAnchoredPosition({rest.x, popY}, popMoveTime);
    iconsLayout->SetLocalScale(Vec3(popStartScale));
    iconsLayout->TweenScale(popScale, popScaleTime).SetEase(Ease::OutElastic, 1, 1);
    co_await Seconds(popHold);
    iconsLayout->TweenAnchoredPosition(rest, popBackTime).SetEase(Ease::InCirc);
    iconsLayout->TweenScale(1, popBackTime).SetEase(Ease::InCirc);
}

void UILevelProgessNode::ChangeState(UILevelProgessLevelIcon::State newState, float startTimerValue) {
    for (const Ref<UILevelProgessLevelIcon>& icon : icons) {
        // Icons sent to `Clear` by this call are skipped by later ones.
        if (icon && icon->GetState() != UILevelProgessLevelIcon::State::Clear)
            icon->SetState(newState, startTimerValue);
    }
}

void UILevelProgessNode::ChangeColors(Color blinkingColor, Color passedColor) {
    for (const Ref<UILevelProgessLevelIcon>& icon : icons) {
        if (!icon || icon->GetState() == UILevelProgessLevelIcon::State::Clear) continue;
        // The colours are only stored. A blinking icon shows them at its next frame, while a plain
        // red one keeps its old red until its state is set again.
        icon->SetBlinkingColor(blinkingColor);
        icon->SetPassedColor(passedColor);
    }
}

Vec3 UILevelProgessNode::GetElementPosition(int i) const {
    // The last level has no icon, so in a pack of 5 index 4 gives zero as well.
    if (i < 0 || i >= static_cast<int>(icons.size()) || !icons[i]) return Vec3(0);
    return icons[i]->GetTransform().Position();
}

void UILevelProgessNode::Clear() {
    for (const Ref<UILevelProgessLevelIcon>& icon : icons) Destroy(Ref<SceneObject>(&icon->GetObject()));
    icons.clear();
}

} // namespace topfloor
