#include "app/Register.h"

#include "sdk/Register.h"

namespace topfloor {

void RegisterGame(ClassRegistry& classes) {
    RegisterSdk(classes);
}

} // namespace topfloor
