/*
 * Measures an object, places a camera in front of it and draws it alone into a texture.
 * RenderObjectToTexture drives the rest: it moves the object to a separate layer, sets up a
 * temporary camera, has PlaceCameraToFitObject position it from the box that GetBounds finds, and
 * then undoes its changes to the scene.
 */
#include "framework/RenderingUtils.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Objects.h"

namespace topfloor {

Bounds RenderingUtils::GetBounds(const Ref<SceneObject>& obj) {
    // Stays empty until the first renderer supplies a box. Starting from a box at the origin would
    // stretch the result: one renderer spanning 4 to 6 on x would give 0 to 6.
    std::optional<Bounds> box;
    for (const Ref<Renderer>& renderer : obj->GetComponentsInChildren<Renderer>(Search::Active)) {
        if (!renderer->IsEnabled()) continue;
        if (box) {
            box->Encapsulate(renderer->WorldBounds());
        } else {
            box = renderer->WorldBounds();
        }
    }
    return box ? *box : Bounds{Vec3(0), Vec3(0)};
}

void RenderingUtils::PlaceCameraToFitObject(Camera& camera, const Ref<SceneObject>& go, float cameraDistance) {
    PlaceCameraToFitObject(camera, go, GetBounds(go), cameraDistance);
}

void RenderingUtils::PlaceCameraToFitObject(Camera& camera, const Ref<SceneObject>&, const Bounds& bounds,
                                            float cameraDistance) {
    const Vec3 size = bounds.Size();
    // The longest side stands for the whole object, so the fit does not depend on the angle the
    // camera looks from.
    const float s = std::max({size.x, size.y, size.z});
    float distance = 0;
    if (camera.IsOrthographic()) {
        camera.SetOrthographicSize(s);
        distance = 2 * s;
    } else {
        // Dividing by 360 rather than 180 halves the angle while turning degrees into radians.
        const float halfFov = camera.FieldOfView() * std::numbers::pi_v<float> / 360;
        // The first term is the distance at which a height of s, times cameraDistance, fills the
        // view; s / 2 then moves from the centre of the box to its front. With s = 2,
        // cameraDistance = 2 and 60 degrees it is 4 / (2 * 0.577) + 1, about 4.46. The
        // orthographic branch ignores cameraDistance.
        distance = s * cameraDistance / (2 * std::tan(halfFov)) + s / 2;
    }
    Transform& placed = camera.GetTransform();
    placed.SetPosition(bounds.Center() - placed.Forward() * distance);
}

Ref<Texture> RenderingUtils::RenderObjectToTexture(const Ref<SceneObject>& go, Vec2 size,
                                                   const RenderingSettings& renderingSettings) {
    // Fractions are cut off, so 128.9 becomes 128.
    const glm::ivec2 pixels(static_cast<int>(size.x), static_cast<int>(size.y));
    const Ref<Texture> result = CreateAsset<Texture>(pixels, std::vector<std::uint8_t>(4u * pixels.x * pixels.y));
    const Ref<RenderTexture> target = CreateAsset<RenderTexture>(pixels, 32);

    // The object goes to a layer of its own, so that the camera sees nothing else.
    const int isolated = Layers::Index("Render to texture");
    // The layer of every object that is moved, since children may each have had a different one.
    std::vector<std::pair<Ref<SceneObject>, int>> layers;
    go->ForEachObject(Search::Active, [&](SceneObject& object) {
        layers.emplace_back(&object, object.Layer());
        object.SetLayer(isolated);
    });

    const Ref<SceneObject> holder = SceneObject::Create("Render Camera");
    const Ref<Camera> camera = holder->AddComponent<Camera>([&](Camera& made) {
        made.SetTargetTexture(target);
        made.SetClearFlags(CameraClear::Depth);
        made.SetCullingMask(LayerMask::Only(isolated));
        // Drawn by hand below, not in the frame's order.
        made.SetEnabled(false);
    });
    // The angle and the projection have to be set before the camera is placed, because the
    // placement reads its forward direction, projection kind and field of view.
    holder->GetTransform().SetEulerAngles(renderingSettings.cameraAngle);
    camera->SetOrthographic(renderingSettings.orthographic);
    camera->SetOrthographicSize(renderingSettings.orthographicSize);
    camera->SetFieldOfView(renderingSettings.fov);
    PlaceCameraToFitObject(*camera, go, 2);

    camera->Render();
    // Without a window nothing was drawn, and the picture stays blank.
    if (Services::Find<Window>()) result->SetPixels(pixels, target->ReadPixels());
    target->Release();
    Destroy(holder);
    for (const auto& [object, layer] : layers) {
        if (object.IsSet()) object->SetLayer(layer);
    }
    return result;
}

} // namespace topfloor
