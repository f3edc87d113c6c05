#pragma once

#include "engine/core/Service.h"
#include "engine/math/RandomSource.h"

namespace topfloor {

/// The game's random numbers, all from the launch seed. See RandomSource for what each draw gives.
///
/// The order in which a call's arguments are evaluated is up to the compiler, so give each draw a statement of its
/// own, or put them in braces.
class Random : public Service {
public:
    explicit Random(std::uint64_t seed) : seeds(seed), global(seeds.NextBits()), picks(seeds.NextBits()) {}

    static float Value() { return Global().Value(); }
    static int Range(int min, int max) { return Global().Range(min, max); }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Global().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Global().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Global().OnUnitSphere(); }
    static Quat Rotation() { return Global().Rotation(); }

    /// The source behind the draws above.
    static RandomSource& Global() { return Use<Random>().global; }
    /// The source for weighted picks, kept apart so that offers do not depend on how a fight went.
    static RandomSource& Picks() { return Use<Random>().picks; }
    /// A source of its own for an effect, whose draws then leave the game's alone.
    static RandomSource NewSource() { return RandomSource(Use<Random>().seeds.NextBits()); }

private:
    RandomSource seeds;
    RandomSource global;
    RandomSource picks;
};

} // namespace topfloor
