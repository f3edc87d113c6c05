/*
 * Keeps a row of dots in step with the current page by remembering which dot is lit, so a change
 * touches just two images.
 */
#include "ui/customise/UIScrollDots.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace topfloor {

void UIScrollDots::Describe(Fields<UIScrollDots>& fields) {
    fields.Add("dots", &UIScrollDots::dots);
    fields.Add("activeColor", &UIScrollDots::activeColor);
    fields.Add("unactiveColor", &UIScrollDots::unactiveColor);
}

void UIScrollDots::SetupDots(int count) {
    // A count above the number of dots shows them all, and zero hides them all.
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) dots[i]->GetObject().SetActive(i < count);
}

void UIScrollDots::SetActiveDot(int activeDot) {
    Image& previous = *dots.at(unactiveDot);
    Image& next = *dots.at(activeDot);
    // On quick turns from page 0 to 1 to 2, dot 1 may still be brightening when it has to dim, so
    // old fades end first.
    KillTweens(previous);
    KillTweens(next);
    previous.TweenColor(unactiveColor, fadeTime);
    next.TweenColor(activeColor, fadeTime);
    unactiveDot = activeDot;
}

void UIScrollDots::SetActiveDotInstant(int activeDot) {
    Image& previous = *dots.at(unactiveDot);
    Image& next = *dots.at(activeDot);
    KillTweens(previous);
    KillTweens(next);
    // Dimming comes before lighting: when both are the same dot, it ends up lit.
    previous.SetColor(unactiveColor);
    next.SetColor(activeColor);
    unactiveDot = activeDot;
}

} // namespace topfloor
