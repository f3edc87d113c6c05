#include "flow/Register.h"

#include "flow/FloorPlan.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameplayFlow.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "flow/props/DoorScript.h"

namespace topfloor {

void RegisterFlow(ClassRegistry& classes) {
    classes.Add<FloorPlan>();
    classes.Add<CameraController2, LevelManager, LevelsFlow, LevelPack, GameplayFlow, LevelEndNode, DoorScript>();
}

} // namespace topfloor
