#include "economy/outfits/Register.h"

namespace topfloor {

void RegisterEconomyOutfits(ClassRegistry& classes) {
    (void)classes;
}

} // namespace topfloor
