#include "combat/player/Register.h"

namespace topfloor {

void RegisterCombatPlayer(ClassRegistry& classes) {
    (void)classes;
}

} // namespace topfloor
