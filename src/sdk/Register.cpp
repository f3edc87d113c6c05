/*
 * Adds AdvertCard to the registry that the caller passes in.
 */
#include "sdk/Register.h"

#include "sdk/AdvertCard.h"

namespace topfloor {

void RegisterSdk(ClassRegistry& classes) {
    classes.Add<AdvertCard>();
}

} // namespace topfloor
