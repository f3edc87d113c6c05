#include "combat/weapons/Register.h"

namespace topfloor {

void RegisterCombatWeapons(ClassRegistry& classes) {
    (void)classes;
}

} // namespace topfloor
