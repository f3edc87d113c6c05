/*
 * Fills an item card and fades its texts. The Build methods choose between two description layouts
 * by switching their root objects, and GetDescriptionText and the fades later read the picture
 * layout's root to learn which one is in use. No separate flag records the choice, so code that
 * toggles those roots also changes which label is returned and faded. Scene references are
 * optional and are skipped when empty.
 */
#include "ui/shop/UIProposalCardBase.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace topfloor {

// Both layouts share this record, but spriteImage is filled and faded only for the picture layout.
void UIProposalCardBase::DescriptionLayout::Describe(Fields<DescriptionLayout>& fields) {
    fields.Add("root", &UIProposalCardBase::DescriptionLayout::root);
    fields.Add("label", &UIProposalCardBase::DescriptionLayout::label);
    fields.Add("spriteImage", &UIProposalCardBase::DescriptionLayout::spriteImage);
}

namespace {
void SetRootActive(const UIProposalCardBase::DescriptionLayout& layout, bool on) {
    if (layout.root) layout.root->SetActive(on);
}
} // namespace

void UIProposalCardBase::Describe(Fields<UIProposalCardBase>& fields) {
    fields.Add("cardImage", &UIProposalCardBase::cardImage);
    fields.Add("itemImage", &UIProposalCardBase::itemImage);
    fields.Add("nameField", &UIProposalCardBase::nameField);
    fields.Add("subtitleField", &UIProposalCardBase::subtitleField);
    fields.Add("textOnlyDescription", &UIProposalCardBase::textOnlyDescription);
    fields.Add("itemDesctiption", &UIProposalCardBase::itemDesctiption);
    fields.Add("canvasGroup", &UIProposalCardBase::canvasGroup);
}

void UIProposalCardBase::BuildImages(const Ref<Sprite>& cardSprite, const Ref<Sprite>& itemSprite) {
    if (cardImage) cardImage->SetSprite(cardSprite);
    if (itemImage) itemImage->SetSprite(itemSprite);
}

void UIProposalCardBase::BuildTitleText(const std::string& nameText, const std::string& subtitleText) {
    if (nameField) nameField->SetText(nameText);
    if (subtitleField) subtitleField->SetText(subtitleText);
}

// Switches the picture layout off as well as its own on, so a card reused for another item does
// not show two descriptions.
void UIProposalCardBase::BuildDescription(const std::string& description) {
    SetRootActive(itemDesctiption, false);
    SetRootActive(textOnlyDescription, true);
    if (textOnlyDescription.label) textOnlyDescription.label->SetText(description);
}

void UIProposalCardBase::BuildDescriptionWithImage(const std::string& description, const Ref<Sprite>& descriptionImg) {
    SetRootActive(itemDesctiption, true);
    SetRootActive(textOnlyDescription, false);
    if (itemDesctiption.label) itemDesctiption.label->SetText(description);
    if (itemDesctiption.spriteImage) itemDesctiption.spriteImage->SetSprite(descriptionImg);
}

void UIProposalCardBase::DisableDescription() {
    SetRootActive(itemDesctiption, false);
    SetRootActive(textOnlyDescription, false);
}

// Falls back to the text-only label whenever the picture layout is off, even after
// DisableDescription, so a result does not prove that a description is visible.
Ref<Text> UIProposalCardBase::GetDescriptionText() const {
    if (itemDesctiption.root && itemDesctiption.root->IsActiveSelf()) return itemDesctiption.label;
    return textOnlyDescription.label;
}

void UIProposalCardBase::ShowDescription(float time, Callback<> onFinished) {
    FadeDescription(1, time, std::move(onFinished));
}

void UIProposalCardBase::HideDescription(float time, Callback<> onFinished) {
    FadeDescription(0, time, std::move(onFinished));
}

// Fades only the layout in use; the other keeps its old alpha and shows it if a later Build call
// switches over. The card and item pictures are not touched.
void UIProposalCardBase::FadeDescription(float alpha, float time, Callback<> onFinished) {
    // Returns an empty tween when there is nothing to wait for: the graphic is missing, or the
    // time is zero or less and the alpha was set at once.
    auto fade = [&](const Ref<Graphic>& graphic) {
        if (!graphic) return Tween();
        if (time <= 0) {
            graphic->SetAlpha(alpha);
            return Tween();
        }
        return graphic->TweenAlpha(alpha, time);
    };
    const Tween name = fade(nameField);
    fade(subtitleField);
    if (itemDesctiption.root && itemDesctiption.root->IsActiveSelf()) {
        fade(itemDesctiption.label);
        fade(itemDesctiption.spriteImage);
    } else {
        fade(textOnlyDescription.label);
    }
    if (!onFinished) return;
    // The name's tween stands for the whole fade, since all parts get the same time. With time 0.3
    // the callback waits for it; with time 0, or without a name field, it runs before this method
    // returns.
    if (name.IsPlaying()) {
        name.OnComplete(std::move(onFinished));
    } else {
        onFinished();
    }
}

} // namespace topfloor
