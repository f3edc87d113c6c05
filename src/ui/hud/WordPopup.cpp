/*
 * Animates a word on an existing label and converts world points to canvas coordinates. PopWord
 * starts three tweens side by side, for scale, position and alpha, and its callbacks hold their
 * own references to the label and its rect.
 */
#include "ui/hud/WordPopup.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace topfloor {

namespace {

constexpr Vec3 squashed{0.3f, 1.5f, 1};
constexpr float springTime = 1;
constexpr float riseHeight = 350;
constexpr float riseTime = 2;
constexpr float fadeDelay = 1;
constexpr float fadeTime = 0.5f;

} // namespace

void PopWord(Text& label, const std::string& word, Color color, bool returns) {
    RectTransform& rect = RectOf(label);
    const Vec2 rest = rect.AnchoredPosition();
    const Ref<Text> text(&label);
    const Ref<RectTransform> rectRef(&rect);
    label.SetEnabled(true);
    label.SetText(word);
    label.SetColor(color);
    rect.SetLocalScale(squashed);
    rect.TweenScale(1, springTime).SetEase(Ease::OutElastic);
    const Tween rise = rect.TweenAnchoredPosition({rest.x, rest.y + riseHeight}, riseTime).SetEase(Ease::OutCubic);
    // The fade ends at 1.5 s and the rise at 2 s, so the jump back happens while the label is
    // already switched off.
    if (returns) rise.OnComplete({rectRef, [rectRef, rest] { rectRef->SetAnchoredPosition(rest); }});
    label.TweenAlpha(0, fadeTime).SetDelay(fadeDelay).OnComplete({text, [text] { text->SetEnabled(false); }});
}

Vec2 WorldPointOnCanvas(const Camera& camera, const RectTransform& canvas, Vec3 worldPosition) {
    const Vec3 viewport = camera.WorldToViewportPoint(worldPosition);
    const Vec2 size = canvas.Size();
    // Viewport coordinates run from 0 to 1, hence the half-size shift: x 0.75 on a canvas 1000
    // wide gives 750 - 500 = 250.
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

} // namespace topfloor
