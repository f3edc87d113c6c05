#include "ai/Register.h"

namespace topfloor {

void RegisterAi(ClassRegistry&) {}

} // namespace topfloor
