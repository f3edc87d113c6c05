#include "flow/Register.h"

namespace topfloor {

void RegisterFlow(ClassRegistry&) {}

} // namespace topfloor
