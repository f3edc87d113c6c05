#pragma once

#include <vector>

#include "engine/particles/ParticleQuads.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace topfloor {

class ParticleSystem;

/// Hands the frame's particles to the cameras as squares that face the main camera. Systems that share a material and
/// a layer go together as one mesh, so a busy fight costs few draw calls.
class ParticleDrawing {
public:
    /// Queues the live particles of these systems for this frame's drawing; does nothing without a main camera.
    void Draw(const std::vector<ParticleSystem*>& systems);

private:
    struct Batch {
        Ref<Material> material;
        int layer = 0;
        ParticleQuads quads;
    };

    Ref<Material> MaterialOf(const ParticleSystem& system);

    /// Kept from frame to frame, so that their buffers are reused.
    std::vector<Batch> batches;
    std::vector<Ref<Mesh>> meshes;
    Ref<Material> fallback;
};

} // namespace topfloor
