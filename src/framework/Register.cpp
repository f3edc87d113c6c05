#include "framework/Register.h"

#include "framework/CacheMe.h"
#include "framework/InputHelper.h"
#include "framework/Lamp.h"
#include "framework/ShakeTransform.h"
#include "framework/SingletonPools.h"
#include "framework/SingletonTimer.h"
#include "framework/Trigger.h"

namespace topfloor {

void RegisterFramework(ClassRegistry& classes) {
    classes.Add<SingletonTimer, CacheMe, SingletonPools, ShakeTransform, ShakeTransformEventData, SingletonLampUpdater,
                SimpleTrigger, CollisionTrigger, Vector2Trigger, InputHelper>();
}

} // namespace topfloor
