#pragma once

#include "economy/AudioPack.h"
#include "engine/tween/Tween.h"

namespace topfloor {

class Component;

/// Plays an interface sound where the agent stands, or at the origin when there is no agent.
void PlayUiSound(AudioPack::AudioPlace place);

/// The reveal's pop: shows the part, and springs its scale from `from` to 1.
Tween Pop(Component& part, float from = 0.6f, float duration = 0.3f);

/// The springy ease of the reveals.
Tween Springy(const Tween& tween);

} // namespace topfloor
