#include "flow/exits/PlayerTransitionsHandler.h"

#include "combat/player/Character.h"
#include "flow/exits/ElevatorStart.h"
#include "flow/exits/LevelEndNode.h"

namespace topfloor {
namespace {

/// The agent stands in the cabin facing back out of it.
constexpr float cabinFacing = 180;

} // namespace

void PlayerTransitionsHandler::Describe(Fields<PlayerTransitionsHandler>& fields) {
    fields.Require("character", &PlayerTransitionsHandler::character);
}

void PlayerTransitionsHandler::SetAnimationRunSpeed(float speed) {
    character->SetAnimationRunSpeed(speed);
}

void PlayerTransitionsHandler::Start() {
    if (ElevatorStart::instance) {
        Transform& body = GetTransform();
        const Vec3 cabin = ElevatorStart::instance->GetTransform().Position();
        body.SetPosition({cabin.x, body.Position().y, cabin.z});
        ElevatorStart::instance->RaiseTransform(body);
    }
    if (LevelEndNode::instance) LevelEndNode::instance->eventEnter += {this, &PlayerTransitionsHandler::OnExitEntered};
}

void PlayerTransitionsHandler::OnExitEntered() {
    character->SetAnimRun();
    SetEnabled(false);
    // A helicopter names its own place and facing for the agent; it is not part of this game yet.
    LevelEndNode::instance->TakeUnitInside(*this, Vec3(0), cabinFacing, false, 1, 0);
}

} // namespace topfloor
