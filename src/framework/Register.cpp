#include "framework/Register.h"

#include "framework/SingletonTimer.h"

namespace topfloor {

void RegisterFramework(ClassRegistry& classes) {
    classes.Add<SingletonTimer>();
}

} // namespace topfloor
