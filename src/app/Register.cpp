#include "app/Register.h"

#include "debugdraw/Register.h"
#include "framework/Register.h"

namespace topfloor {

void RegisterGame(ClassRegistry& classes) {
    RegisterFramework(classes);
    RegisterDebugDraw(classes);
}

} // namespace topfloor
