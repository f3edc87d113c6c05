/*
 * Fills a scroll view with one card per outfit and keeps each card's marks in step with the menu.
 * Build makes the cards and listens to them, Select recomputes their marks, and Snap moves the
 * content so that one card comes into place. A tap on a card is passed on through
 * EventSkinChoosen.
 */
#include "ui/outfits/UIOutfitScroll.h"

#include "economy/outfits/PlayerSkin.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/outfits/UIOutfitPreview.h"
#include "ui/outfits/UIOutfitScrollElement.h"

namespace topfloor {

void UIOutfitScroll::Describe(Fields<UIOutfitScroll>& fields) {
    fields.Require("elementTemplate", &UIOutfitScroll::elementTemplate);
    fields.Require("contentTransform", &UIOutfitScroll::contentTransform);
    fields.Require("outfitPreview", &UIOutfitScroll::outfitPreview);
    fields.Require("scroll", &UIOutfitScroll::scroll);
}

void UIOutfitScroll::Build(const std::vector<Ref<PlayerSkin>>& skins, const Ref<CanvasCamera>& canvasCamera,
                           const Ref<Canvas>& canvas, float cameraDistance) {
    // The cards persist between openings, so a different list passed later has no effect.
    if (builded) return;
    builded = true;
    for (const Ref<PlayerSkin>& skin : skins) {
        const Ref<UIOutfitScrollElement> element = Instantiate(elementTemplate, {.parent = contentTransform});
        element->GetTransform().SetLocalScale(1);
        elements.push_back(element);
        element->Build(skin, outfitPreview, canvasCamera, canvas, cameraDistance);
        element->EventChoose += {this, &UIOutfitScroll::ElementEventChoose};
        element->ResetState();
    }
}

void UIOutfitScroll::Select(const Ref<PlayerSkin>& skin, const Ref<PlayerSkin>& selectedSkin, bool snap) {
    for (const Ref<UIOutfitScrollElement>& element : elements) {
        element->selected = element->Skin() == selectedSkin;
        element->choosen = element->Skin() == skin;
        element->ResetState();
    }
    // A tap needs no scrolling, as the card is already under the finger; only opening the menu
    // asks for the jump.
    if (!snap) return;
    for (const Ref<UIOutfitScrollElement>& element : elements) {
        if (element->Skin() == skin) Snap(RectOf(*element));
    }
}

void UIOutfitScroll::Snap(RectTransform& target) {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    // Freshly made cards have no final positions until the layout has run, and the distances below
    // are measured from them.
    if (canvas) canvas->UpdateLayout();
    const Transform& view = scroll->GetTransform();
    const Vec3 content = view.InverseTransformPoint(contentTransform->Position());
    const Vec3 place = view.InverseTransformPoint(target.Position());
    // Only the distance between content and card counts, wherever the row now stands: content at x
    // -50 and card at x 350 give -400, and after a scroll of 100 the values 50 and 450 give -400
    // again.
    contentTransform->SetAnchoredPosition(Vec2(content) - Vec2(place));
    // The scroll view reads where the content stands from its placed corners: place it at once, or the view would
    // take the jump for an overshoot of the old place and pull the row away.
    if (canvas) canvas->UpdateLayout();
    // Speed left from an earlier swipe would carry the row away from its new place.
    scroll->StopMovement();
}

void UIOutfitScroll::ElementEventChoose(const Ref<PlayerSkin>& obj) {
    EventSkinChoosen(obj);
    Select(obj, obj, false);
}

} // namespace topfloor
