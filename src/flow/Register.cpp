/*
 * Enters the game flow's classes in the registry it is given, in one pass and without keeping
 * state of its own. Classes for modes, locations and bosses are entered by functions of their own,
 * which receive the same registry.
 */
#include "flow/Register.h"

#include "flow/FloorPlan.h"
#include "flow/bosses/Register.h"
#include "flow/camera/AlwaysPerpendicular.h"
#include "flow/camera/CameraController2.h"
#include "flow/camera/CanvasCamera.h"
#include "flow/exits/ElevatorEnd.h"
#include "flow/exits/ElevatorStart.h"
#include "flow/exits/HelicopterAnim.h"
#include "flow/exits/HelicopterResque.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/exits/PlayerTransitionsHandler.h"
#include "flow/levels/AdaptiveDifficultyCalculator.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/GameplayFlow.h"
#include "flow/levels/KillCounter.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelProgressNodeHandler.h"
#include "flow/levels/LevelStart.h"
#include "flow/levels/LevelsFlow.h"
#include "flow/locations/Register.h"
#include "flow/modes/Register.h"
#include "flow/props/CageBreaker.h"
#include "flow/props/ChunksManager.h"
#include "flow/props/DeviceDisabler.h"
#include "flow/props/DoorScript.h"
#include "flow/props/EnableScaler.h"
#include "flow/props/KeyPickup.h"
#include "flow/props/LasersTrap.h"
#include "flow/props/PatrolLogic.h"
#include "flow/props/RoomScript.h"
#include "flow/props/TriggerAction.h"
#include "flow/startup/BenchmarkScene.h"
#include "flow/startup/GameStart.h"
#include "flow/startup/GameStartCustom.h"

namespace topfloor {

// A new behaviour needs its type in one of these lists and its header included above. Some types,
// such as LevelPack, BalanceIDHandler and LaserElement, have no header of their own name here and
// come in with the others. Of the floor plan's types only FloorPlan is listed; its cells, patterns
// and dress are values read as part of it.
void RegisterFlow(ClassRegistry& classes) {
    classes.Add<FloorPlan>();
    classes.Add<GameConnector, LevelManager, LevelsFlow, LevelPack, LevelStart, LevelEndFunctions, GameplayFlow>();
    classes.Add<LevelProgressNodeHandler>();
    classes.Add<KillCounter>();
    classes.Add<AdaptiveDifficultyCalculator, BalanceIDHandler>();
    RegisterModes(classes);
    classes.Add<CameraController2, AlwaysPerpendicular, CanvasCamera>();
    classes.Add<LevelEndNode, ElevatorEnd, ElevatorStart, PlayerTransitionsHandler>();
    classes.Add<HelicopterResque, HelicopterAnim>();
    classes.Add<DoorScript, KeyPickup, CageBreaker, EnableScaler, RoomScript, TriggerAction>();
    classes.Add<LasersTrap, LaserElement, DeviceDisabler, PatrolLogic, ChunksManager>();
    classes.Add<GameStart, GameStartCustom, BenchmarkScene>();
    RegisterLocations(classes);
    RegisterBosses(classes);
}

} // namespace topfloor
