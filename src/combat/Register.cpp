#include "combat/Register.h"

#include "combat/Damageable.h"
#include "combat/Units.h"

namespace topfloor {

void RegisterCombat(ClassRegistry& classes) {
    classes.Add<UnitsManager, Damageable>();
}

} // namespace topfloor
