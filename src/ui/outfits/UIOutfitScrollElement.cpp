/*
 * Renders an outfit onto a scroll card and keeps the card's look in step with the outfit's state.
 * Build dresses the shared preview, points the canvas camera at it and sends the picture to a
 * texture made for this card. It has to run before ResetState and Choose, since both work with the
 * skin it stores. Choose reports that skin to listeners and sets choosen, which ResetState reads
 * when it picks a sprite.
 */
#include "ui/outfits/UIOutfitScrollElement.h"

#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/camera/CanvasCamera.h"
#include "ui/hud/UIButton.h"
#include "ui/outfits/UIOutfitPreview.h"

namespace topfloor {

namespace {
/// The pictures are as deep as the live preview's, so that the agent looks the same in both.
constexpr int pictureDepthBits = 32;
/// The card's picture frames the agent a little above its middle and a touch to the right.
constexpr Vec3 pictureUp{0, 0.5f, 0};
constexpr Vec3 pictureRight{-0.06f, 0, 0};
} // namespace

void UIOutfitScrollElement::Describe(Fields<UIOutfitScrollElement>& fields) {
    fields.Require("availableCardSprite", &UIOutfitScrollElement::availableCardSprite);
    fields.Require("closedCardSprite", &UIOutfitScrollElement::closedCardSprite);
    fields.Require("selectedCardSprite", &UIOutfitScrollElement::selectedCardSprite);
    fields.Require("closedSelectedCardSprite", &UIOutfitScrollElement::closedSelectedCardSprite);
    fields.Require("choosenCardSprite", &UIOutfitScrollElement::choosenCardSprite);
    fields.Require("skinImage", &UIOutfitScrollElement::skinImage);
    fields.Require("cardImage", &UIOutfitScrollElement::cardImage);
    fields.Require("button", &UIOutfitScrollElement::button);
    fields.Require("choosenImage", &UIOutfitScrollElement::choosenImage);
    fields.AddHandler("Choose", &UIOutfitScrollElement::Choose);
}

void UIOutfitScrollElement::Build(const Ref<PlayerSkin>& newSkin, const Ref<UIOutfitPreview>& preview,
                                  const Ref<CanvasCamera>& canvasCamera, const Ref<Canvas>& canvas,
                                  float cameraDistance) {
    skin = newSkin;
    preview->Build(skin);
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // The texture takes the selected card's sprite size times the canvas scale: 200 by 300 at a
    // factor of 1.5 gives 300 by 450. Fractions are cut off, and the minimum of 1 keeps a tiny
    // size from asking for an empty texture.
    const Vec2 pixels = selectedCardSprite->Size() * scale;
    renderTexture = CreateAsset<RenderTexture>(
        glm::ivec2(std::max(1, static_cast<int>(pixels.x)), std::max(1, static_cast<int>(pixels.y))), pictureDepthBits);
    const Transform& model = preview->GetTransform();
    const Vec3 offset = (model.Up() * pictureUp.y + model.Right() * pictureRight.x) * scale;
    canvasCamera->PlaceCamera(Ref<SceneObject>(&preview->GetObject()), offset, cameraDistance);
    canvasCamera->RenderToTexture(renderTexture);
    skinImage->SetTexture(renderTexture);
}

void UIOutfitScrollElement::ResetState() {
    const OutfitsManager& outfits = *OutfitsManager::instance;
    const bool owned = outfits.IsSkinAvailable(skin);
    const bool worn = outfits.GetSelectedSkin() == skin;
    // Worn is tested first, so a card that is both worn and choosen shows the selected sprite.
    // Ownership decides between the sprites of the other cards.
    if (worn) {
        cardImage->SetSprite(selectedCardSprite);
    } else if (choosen) {
        cardImage->SetSprite(owned ? choosenCardSprite : closedSelectedCardSprite);
    } else {
        cardImage->SetSprite(owned ? availableCardSprite : closedCardSprite);
    }
    choosenImage->GetObject().SetActive(worn);
}

void UIOutfitScrollElement::Choose() {
    EventChoose(skin);
    // Set after the event, so that a listener which clears choosen on the cards does not undo this
    // choice. The flag changes no sprite by itself; that takes a ResetState call.
    choosen = true;
}

} // namespace topfloor
