/*
 * Dresses one skin button: the frame and the response to taps are set together in one call, while
 * the picture is separate and skipped when no icon image is bound.
 */
#include "ui/customise/CustomizeBtn.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/hud/UIButton.h"

namespace topfloor {

void CustomizeBtn::Describe(Fields<CustomizeBtn>& fields) {
    fields.Require("btn", &CustomizeBtn::btn);
    fields.Require("bgImg", &CustomizeBtn::bgImg);
    fields.Add("iconImg", &CustomizeBtn::iconImg);
}

void CustomizeBtn::SetupBtn(const Ref<Sprite>& bgSpr, bool active) {
    bgImg->SetSprite(bgSpr);
    btn->SetInteractable(active);
}

void CustomizeBtn::SetIcon(const Ref<Sprite>& spr) {
    if (iconImg) iconImg->SetSprite(spr);
}

} // namespace topfloor
