#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class ParticleSystem;

/// A flash on a silhouette material: the main colour jumps to `tarColor`, holds a moment and settles to `endColor`,
/// while `effect` plays. Content binds Activate to whatever should set it off.
class GlowScr : public Behaviour {
public:
    static void Describe(Fields<GlowScr>& fields);

    /// Starts the flash over, from the colour the material has now.
    void Activate();

    Ref<Material> suluet;
    Color tarColor = colors::white;
    Color endColor = colors::white;
    Ref<ParticleSystem> effect;

private:
    Routine Glow();
};

} // namespace topfloor
