#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class AudioSource;
class ParticleSystem;
class Patrol;

/// The room that the game opens with, to show the engine at work. It sets the room's ambient light and fog, bakes the
/// walkable mesh from the furniture that content has marked static, and knocks its walker over when asked. Its walls,
/// desks and floor are solid, so the fallen body lies on them.
class SampleRoom : public Behaviour {
public:
    static void Describe(Fields<SampleRoom>& fields);

    /// Knocks the walker over, with a burst of sparks on its body and a thud. Only the first call does anything.
    void KnockOver();

private:
    void Awake() override;

    Ref<Patrol> walker;
    /// Where on the walker the burst plays.
    Ref<Transform> burstAt;
    Ref<ParticleSystem> burst;
    Ref<AudioSource> thud;

    Color skyColor{0.8f, 0.85f, 0.95f};
    Color equatorColor{0.72f, 0.72f, 0.78f};
    Color groundColor{0.55f, 0.5f, 0.5f};
    Color fogColor{0.78f, 0.86f, 0.94f};
    float fogStart = 14;
    float fogEnd = 40;
};

} // namespace topfloor
