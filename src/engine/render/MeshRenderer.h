#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace topfloor {

/// Holds the mesh that the object's MeshRenderer draws.
class MeshFilter : public Component {
public:
    static void Describe(Fields<MeshFilter>& fields);

    /// The mesh as given, shared with whoever else has it.
    const Ref<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(Ref<Mesh> newMesh);
    /// This object's own copy of its mesh, made on first asking, or a new empty mesh when it had none. Changes to it
    /// show on this object alone.
    Ref<Mesh> GetMesh();

private:
    Ref<Mesh> mesh;
    bool own = false;
};

/// Draws the mesh of the object's MeshFilter with its materials.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Collect(std::vector<DrawItem>& items) const override;

private:
    friend class StaticBatching;

    /// Its mesh has gone into a static batch, which draws it.
    bool joined = false;
    /// It draws a static batch, which is never joined into another.
    bool merged = false;
};

} // namespace topfloor
