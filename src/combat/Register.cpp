#include "combat/Register.h"

namespace topfloor {

void RegisterCombat(ClassRegistry&) {}

} // namespace topfloor
