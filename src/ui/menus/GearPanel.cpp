/*
 * Opens and closes a panel by tweening its background's size and its gear's angle, and shows or
 * fades in single buttons. It keeps no state: the caller tracks whether the panel is open and
 * supplies the sizes.
 */
#include "ui/menus/GearPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace topfloor::GearPanel {

namespace {
constexpr float sizeTime = 0.2f;
/// The gear's turn, in degrees about the view axis, and its time.
constexpr float gearOpenAngle = -97;
constexpr float gearClosedAngle = -7;
constexpr float gearTime = 0.3f;
constexpr float buttonFadeTime = 0.3f;
} // namespace

void Unfold(Image& background, Image& gear, Vec2 size) {
    RectOf(background).TweenSizeDelta(size, sizeTime).SetEase(Ease::Linear);
    gear.GetTransform().TweenLocalEulerAngles({0, 0, gearOpenAngle}, gearTime).SetEase(Ease::OutBack);
}

void Fold(Image& background, Image& gear, Vec2 size, bool instant) {
    RectTransform& panel = RectOf(background);
    Transform& wheel = gear.GetTransform();
    if (!instant) {
        panel.TweenSizeDelta(size, sizeTime).SetEase(Ease::OutSine);
        wheel.TweenLocalEulerAngles({0, 0, gearClosedAngle}, gearTime).SetEase(Ease::OutBack);
        return;
    }
    // Tweens still running from an earlier Unfold or Fold would overwrite the values set below, so
    // they are ended first.
    KillTweens(panel);
    KillTweens(wheel);
    panel.SetSizeDelta(size);
    wheel.SetLocalEulerAngles({0, 0, gearClosedAngle});
}

void ShowButtonOf(const Image& image, bool shown) {
    if (const Ref<Transform> button = image.GetTransform().Parent()) button->GetObject().SetActive(shown);
}

void FadeInButton(Image& image, Color zeroColor, float delay) {
    ShowButtonOf(image, true);
    KillTweens(image);
    // Only alpha is tweened afterwards, so the red, green and blue of `zeroColor` remain as the
    // image's final tint.
    image.SetColor(zeroColor);
    image.TweenAlpha(1, buttonFadeTime).SetDelay(delay);
}

} // namespace topfloor::GearPanel
