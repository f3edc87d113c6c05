/*
 * Runs one text at a time on a countdown. SetText loads the timer and the priority, Update counts
 * down and spends the last `fadeTime` seconds fading and lifting the text, and Clear ends it by
 * putting the priority at -1. The lift moves the text mesh's parent, so the mesh must have one.
 */
#include "ui/hud/OverheadText.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

namespace topfloor {

void OverheadText::Describe(Fields<OverheadText>& fields) {
    fields.Add("fadeTime", &OverheadText::fadeTime);
    fields.Add("upShiftHeight", &OverheadText::upShiftHeight);
    fields.Require("textMesh", &OverheadText::textMesh);
    fields.Require("icon", &OverheadText::icon);
    fields.Add("priority", &OverheadText::priority);
}

void OverheadText::SetText(int newPriority, std::string text, Color color, const Ref<Sprite>& iconSprite,
                           float existTime, bool showIcon) {
    // An equal priority replaces the current text: while 2 is showing, 1 is dropped but 2 and 3 go
    // through.
    if (newPriority < priority) return;
    existTimer = existTime;
    priority = newPriority;
    withIcon = showIcon;
    if (withIcon) {
        icon->SetSprite(iconSprite);
        SetAlpha(*icon, 1);
        icon->GetObject().SetActive(true);
        icon->SetEnabled(true);
    } else {
        SetAlpha(*icon, 0);
    }
    textMesh->SetText(std::move(text));
    textMesh->SetColor(color);
    textMesh->GetObject().SetActive(true);
}

void OverheadText::SetText(int newPriority, std::string text, Color color, float existTime) {
    SetText(newPriority, std::move(text), color, nullptr, existTime, false);
}

void OverheadText::SetTextWithIcon(int newPriority, std::string text, Color color, const Ref<Sprite>& iconSprite,
                                   float existTime) {
    SetText(newPriority, std::move(text), color, iconSprite, existTime, true);
}

void OverheadText::Clear() {
    priority = -1;
    SetAlpha(*icon, 0);
    textMesh->SetAlpha(0);
    icon->SetEnabled(false);
    textMesh->GetObject().SetActive(false);
}

Ref<Transform> OverheadText::GetIconTransform() const {
    return &icon->GetTransform();
}

void OverheadText::HideForever(bool hide) {
    icon->GetObject().SetActive(!hide);
    textMesh->GetObject().SetActive(!hide);
}

void OverheadText::Start() {
    // The rise is measured from this stored height, not from the current one, so it does not add
    // up from frame to frame.
    textDefaultLocalY = textMesh->GetTransform().Parent()->LocalPosition().y;
}

void OverheadText::Update() {
    existTimer -= Time::Delta();
    // The timer also starts at 0, so with no text set this branch hides both parts and repeats
    // each frame until a text comes.
    if (existTimer < 0) {
        Clear();
        return;
    }
    if (existTimer >= fadeTime) return;
    // With 0.1 s left of 0.3, k is a third: opacity is 0.33 and a shift height of 0.5 has risen by
    // 0.33. A `fadeTime` of 0 never reaches this division, since the timer is at least 0 here and
    // the line above returns.
    const float k = existTimer / fadeTime;
    textMesh->SetAlpha(k);
    Transform& rising = *textMesh->GetTransform().Parent();
    Vec3 place = rising.LocalPosition();
    place.y = textDefaultLocalY + upShiftHeight * (1 - k);
    rising.SetLocalPosition(place);
    if (withIcon) SetAlpha(*icon, k);
}

void OverheadText::SetAlpha(SpriteRenderer& renderer, float alpha) {
    Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

} // namespace topfloor
