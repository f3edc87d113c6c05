#include "economy/Register.h"

namespace topfloor {

void RegisterEconomy(ClassRegistry&) {}

} // namespace topfloor
