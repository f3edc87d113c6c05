/*
 * Answers where a hostage stands in a cabin, in world space or relative to the elevator transform.
 * Both placement methods look their place up through Point, so a bad index throws before either
 * has written to its output arguments.
 */
#include "ai/hostages/HostagesElevatorPositions.h"

#include <stdexcept>

#include "flow/exits/LevelEndNode.h"

namespace topfloor {

void HostagesElevatorPositions::Describe(Fields<HostagesElevatorPositions>& fields) {
    fields.Require("elevator", &HostagesElevatorPositions::elevator);
    fields.Add("hostagesPoints", &HostagesElevatorPositions::hostagesPoints);
    fields.Add("additionalPoint", &HostagesElevatorPositions::additionalPoint);
}

// Compares the owning objects, because the two sides are different components; without a level end
// node the answer is false.
bool HostagesElevatorPositions::IsElevatorEnd() const {
    return LevelEndNode::instance && elevator && &elevator->GetObject() == &LevelEndNode::instance->GetObject();
}

// A negative index, one past the list and an unset entry all throw: with 4 places, 0 to 3 are
// valid.
const Transform& HostagesElevatorPositions::Point(int hostageIndex) const {
    if (hostageIndex < 0 || hostageIndex >= PlacesCount() || !hostagesPoints[static_cast<std::size_t>(hostageIndex)]) {
        throw std::out_of_range("no hostage place " + std::to_string(hostageIndex));
    }
    return *hostagesPoints[static_cast<std::size_t>(hostageIndex)];
}

void HostagesElevatorPositions::GetGlobalPlacement(int hostageIndex, Vec3& position, float& eulerY) const {
    const Transform& point = Point(hostageIndex);
    position = point.Position();
    eulerY = point.EulerAngles().y;
}

void HostagesElevatorPositions::GetDestinationPlacement(int hostageIndex, Vec3& relativePosition, float& eulerY) const {
    const Transform& point = Point(hostageIndex);
    relativePosition = elevator->InverseTransformPoint(point.Position());
    eulerY = point.EulerAngles().y;
}

} // namespace topfloor
