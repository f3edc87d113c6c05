#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace topfloor {

/// The base of what draws a scene object: its materials, shadows, silhouette and property block.
///
/// Materials are shared with every renderer that names the same asset. Asking for GetMaterial or GetMaterials gives
/// this renderer copies of its own, which it keeps from then on; the Shared calls never copy. A renderer with more
/// materials than its mesh has submeshes draws the last submesh again with each extra material.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// The first material, shared; null without one.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> list);
    /// This renderer's own copy of its first material, made on first asking.
    Ref<Material> GetMaterial();
    /// Its own copies of all its materials.
    const std::vector<Ref<Material>>& GetMaterials();
    /// Puts a material in the first place, as this renderer's own.
    void SetMaterial(Ref<Material> material);
    void SetMaterials(std::vector<Ref<Material>> list);

    /// Values laid over every material of this renderer alone; an empty block takes them away.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return properties; }

    bool CastsShadows() const { return castShadows; }
    void SetShadowCasting(bool on) { castShadows = on; }
    /// Whether it shows as a flat silhouette where walls hide it.
    bool ShowsSilhouette() const { return silhouette; }
    void SetSilhouette(bool on) { silhouette = on; }
    Color SilhouetteColor() const { return silhouetteColor; }
    void SetSilhouetteColor(Color color) { silhouetteColor = color; }

    /// The box round what it draws, in world space; empty when it draws nothing.
    virtual Bounds WorldBounds() const = 0;
    /// What it draws this frame.
    virtual void Collect(std::vector<DrawItem>& items) const = 0;
    /// Moves its own state on, once a frame after the game's updates, drawn or not.
    virtual void Advance() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Adds a draw of `mesh` for each material, with this renderer's settings.
    void CollectMesh(const Mesh& mesh, const Mat4& world, const std::vector<Mat4>* bones,
                     std::vector<DrawItem>& items) const;

private:
    void MakeOwn(std::size_t index);

    std::vector<Ref<Material>> materials;
    /// Which of `materials` are this renderer's own copies.
    std::vector<bool> own;
    MaterialPropertyBlock properties;
    bool castShadows = true;
    bool silhouette = false;
    Color silhouetteColor{0.25f, 0.3f, 0.75f, 0.8f};
};

} // namespace topfloor
