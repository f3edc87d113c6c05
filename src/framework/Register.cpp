#include "framework/Register.h"

#include "framework/CacheMe.h"
#include "framework/SingletonPools.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

void RegisterFramework(ClassRegistry& classes) {
    classes.Add<SingletonTimer, CacheMe, SingletonPools>();
}

} // namespace topfloor
