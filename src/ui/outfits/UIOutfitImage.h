#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class CanvasCamera;
class RawImage;
class RenderTexture;

/// A live picture of a 3D object on the canvas, drawn anew every frame.
class UIOutfitImage : public Behaviour {
public:
    static void Describe(Fields<UIOutfitImage>& fields);

    const Ref<RenderTexture>& Texture() const { return renderTexture; }

private:
    void Start() override;
    void Update() override;

    Ref<CanvasCamera> canvasCamera;
    Ref<SceneObject> target;
    Ref<RawImage> rawImage;
    float cameraDistance = 1;
    Ref<RenderTexture> renderTexture;
};

} // namespace topfloor
