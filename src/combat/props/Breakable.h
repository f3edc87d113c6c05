#pragma once

#include "economy/AudioPack.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Why something is asked to break. Each kind of prop accepts its own reasons.
enum class BreakSource {
    FromShooting = 0,
    FromExplosion = 1,
    FromCorpseFalling = 2,
    FromCharacterCollision = 3,
    FromEnemyCollision = 4,
    FromSpeedyObjects = 5,
};

/// A prop that breaks once: glass, a wall, furniture, a balloon, a barrel.
///
/// `Break` does not ask `ShouldBreak`: whoever breaks by shooting or by a blast asks first, and the collision handlers
/// of each kind filter their contacts themselves.
class Breakable : public Behaviour {
public:
    using AudioPlace = AudioPack::AudioPlace;

    static void Describe(Fields<Breakable>& fields);

    /// Breaks at the point of impact, pushing the pieces by `impulse`. A broken prop ignores it.
    void Break(Vec3 pos, Vec3 impulse);
    /// Whether this prop gives way for that reason. Throws std::out_of_range naming "source" for a value outside the
    /// enumeration.
    virtual bool ShouldBreak(BreakSource source) = 0;

    bool Broken() const { return broken; }

protected:
    /// The kind's own breaking, once.
    virtual void BreakVirtual(Vec3 pos, Vec3 impulse) = 0;
    /// Throws for a value outside the enumeration.
    static void CheckSource(BreakSource source);

    AudioPlace audioPlace = AudioPlace::None;
    bool broken = false;
};

} // namespace topfloor
