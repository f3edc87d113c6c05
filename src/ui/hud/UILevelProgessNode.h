#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "ui/hud/UILevelProgessLevelIcon.h"

namespace topfloor {

class CanvasGroup;
class LevelPack;
class RectTransform;
class Text;

/// The contract's progress strip: "CONTRACT" and its number, an icon for every level but the last, and the boss's
/// portrait for that one. During play the game modes show and hide it; when a level is finished it pops up large while
/// the level's icon is stamped red. The death screens build strips of their own.
class UILevelProgessNode : public Behaviour {
public:
    static void Describe(Fields<UILevelProgessNode>& fields);

    /// Builds the strip anew for `pack` with `currentLevel` being played: passed levels red (blinking when
    /// `blinkingPrev`), the current one blinking yellow when `blinkingLast` (or stamped when `transitionToRed`).
    void Build(const LevelPack& pack, int currentPack, int currentLevel, bool blinkingLast, bool blinkingPrev,
               bool transitionToRed);
    /// Fades the strip in or out; coming in for a `finished` level, it pops up large for a moment.
    void Fade(bool appear, bool finished);
    /// Every icon that is not clear goes to `newState`.
    void ChangeState(UILevelProgessLevelIcon::State newState, float startTimerValue);
    /// Every icon that is not clear takes these colours for its next change.
    void ChangeColors(Color blinkingColor, Color passedColor);
    /// The world position of icon `i`; zero when there is none.
    Vec3 GetElementPosition(int i) const;
    /// Takes the icons away.
    void Clear();

    const std::vector<Ref<UILevelProgessLevelIcon>>& Icons() const { return icons; }

private:
    Routine PopUp();

    Ref<UILevelProgessLevelIcon> iconPrefab;
    Ref<RectTransform> iconsLayout;
    Ref<Image> portraitIcon;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> contractN;
    std::vector<Ref<UILevelProgessLevelIcon>> icons;
};

} // namespace topfloor
