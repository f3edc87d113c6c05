#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class ITargetable;

/// The level's noise bus: whatever makes a noise announces where, and who was hit by it if anyone; every listening
/// guard decides for itself whether it heard.
class NoiseTransmitter : public SingletonMono<NoiseTransmitter> {
public:
    using NoiseFunc = Callback<Vec3, Ref<ITargetable>>;

    static void Describe(Fields<NoiseTransmitter>&) {}

    /// Tells every listener of the scene's bus, in the order in which they came.
    static void RaiseNoise(Vec3 noisePos, const Ref<ITargetable>& source);
    /// Listens for the life of the bus; there is no leaving.
    static void AddListener(const NoiseFunc& onNoiseFunc);

    Event<Vec3, Ref<ITargetable>> eventNoise;
};

} // namespace topfloor
