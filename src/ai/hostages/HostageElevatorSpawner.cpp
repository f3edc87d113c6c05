/*
 * Fills the start cabin with hostages, one per standing place, and hands them back in queue order.
 * SpawnHostages clamps the count and calls SpawnHostage with 0, 1, 2 and so on, so a hostage's
 * slot in the returned vector equals its queue index. SpawnHostage copies the prefab, places the
 * copy and registers it as a unit.
 */
#include "ai/hostages/HostageElevatorSpawner.h"

#include <algorithm>
#include <string>

#include "ai/hostages/HostageAI.h"
#include "ai/hostages/HostagesElevatorPositions.h"
#include "engine/scene/Objects.h"
#include "flow/exits/ElevatorStart.h"

namespace topfloor {

void HostageElevatorSpawner::Describe(Fields<HostageElevatorSpawner>& fields) {
    fields.Require("elevatorPositions", &HostageElevatorSpawner::elevatorPositions);
    fields.Require("hostagePrefab", &HostageElevatorSpawner::hostagePrefab);
    fields.Add("elevatorStart", &HostageElevatorSpawner::elevatorStart);
}

std::vector<Ref<HostageAI>> HostageElevatorSpawner::SpawnHostages(int amount) {
    // The cabin holds no more than its places, whatever count was kept.
    const int count = std::clamp(amount, 0, elevatorPositions->PlacesCount());
    std::vector<Ref<HostageAI>> spawned;
    for (int i = 0; i < count; ++i) spawned.push_back(SpawnHostage(i));
    return spawned;
}

Ref<HostageAI> HostageElevatorSpawner::SpawnHostage(int index) {
    Vec3 position{0};
    float eulerY = 0;
    elevatorPositions->GetGlobalPlacement(index, position, eulerY);
    const std::string name = hostagePrefab->GetObject().Name() + " num " + std::to_string(index);
    const Ref<HostageAI> hostage = Instantiate(hostagePrefab, {}, [&](HostageAI& copy) {
        copy.GetObject().SetName(name);
        copy.SetIndex(index);
    });
    Transform& body = hostage->GetTransform();
    // The place supplies x, z and yaw but not height: a place at (2, 1.5, 3) puts the body at (2,
    // 0, 3) before the start elevator, when set, handles it.
    body.SetPosition({position.x, 0, position.z});
    body.SetEulerAngles({0, eulerY, 0});
    if (elevatorStart) elevatorStart->RaiseTransform(body);
    if (UnitsManager::instance) UnitsManager::instance->AddUnit(*hostage);
    return hostage;
}

} // namespace topfloor
