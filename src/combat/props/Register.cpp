#include "combat/props/Register.h"

namespace topfloor {

void RegisterCombatProps(ClassRegistry& classes) {
    (void)classes;
}

} // namespace topfloor
