#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class CanvasGroup;
class Image;
class Sprite;
class Text;

/// What every item card shows: a background, the item's picture, its name and subtitle, and a description that is
/// either a line of text or a line beside a small picture.
class UIProposalCardBase : public Behaviour {
public:
    struct DescriptionLayout {
        static void Describe(Fields<DescriptionLayout>& fields);

        Ref<SceneObject> root;
        Ref<Text> label;
        Ref<Image> spriteImage;
    };

    static void Describe(Fields<UIProposalCardBase>& fields);

    void BuildImages(const Ref<Sprite>& cardSprite, const Ref<Sprite>& itemSprite);
    void BuildTitleText(const std::string& nameText, const std::string& subtitleText);
    /// The text-only description.
    void BuildDescription(const std::string& description);
    /// The description beside a picture.
    void BuildDescriptionWithImage(const std::string& description, const Ref<Sprite>& descriptionImg);
    void DisableDescription();
    /// The label of the description layout in use.
    Ref<Text> GetDescriptionText() const;
    /// Fades the name, subtitle and description in over `time`; `onFinished` follows the name's fade.
    void ShowDescription(float time, Callback<> onFinished = nullptr);
    void HideDescription(float time, Callback<> onFinished = nullptr);

    const Ref<Image>& CardImage() const { return cardImage; }
    const Ref<Image>& ItemImage() const { return itemImage; }
    const Ref<Text>& NameField() const { return nameField; }
    const Ref<CanvasGroup>& Group() const { return canvasGroup; }

protected:
    void FadeDescription(float alpha, float time, Callback<> onFinished);

    Ref<Image> cardImage;
    Ref<Image> itemImage;
    Ref<Text> nameField;
    Ref<Text> subtitleField;
    DescriptionLayout textOnlyDescription;
    DescriptionLayout itemDesctiption;
    Ref<CanvasGroup> canvasGroup;
};

} // namespace topfloor
