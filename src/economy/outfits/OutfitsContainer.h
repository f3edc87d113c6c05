#pragma once

#include <vector>

#include "engine/scene/Asset.h"

namespace topfloor {

class PlayerSkin;

/// The outfit catalogue, in order; the first outfit is the default one.
class OutfitsContainer : public Asset {
public:
    static void Describe(Fields<OutfitsContainer>& fields);

    std::vector<Ref<PlayerSkin>> skins;
    /// The outfits that the developer panel cycles through.
    std::vector<Ref<PlayerSkin>> skinsForMarketing;
};

} // namespace topfloor
