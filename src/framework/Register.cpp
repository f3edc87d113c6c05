#include "framework/Register.h"

namespace topfloor {

void RegisterFramework(ClassRegistry&) {}

} // namespace topfloor
