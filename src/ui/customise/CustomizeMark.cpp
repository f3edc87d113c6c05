/*
 * Sizes a row of tabs so that one stands out: SetMarkActive passes over the whole row and hands
 * each tab its target height through AnimateMark.
 */
#include "ui/customise/CustomizeMark.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace topfloor {

namespace {
constexpr float growTime = 0.6f;
constexpr float growAmplitude = 0.5f;
} // namespace

void CustomizeMark::Describe(Fields<CustomizeMark>& fields) {
    fields.Add("marksRT", &CustomizeMark::marksRT);
    fields.Add("marksText", &CustomizeMark::marksText);
}

void CustomizeMark::SetMarkText(int i, const std::string& text) {
    marksText.at(i)->SetText(text);
}

void CustomizeMark::SetMarkActive(int index, bool instant) {
    if (marksRT.size() < 2) return;
    for (int i = 0; i < static_cast<int>(marksRT.size()); ++i) {
        AnimateMark(i, index == i ? raisedHeight : loweredHeight, instant);
    }
}

void CustomizeMark::AnimateMark(int i, float heigth, bool instant) {
    RectTransform& mark = *marksRT.at(i);
    // Needed before both branches: a spring left from an earlier tab change would go on resizing
    // the tab, overriding even a size set at once.
    KillTweens(mark);
    const Vec2 size(tabWidth, heigth);
    if (instant) {
        mark.SetSizeDelta(size);
    } else {
        mark.TweenSizeDelta(size, growTime).SetEase(Ease::OutElastic, growAmplitude);
    }
}

} // namespace topfloor
