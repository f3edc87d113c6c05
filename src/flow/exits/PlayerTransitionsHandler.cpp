/*
 * Ties the agent to both ends of a level: at the start it is set in the start elevator and raised,
 * and at the exit's `eventEnter` it gives up its own running and registers as a unit to be walked
 * inside.
 */
#include "flow/exits/PlayerTransitionsHandler.h"

#include "combat/player/Character.h"
#include "flow/exits/ElevatorStart.h"
#include "flow/exits/HelicopterResque.h"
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
        // Only x and z come from the cabin; the agent keeps its own height, and is in place before
        // the elevator starts to raise it.
        body.SetPosition({cabin.x, body.Position().y, cabin.z});
        ElevatorStart::instance->RaiseTransform(body);
    }
    if (LevelEndNode::instance) LevelEndNode::instance->eventEnter += {this, &PlayerTransitionsHandler::OnExitEntered};
}

void PlayerTransitionsHandler::OnExitEntered() {
    character->SetAnimRun();
    SetEnabled(false);
    // A helicopter names its own place and facing for the agent.
    if (const auto* helicopter = dynamic_cast<const HelicopterResque*>(LevelEndNode::instance.Get())) {
        LevelEndNode::instance->TakeUnitInside(*this, helicopter->PlayerPos(), helicopter->PlayerAng(), false, 1, 0);
        return;
    }
    // The zero offset makes the node's own position the destination, reached without the second
    // waypoint, at normal speed and with no delay.
    LevelEndNode::instance->TakeUnitInside(*this, Vec3(0), cabinFacing, false, 1, 0);
}

} // namespace topfloor
