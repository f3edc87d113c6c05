#include "app/Register.h"

namespace topfloor {

void RegisterGame(ClassRegistry&) {}

} // namespace topfloor
