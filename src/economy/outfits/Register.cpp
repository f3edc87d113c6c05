/*
 * Adds the outfit behaviours and the catalogue asset to the class registry in one call; a new
 * outfit class has to join this list to be registered with them.
 */
#include "economy/outfits/Register.h"

#include "economy/outfits/BodySkin.h"
#include "economy/outfits/CharacterCustomization.h"
#include "economy/outfits/OutfitsContainer.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "economy/outfits/SkinTransferer.h"

namespace topfloor {

void RegisterEconomyOutfits(ClassRegistry& classes) {
    classes.Add<BodySkin, PlayerSkin, OutfitsContainer, OutfitsManager, CharacterCustomization, SkinTransferer>();
}

} // namespace topfloor
