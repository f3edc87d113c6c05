/*
 * Shows each word on the first label, in list order, whose last word is more than 2 s old, and
 * shows nothing when there is none. `textsTime` keeps the time of each label's last word, index
 * for index with `texts`, on the unscaled clock.
 */
#include "ui/hud/UIKillText.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/WordPopup.h"

namespace topfloor {

void UIKillText::Describe(Fields<UIKillText>& fields) {
    fields.Add("cam", &UIKillText::cam);
    fields.Add("texts", &UIKillText::texts);
    fields.Add("canvasRect", &UIKillText::canvasRect);
    fields.Add("fontDefaultSize", &UIKillText::fontDefaultSize);
    fields.Add("fontBigSize", &UIKillText::fontBigSize);
}

void UIKillText::Awake() {
    textsTime.assign(texts.size(), 0);
}

void UIKillText::PlaceText(const std::string& text, Color color, bool big) {
    const float now = Time::Unscaled();
    // A word may come before the display has first been shown, and so before Awake.
    textsTime.resize(texts.size(), 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (textsTime[i] + reuseTime >= now || !texts[i]) continue;
        textsTime[i] = now;
        Text& label = *texts[i];
        // The size is set for every word, since the label may still have the other size from its
        // last one.
        label.SetFontSize(big ? fontBigSize : fontDefaultSize);
        PopWord(label, text, color, true);
        return;
    }
}

Vec2 UIKillText::WorldToCanvas(const Ref<RectTransform>& canvas, Vec3 worldPosition) const {
    return WorldPointOnCanvas(*cam, *canvas, worldPosition);
}

} // namespace topfloor
