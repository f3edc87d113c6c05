#include "framework/UIProgressBar.h"

#include <cmath>

namespace topfloor {

namespace {

/// Bounds closer than this count as one, and the bar stays empty.
constexpr float sameBounds = 0.000001f;

} // namespace

void UIProgressBar::Describe(Fields<UIProgressBar>& fields) {
    fields.Add("progress", &UIProgressBar::progress);
    fields.Add("min", &UIProgressBar::min);
    fields.Add("max", &UIProgressBar::max);
    fields.Add("reverse", &UIProgressBar::reverse);
}

void UIProgressBar::OnEnable() {
    img = GetComponent<Image>();
}

void UIProgressBar::Update() {
    if (!img) return;
    const float fraction = std::fabs(max.Value() - min.Value()) > sameBounds
                               ? (progress.Value() - min.Value()) / (max.Value() - min.Value())
                               : 0;
    // The image keeps its fill within 0..1.
    img->SetFillAmount(reverse ? 1 - fraction : fraction);
}

} // namespace topfloor
