#include "ui/hud/Register.h"

namespace topfloor {

void RegisterHud(ClassRegistry& classes) {
    (void)classes;
}

} // namespace topfloor
