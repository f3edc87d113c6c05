/*
 * Renders a target object into a texture of its own and shows that texture in a raw image. Start
 * sizes the texture, aims the camera and draws once; Update redraws into the same texture, so the
 * image needs no new assignment.
 */
#include "ui/outfits/UIOutfitImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/camera/CanvasCamera.h"

namespace topfloor {

namespace {
constexpr int pictureDepthBits = 32;
} // namespace

void UIOutfitImage::Describe(Fields<UIOutfitImage>& fields) {
    fields.Require("canvasCamera", &UIOutfitImage::canvasCamera);
    fields.Require("target", &UIOutfitImage::target);
    fields.Require("rawImage", &UIOutfitImage::rawImage);
    fields.Add("cameraDistance", &UIOutfitImage::cameraDistance);
}

void UIOutfitImage::Start() {
    const Ref<Canvas> canvas = rawImage->GetComponentInParent<Canvas>();
    // Canvas units become screen pixels: a 200 by 100 rectangle at scale factor 1.5 gives a 300 by
    // 150 texture. The size is taken once and does not follow later layout changes.
    const Vec2 pixels = rawImage->GetRectTransform().Size() * (canvas ? canvas->ScaleFactor() : 1);
    renderTexture = CreateAsset<RenderTexture>(
        glm::ivec2(std::max(1, static_cast<int>(pixels.x)), std::max(1, static_cast<int>(pixels.y))), pictureDepthBits);
    const Ref<SkinnedMeshRenderer> body = target->GetComponentInChildren<SkinnedMeshRenderer>(Search::All);
    // The camera frames the object that carries the skinned mesh, or the whole target when it has
    // none.
    canvasCamera->PlaceCamera(body ? Ref<SceneObject>(&body->GetObject()) : target, Vec3(0), cameraDistance);
    canvasCamera->RenderToTexture(renderTexture);
    rawImage->SetTexture(renderTexture);
}

void UIOutfitImage::Update() {
    canvasCamera->RenderToTexture(renderTexture);
}

} // namespace topfloor
