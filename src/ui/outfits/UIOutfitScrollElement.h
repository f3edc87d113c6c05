#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Canvas;
class CanvasCamera;
class Image;
class PlayerSkin;
class RawImage;
class RenderTexture;
class Sprite;
class UIButton;
class UIOutfitPreview;

/// One outfit's card in the outfit menu's scroll: a picture of the agent wearing it, taken once, on a card whose look
/// says whether the outfit is owned, worn or on display.
class UIOutfitScrollElement : public Behaviour {
public:
    static void Describe(Fields<UIOutfitScrollElement>& fields);

    /// Takes the outfit's picture with the shared preview agent.
    void Build(const Ref<PlayerSkin>& skin, const Ref<UIOutfitPreview>& preview, const Ref<CanvasCamera>& canvasCamera,
               const Ref<Canvas>& canvas, float cameraDistance);
    /// Puts on the card that fits the outfit's state, and the tick on the worn one.
    void ResetState();
    /// The card's button: puts the outfit on display.
    void Choose();

    const Ref<PlayerSkin>& Skin() const { return skin; }
    const Ref<Image>& CardImage() const { return cardImage; }
    const Ref<Image>& ChoosenImage() const { return choosenImage; }

    Event<Ref<PlayerSkin>> EventChoose;
    bool choosen = false;
    bool selected = false;

private:
    Ref<Sprite> availableCardSprite;
    Ref<Sprite> closedCardSprite;
    Ref<Sprite> selectedCardSprite;
    Ref<Sprite> closedSelectedCardSprite;
    Ref<Sprite> choosenCardSprite;
    Ref<RawImage> skinImage;
    Ref<Image> cardImage;
    Ref<UIButton> button;
    Ref<Image> choosenImage;
    Ref<RenderTexture> renderTexture;
    Ref<PlayerSkin> skin;
};

} // namespace topfloor
