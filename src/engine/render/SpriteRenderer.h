#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace topfloor {

/// Draws a sprite on a flat in its object's x-y plane, seen from -z, tinted by its colour. A floor marking is an
/// object turned to lie flat. Without a material of its own it takes a see-through one that all sprites share.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> newSprite) { sprite = std::move(newSprite); }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    bool FlipX() const { return flipX; }
    bool FlipY() const { return flipY; }
    void SetFlip(bool x, bool y);
    /// The size of the flat in its object's units.
    Vec2 Size() const;

    Bounds WorldBounds() const override;
    void Collect(std::vector<DrawItem>& items) const override;

private:
    void Awake() override;
    /// The flat in the object's own space.
    Bounds LocalBounds() const;

    Ref<Sprite> sprite;
    Color color = colors::white;
    bool flipX = false;
    bool flipY = false;
    mutable Ref<Mesh> mesh;
    mutable MaterialPropertyBlock block;
};

} // namespace topfloor
