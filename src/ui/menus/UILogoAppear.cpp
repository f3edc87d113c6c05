/*
 * Plays the logo's entrance as two tweens set up together in Start: a drop to the laid-out height,
 * then an elastic return to normal scale.
 */
#include "ui/menus/UILogoAppear.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace topfloor {

namespace {
/// Where the logo drops from, and how squashed it lands.
constexpr Vec2 dropStart{0, 1400};
constexpr Vec3 landingScale{0.7f, 1.3f, 1};
constexpr float dropTime = 0.3f;
constexpr float settleTime = 1;
} // namespace

void UILogoAppear::Describe(Fields<UILogoAppear>&) {}

void UILogoAppear::Start() {
    rect = &RectOf(*this);
    // Read before the jump to dropStart overwrites it.
    const float restingY = rect->AnchoredPosition().y;
    rect->SetAnchoredPosition(dropStart);
    rect->SetLocalScale(landingScale);
    TweenValue(
        *rect, [r = rect] { return r->AnchoredPosition().y; },
        [r = rect](float y) {
            r->SetAnchoredPosition({r->AnchoredPosition().x, y});
        },
        restingY, dropTime)
        .SetEase(Ease::InSine);
    // The delay equals the drop's length, so the wobble begins on landing.
    rect->TweenScale(1, settleTime).SetEase(Ease::OutElastic).SetDelay(dropTime);
}

} // namespace topfloor
