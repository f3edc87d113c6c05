/*
 * Aims a camera at an object and draws it into a texture, as two separate steps.
 */
#include "flow/camera/CanvasCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/RenderingUtils.h"

namespace topfloor {

void CanvasCamera::Describe(Fields<CanvasCamera>& fields) {
    fields.Require("camera", &CanvasCamera::camera);
}

// The offset comes after the fit, so it shifts the fitted placement and is not part of it.
void CanvasCamera::PlaceCamera(const Ref<SceneObject>& go, Vec3 offset, float distance) {
    RenderingUtils::PlaceCameraToFitObject(*camera, go, distance);
    GetTransform().Move(offset);
}

void CanvasCamera::RenderToTexture(const Ref<RenderTexture>& texture) {
    camera->SetTargetTexture(texture);
    camera->Render();
}

} // namespace topfloor
