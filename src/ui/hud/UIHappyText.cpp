/*
 * Shares a pool of labels among words of praise. Both forms of `PlaceText` ask `FreeLabel` for a
 * label and drop the word when there is none; `Show` then marks the label as used and hands the
 * word to `PopWord`. `textsTime` matches `texts` index for index and is sized in Awake, which must
 * therefore run first.
 */
#include "ui/hud/UIHappyText.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/UIKillText.h"
#include "ui/hud/WordPopup.h"

namespace topfloor {

namespace {

/// The word stands a little above the point that it praises.
constexpr Vec3 overPoint{0, 0.2f, 0};

} // namespace

void UIHappyText::Describe(Fields<UIHappyText>& fields) {
    fields.Add("cam", &UIHappyText::cam);
    fields.Add("texts", &UIHappyText::texts);
    fields.Add("canvasRect", &UIHappyText::canvasRect);
    fields.Add("happyWords", &UIHappyText::happyWords);
}

void UIHappyText::Awake() {
    if (!instance) instance = this;
    textsTime.assign(texts.size(), 0);
}

int UIHappyText::FreeLabel() const {
    const float now = Time::Unscaled();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A label last used at 10 s is free only once the clock has passed 12 s. Empty entries are
        // passed over.
        if (texts[i] && textsTime[i] + UIKillText::reuseTime < now) return static_cast<int>(i);
    }
    return -1;
}

void UIHappyText::PlaceText(Vec3 pos, bool happy, const std::string& text) {
    const int label = FreeLabel();
    if (label < 0) return;
    Text& shown = *texts[label];
    // This form needs both the camera and the canvas; the other needs neither.
    RectOf(shown).SetAnchoredPosition(WorldToCanvas(canvasRect, pos + overPoint));
    if (const Ref<ParticleSystem> sparkle = shown.GetComponent<ParticleSystem>()) sparkle->Play();
    Show(label, happy, text, false);
}

void UIHappyText::PlaceText(bool happy, const std::string& text) {
    const int label = FreeLabel();
    if (label >= 0) Show(label, happy, text, true);
}

void UIHappyText::Show(int label, bool happy, const std::string& text, bool returns) {
    textsTime[label] = Time::Unscaled();
    // `text` serves when `happy` is false, and also when the list of words is empty.
    const std::string& word =
        happy && !happyWords.empty() ? happyWords[Random::Range(0, static_cast<int>(happyWords.size()))] : text;
    PopWord(*texts[label], word, colors::white, returns);
}

Vec2 UIHappyText::WorldToCanvas(const Ref<RectTransform>& canvas, Vec3 worldPosition) const {
    return WorldPointOnCanvas(*cam, *canvas, worldPosition);
}

} // namespace topfloor
