#pragma once

#include "economy/AudioPack.h"
#include "engine/tween/Tween.h"

namespace topfloor {

class Component;
class RectTransform;

/// Plays an interface sound where the agent stands, or at the origin when there is no agent.
void PlayUiSound(AudioPack::AudioPlace place);

/// The reveal's pop: shows the part, and springs its scale from `from` to 1.
Tween Pop(Component& part, float from = 0.6f, float duration = 0.3f);

/// Puts an element's pivot at a point of the world. It goes through the anchored position, which is what the canvas
/// places by, so that it holds also for an element that the canvas has not placed yet.
void PlaceAt(RectTransform& element, Vec3 world);

/// The springy ease of the reveals.
Tween Springy(const Tween& tween);

} // namespace topfloor
