/*
 * Places the handle from the finger's position and keeps the offset, as a share of the
 * background's radius, in input. SetUp has to run first, since it centres the pivots and anchors
 * that this arithmetic relies on. Each drag event then recomputes input from scratch, and lifting
 * the finger clears it.
 */
#include "combat/player/Joystick.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace topfloor {
namespace {

constexpr float fadeTime = 0.2f;
constexpr float shownAlpha = 0.5f;
constexpr Vec2 centre{0.5f, 0.5f};

} // namespace

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Add("handleRange", &Joystick::handleRange);
    fields.Add("deadZone", &Joystick::deadZone);
    fields.Add("axisOptions", &Joystick::axisOptions);
    fields.Add("snapX", &Joystick::snapX);
    fields.Add("snapY", &Joystick::snapY);
    fields.Require("background", &Joystick::background);
    fields.Require("handle", &Joystick::handle);
}

void Joystick::SetUp() {
    baseRect = &RectOf(*this);
    canvas = GetComponentInParent<Canvas>();
    if (!canvas) Log::Error("The Joystick is not placed inside a canvas");
    background->SetPivot(centre);
    handle->SetAnchors(centre, centre);
    handle->SetPivot(centre);
    handle->SetAnchoredPosition(Vec2(0));
    backImg = background->GetObject().GetComponent<Image>();
    handleImg = handle->GetObject().GetComponent<Image>();
}

void Joystick::OnDrag(PointerEventData& data) {
    // Screen canvases only: their world is in pixels, so the background's position is a screen point.
    cam = nullptr;
    const Vec2 position(background->Position());
    const Vec2 radius = background->SizeDelta() / 2.f;
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // Half the size is the radius in canvas units, and the scale makes it pixels. With a radius of
    // 100 and a scale of 2, a finger 100 pixels to the right gives 0.5, and the handle moves 50
    // units at a handleRange of 1.
    input = (data.position - position) / (radius * scale);
    HandleInput(Length(input), Normalized(input));
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float, Vec2) {
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    // Measured again because dropping an axis may have shortened the vector.
    const float magnitude = Length(input);
    if (magnitude > deadZone) {
        if (magnitude > 1) input = Normalized(input);
    } else {
        input = Vec2(0);
    }
}

void Joystick::PointerUp(PointerEventData&) {
    input = Vec2(0);
    handle->SetAnchoredPosition(Vec2(0));
}

void Joystick::Appear(bool appear) {
    if (appear) {
        GetObject().SetActive(true);
        if (backImg) backImg->TweenAlpha(shownAlpha, fadeTime);
        if (handleImg) handleImg->TweenAlpha(shownAlpha, fadeTime);
        return;
    }
    if (backImg) {
        // The object goes inactive only when the fade is over, as hiding it at once would cut the
        // fade off.
        backImg->TweenAlpha(0, fadeTime).OnComplete({this, [this] { GetObject().SetActive(false); }});
    } else {
        GetObject().SetActive(false);
    }
    if (handleImg) handleImg->TweenAlpha(0, fadeTime);
}

} // namespace topfloor
