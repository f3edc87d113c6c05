#include "framework/Register.h"

#include "framework/CacheMe.h"
#include "framework/ColorScheme.h"
#include "framework/ColorSchemeSO.h"
#include "framework/GlowScr.h"
#include "framework/Lamp.h"
#include "framework/NoGraphic.h"
#include "framework/PhotoCamera.h"
#include "framework/RefConnector.h"
#include "framework/ShakeTransform.h"
#include "framework/SingletonPools.h"
#include "framework/SingletonTimer.h"
#include "framework/TemplateConnectionRecovery.h"
#include "framework/Trigger.h"

namespace topfloor {

void RegisterFramework(ClassRegistry& classes) {
    classes.Add<SingletonTimer, CacheMe, SingletonPools, ShakeTransform, ShakeTransformEventData, SingletonLampUpdater,
                SimpleTrigger, CollisionTrigger, Vector2Trigger>();
    // Colour schemes and small visual components.
    classes.Add<ColorSchemePattern, ColorSchemeSO, RefConnector, ColorScheme, PatternSO>();
    classes.Add<GlowScr, NoGraphic, PhotoCamera, TemplateConnectionRecovery>();
}

} // namespace topfloor
