#pragma once

#include "engine/particles/ParticleQuads.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace topfloor {

class ParticleSystem;

/// Hands each system's particles to the frame's cameras as one mesh of squares that face the main camera.
class ParticleDrawing {
public:
    /// Queues the system for this frame's drawing; does nothing without a main camera.
    void Draw(ParticleSystem& system);

private:
    Ref<Material> DefaultMaterial();

    ParticleQuads quads;
    Ref<Material> fallback;
};

} // namespace topfloor
