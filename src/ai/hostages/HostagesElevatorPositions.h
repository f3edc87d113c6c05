#pragma once

#include <vector>

#include "framework/SingletonMono.h"

namespace topfloor {

/// The places where hostages stand in a cabin, one per queue index: in the start cabin they arrive there, in the exit
/// cabin they walk to them.
class HostagesElevatorPositions : public SingletonMono<HostagesElevatorPositions> {
public:
    static void Describe(Fields<HostagesElevatorPositions>& fields);

    /// Whether these are the places of the level's exit.
    bool IsElevatorEnd() const;
    /// The world position and yaw of place `hostageIndex`.
    void GetGlobalPlacement(int hostageIndex, Vec3& position, float& eulerY) const;
    /// Place `hostageIndex` in the cabin's own space, and its world yaw.
    void GetDestinationPlacement(int hostageIndex, Vec3& relativePosition, float& eulerY) const;
    int PlacesCount() const { return static_cast<int>(hostagesPoints.size()); }
    bool AdditionalPoint() const { return additionalPoint; }

    Ref<Transform> elevator;
    std::vector<Ref<Transform>> hostagesPoints;
    bool additionalPoint = false;

private:
    const Transform& Point(int hostageIndex) const;
};

} // namespace topfloor
