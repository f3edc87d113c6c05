#pragma once

#include <vector>

#include "framework/SingletonMono.h"

namespace topfloor {

class ElevatorStart;
class HostageAI;
class HostagesElevatorPositions;

/// Brings the hostages carried from the last level in with the start cabin: each stands at its place and waits there
/// until the queue has room for it.
class HostageElevatorSpawner : public SingletonMono<HostageElevatorSpawner> {
public:
    static void Describe(Fields<HostageElevatorSpawner>& fields);

    /// Spawns hostages 0 to `amount` - 1, as many as the cabin has places for.
    std::vector<Ref<HostageAI>> SpawnHostages(int amount);
    /// Spawns the hostage of queue place `index`, rising with the cabin.
    Ref<HostageAI> SpawnHostage(int index);

    Ref<HostagesElevatorPositions> elevatorPositions;
    Ref<HostageAI> hostagePrefab;
    Ref<ElevatorStart> elevatorStart;
};

} // namespace topfloor
