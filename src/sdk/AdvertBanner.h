#pragma once

#include "engine/core/Ref.h"

namespace topfloor {

class SceneObject;

/// The banner advert: a strip along the bottom of the screen, over the game, kept across scene loads. It takes the
/// touches that land on it, as a banner would.
struct AdvertBanner {
    static Ref<SceneObject> Create();
};

} // namespace topfloor
