#include "ui/hud/UIGameMenu.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace topfloor {

namespace {

/// Alpha units a second at which the hint comes and goes.
constexpr float hintFadeSpeed = 4.5f;
/// Within this many steps of its target, the hint's alpha snaps there.
constexpr float snapSteps = 1.2f;

} // namespace

void UIGameMenu::Describe(Fields<UIGameMenu>& fields) {
    fields.Add("hideTutor", &UIGameMenu::hideTutor);
    fields.Require("tutorGroup", &UIGameMenu::tutorGroup);
    fields.AddHandler("Appear", &UIGameMenu::Appear);
}

void UIGameMenu::Appear() {
    GetObject().SetActive(true);
    appeared = true;
}

void UIGameMenu::Update() {
    if (!appeared) return;
    const float step = Time::Delta();
    const float target = hideTutor ? 0.f : 1.f;
    if (std::abs(alpha - target) < step * hintFadeSpeed * snapSteps) {
        alpha = target;
    } else {
        alpha += (target > alpha ? 1 : -1) * hintFadeSpeed * step;
    }
    tutorGroup->SetAlpha(alpha);
}

} // namespace topfloor
