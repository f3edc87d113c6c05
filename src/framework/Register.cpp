/*
 * Enters the framework's components and assets in the ClassRegistry that the caller passes in,
 * with one Add call for each group of classes. The classes are template arguments, so the header
 * that defines each of them has to be included above. A new class that content should be able to
 * name needs both its include and a place in one of the lists.
 */
#include "framework/Register.h"

#include "framework/Approximators.h"
#include "framework/CacheMe.h"
#include "framework/ColorScheme.h"
#include "framework/ColorSchemeSO.h"
#include "framework/GenerateMe.h"
#include "framework/GeometryGenerator.h"
#include "framework/GlowScr.h"
#include "framework/InputHelper.h"
#include "framework/Lamp.h"
#include "framework/NoGraphic.h"
#include "framework/PhotoCamera.h"
#include "framework/ProjectionClicker.h"
#include "framework/RefConnector.h"
#include "framework/SchemeSwapper.h"
#include "framework/SetBorders.h"
#include "framework/ShakeTransform.h"
#include "framework/SingletonPools.h"
#include "framework/SingletonTimer.h"
#include "framework/TemplateConnectionRecovery.h"
#include "framework/TransformExtended.h"
#include "framework/Trigger.h"
#include "framework/TriggerActors.h"
#include "framework/TriggerOnTimer.h"
#include "framework/TriggerReporters.h"
#include "framework/TriggerToDestroy.h"
#include "framework/UIDynamicLabel.h"
#include "framework/UIProgressBar.h"

namespace topfloor {

void RegisterFramework(ClassRegistry& classes) {
    // Components and assets go through the same call: ShakeTransformEventData is an Asset, while
    // ShakeTransform beside it is a scene component. PoolWatcher is absent because content does
    // not name it; SingletonPools::AddPool attaches it in code and fills in its fields there.
    classes.Add<SingletonTimer, CacheMe, SingletonPools, ShakeTransform, ShakeTransformEventData, SingletonLampUpdater,
                SimpleTrigger, CollisionTrigger, Vector2Trigger, InputHelper, SetBorders>();
    // Components that wire trigger assets to what happens in a scene.
    classes.Add<TriggerOnCollision, TriggerOnButton, TriggerOnAnimationEvent, TriggerToPause, TriggerToPushRigidbody,
                TriggerToRestartScene, TriggerToShoot, TriggerToTriggers, TriggersToTrigger, TriggerOnTimer,
                TriggerToDestroy, ProjectionClicker>();
    // Colour schemes and small visual components.
    classes.Add<ColorSchemePattern, ColorSchemeSO, RefConnector, ColorScheme, PatternSO>();
    classes.Add<SchemeSwapper, GlowScr, NoGraphic, PhotoCamera, TemplateConnectionRecovery>();
    classes.Add<BooleanVariable, IntegerVariable, FloatVariable, StringVariable, ColorVariable, Vector2Variable,
                Vector3Variable, QuaternionVariable, ApproximatorFloat, ApproximatorColor, ApproximatorVector3,
                GenerateMe, UIDynamicLabel, UIProgressBar, TransformExtended, ProgressBarMesh>();
}

} // namespace topfloor
