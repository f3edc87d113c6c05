#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace topfloor {

/// A corner of an interface triangle, in its element's own space.
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    /// For the shader: how far across its element the corner lies (0..1), the flash towards white, and the share of
    /// the element's width that is shown. The canvas fills it in from the element's material.
    Vec3 effect{0, 0, 1};
};

/// The triangles that one element draws, before the canvas moves them into place.
struct UiMesh {
    /// Corners in the order bottom left, top left, top right, bottom right.
    void AddQuad(Rect place, Rect uv, Color color);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    void Clear() {
        vertices.clear();
        indices.clear();
    }

    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// The interface element that is the object's own rectangle, made one if it lacks it.
RectTransform& RectOf(Component& component);

/// Something that an interface element draws: a picture, a text. It also catches touches within its rectangle.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on) { raycastTarget = on; }

    /// A colour that widgets lay over the element's own to show a state, such as pressed; white leaves it be.
    Color Tint() const { return tint; }
    void SetTint(Color newTint) { tint = newTint; }

    /// A material whose `_Color` tints the element, whose `_Flash` (0..1) lights it towards white, and whose
    /// `_Fill` (0..1) shows only that share of its width from the left. Each is optional.
    const Ref<Material>& GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> newMaterial) { material = std::move(newMaterial); }

    RectTransform& GetRectTransform() { return RectOf(*this); }

    /// Fills `mesh` in this element's own space, for a canvas whose pixels are `pixelsPerUnit` of these units.
    virtual void Populate(UiMesh& mesh, float pixelsPerUnit) = 0;
    /// What the triangles sample; null for plain colour.
    virtual const Texture* MainTexture() const { return nullptr; }
    /// Whether a touch at this screen point lands on this element. Its rectangle, by default.
    virtual bool Catches(Vec2 screenPoint);

    Tween TweenColor(Color end, float duration);
    Tween TweenAlpha(float end, float duration);

protected:
    void Awake() override { RectOf(*this); }

    Color color = colors::white;
    bool raycastTarget = true;
    Color tint = colors::white;
    Ref<Material> material;
};

} // namespace topfloor
