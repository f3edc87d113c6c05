#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineTest.h"

namespace topfloor {

/// A small off-screen window, a camera and a sun, with calls that place boxes and read what was drawn.
class RenderTest : public EngineTest {
protected:
    static constexpr glm::ivec2 size{96, 96};

    RenderTest();

    /// A camera at `position` that looks at `target`.
    Ref<Camera> AddCamera(Vec3 position, Vec3 target, const std::string& name = "MainCamera");
    /// A sun whose light travels along `direction`.
    Ref<Light> AddSun(Vec3 direction);
    /// A box of one colour under a Lit material of its own.
    Ref<MeshRenderer> AddBox(Vec3 position, Vec3 boxSize, Color color, const std::string& shader = "Lit");

    /// Draws one frame and keeps its picture.
    void Draw();
    /// The colour drawn at a screen point, from the bottom left, as 0..1.
    Color At(Vec2 screenPoint) const;
    /// The colour drawn where the camera sees a world point.
    Color AtWorld(const Camera& camera, Vec3 point) const;

    std::vector<std::uint8_t> picture;
};

float Brightness(Color color);

inline RenderTest::RenderTest() {
    Services::Install<Window>(Window::Options{.size = size, .visible = false});
}

inline Ref<Camera> RenderTest::AddCamera(Vec3 position, Vec3 target, const std::string& name) {
    Ref<SceneObject> object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().LookAt(target);
    return object->AddComponent<Camera>();
}

inline Ref<Light> RenderTest::AddSun(Vec3 direction) {
    Ref<SceneObject> object = SceneObject::Create("Sun");
    object->GetTransform().SetForward(direction);
    return object->AddComponent<Light>();
}

inline Ref<MeshRenderer> RenderTest::AddBox(Vec3 position, Vec3 boxSize, Color color, const std::string& shader) {
    Ref<SceneObject> object = SceneObject::Create("Box");
    object->GetTransform().SetPosition(position);
    MeshBuilder builder;
    builder.AddBox({}, boxSize);
    object->AddComponent<MeshFilter>()->SetSharedMesh(builder.Build());
    Ref<Material> material = CreateAsset<Material>(shader);
    material->SetMainColor(color);
    Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

inline void RenderTest::Draw() {
    Use<Graphics>().KeepPictures(true);
    Step();
    picture = Use<Graphics>().LastPicture();
}

inline Color RenderTest::At(Vec2 point) const {
    const int x = std::clamp(static_cast<int>(point.x), 0, size.x - 1);
    const int y = std::clamp(size.y - 1 - static_cast<int>(point.y), 0, size.y - 1);
    const std::size_t at = (static_cast<std::size_t>(y) * size.x + x) * 4;
    return {picture[at] / 255.f, picture[at + 1] / 255.f, picture[at + 2] / 255.f, picture[at + 3] / 255.f};
}

inline Color RenderTest::AtWorld(const Camera& camera, Vec3 point) const {
    return At(Vec2(camera.WorldToScreenPoint(point)));
}

inline float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

} // namespace topfloor
