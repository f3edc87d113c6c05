/*
 * Forwards noises and subscriptions to the scene's instance, and drops either silently when no
 * instance exists.
 */
#include "ai/NoiseTransmitter.h"

namespace topfloor {

void NoiseTransmitter::RaiseNoise(Vec3 noisePos, const Ref<ITargetable>& source) {
    if (instance) instance->eventNoise(noisePos, source);
}

void NoiseTransmitter::AddListener(const NoiseFunc& onNoiseFunc) {
    if (instance) instance->eventNoise += onNoiseFunc;
}

} // namespace topfloor
