/*
 * Draws a sprite as a mesh of four corners and two triangles, rebuilt from the sprite, flips and
 * colour on each collection. The sprite's size in units and its pivot place the corners, and the
 * same flat gives the bounds in the world. The texture travels in a property block, which lets
 * sprites with different pictures share one material.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/AssetLibrary.h"
#include "engine/scene/Transform.h"

namespace topfloor {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("flipX", &SpriteRenderer::flipX);
    fields.Add("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::Awake() {
    // Materials that are already set are kept; only a renderer without any takes the shared one.
    if (!SharedMaterials().empty()) return;
    SetSharedMaterial(Use<AssetLibrary>().Remember<Material>("sprite material", [] {
        Ref<Material> material = CreateAsset<Material>("Transparent");
        material->SetName("Sprite");
        return material.As<Asset>();
    }));
}

void SpriteRenderer::SetFlip(bool x, bool y) {
    flipX = x;
    flipY = y;
}

Vec2 SpriteRenderer::Size() const {
    if (!sprite) return {};
    return sprite->Size() / std::max(sprite->pixelsPerUnit, tinyLength);
}

Bounds SpriteRenderer::LocalBounds() const {
    const Vec2 size = Size();
    // The pivot lands on the object's origin: a flat of 2 by 1 units with pivot (0.5, 0) spans x
    // from -1 to 1 and y from 0 to 1.
    const Vec2 low = -sprite->pivot * size;
    return {{low, 0}, {low + size, 0}};
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    return LocalBounds().Transformed(GetTransform().Matrix());
}

void SpriteRenderer::Collect(std::vector<DrawItem>& items) const {
    if (!sprite || !sprite->texture) return;
    const Bounds flat = LocalBounds();
    const Rect uv = sprite->UvRect();
    Vec2 low = uv.min, high = uv.Max();
    // Swapping texture coordinates mirrors the picture while the corners stay put, so the
    // triangles keep their winding.
    if (flipX) std::swap(low.x, high.x);
    if (flipY) std::swap(low.y, high.y);
    if (!mesh.IsSet()) mesh = CreateAsset<Mesh>();
    mesh->Clear();
    // Clockwise as seen from -z, where the sprite faces.
    mesh->SetVertices({{flat.min.x, flat.min.y, 0},
                       {flat.min.x, flat.max.y, 0},
                       {flat.max.x, flat.max.y, 0},
                       {flat.max.x, flat.min.y, 0}});
    mesh->SetNormals(std::vector<Vec3>(4, axis::back));
    mesh->SetUVs({{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}});
    mesh->SetColors(std::vector<Color>(4, color));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});

    block = PropertyBlock();
    block.SetTexture("_MainTex", sprite->texture);
    const std::size_t first = items.size();
    CollectMesh(*mesh, GetTransform().Matrix(), nullptr, items);
    // The items point at this renderer's own block, so they hold only while it lives and until the
    // next collection refills it.
    for (std::size_t i = first; i < items.size(); ++i) items[i].block = &block;
}

} // namespace topfloor
