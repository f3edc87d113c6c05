/*
 * Runs the exit elevator as a chain of events on the units going in. SetupAfterEnterEvent opens
 * the doors, then hooks the camera change to the first unit, and the closing doors and the rise to
 * the last. When ManualRise is set, the last unit's hooks are left out and RiseManually closes the
 * doors and starts the cabin instead. Either way Rise starts the cabin's tween, whose start calls
 * LevelEnding. Start has to save the closed door positions before any of this.
 */
#include "flow/exits/ElevatorEnd.h"

#include <algorithm>

#include "economy/AudioManager.h"
#include "engine/render/MeshRenderer.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/LevelManager.h"

namespace topfloor {
namespace {

/// The display shows the floor above the level's index, counted from 0: the first level rides to floor 2.
constexpr int floorOffset = 2;

} // namespace

void ElevatorEnd::Describe(Fields<ElevatorEnd>& fields) {
    fields.Inherit<LevelEndNode>();
    fields.Add("doorsOpenTime", &ElevatorEnd::doorsOpenTime);
    fields.Add("doorsShiftRange", &ElevatorEnd::doorsShiftRange);
    fields.Add("doorsOpenDelay", &ElevatorEnd::doorsOpenDelay);
    fields.Add("elevatorStartDelay", &ElevatorEnd::elevatorStartDelay);
    fields.Add("elevatorMoveHeight", &ElevatorEnd::elevatorMoveHeight);
    fields.Add("elevatorMoveTime", &ElevatorEnd::elevatorMoveTime);
    fields.Require("doorL", &ElevatorEnd::doorL);
    fields.Require("doorR", &ElevatorEnd::doorR);
    fields.Require("cabine", &ElevatorEnd::cabine);
    fields.Add("oneDigitFilter", &ElevatorEnd::oneDigitFilter);
    fields.Add("twoDigitFilterA", &ElevatorEnd::twoDigitFilterA);
    fields.Add("twoDigitFilterB", &ElevatorEnd::twoDigitFilterB);
    fields.Add("numbers", &ElevatorEnd::numbers);
    fields.Add("arrows", &ElevatorEnd::arrows);
    fields.Add("arrowsNegativeMaterial", &ElevatorEnd::arrowsNegativeMaterial);
}

void ElevatorEnd::Start() {
    LevelEndNode::Start();
    // The first arrow's own material stands for the open state on all arrows, so only the negative
    // one is a field.
    if (!arrows.empty() && arrows.front()) arrowsPositiveMaterial = arrows.front()->SharedMaterial();
    doorLeftDefaultPos = doorL->GetTransform().Position();
    doorRightDefaultPos = doorR->GetTransform().Position();
    SetNumber();
}

void ElevatorEnd::SetNumber() {
    if (!LevelManager::instance || numbers.empty()) return;
    // Level index 7 gives 9 on the single holder; index 8 gives 10, shown as 1 and 0. The numbers
    // list is indexed by digit value, and at() throws if it is too short.
    const int n = LevelManager::instance->currentLevel + floorOffset;
    const auto digit = [this](int d) { return numbers.at(static_cast<std::size_t>(d)); };
    if (n > 9) {
        ShowDigit(twoDigitFilterA, digit(n / 10));
        ShowDigit(twoDigitFilterB, digit(n % 10));
    } else {
        ShowDigit(oneDigitFilter, digit(n));
    }
}

void ElevatorEnd::ShowDigit(const Ref<MeshFilter>& holder, const Ref<Mesh>& digit) {
    if (!holder) return;
    holder->GetObject().SetActive(true);
    holder->SetSharedMesh(digit);
}

void ElevatorEnd::UpdateActivity() {
    PointArrows(arrows, arrowsPositiveMaterial, arrowsNegativeMaterial);
}

// Keep::World leaves the unit standing where it is when the cabin becomes its parent.
void ElevatorEnd::TakeUnitInside(IEnterEndNode& unit, Vec3 destinationLocalPos, float destinationEulerY,
                                 bool additionalPoint, float speedUp, float delay) {
    // Whoever is inside rides up with the cabin.
    unit.transform().SetParent(&cabine->GetTransform(), Keep::World);
    LevelEndNode::TakeUnitInside(unit, destinationLocalPos, destinationEulerY, additionalPoint, speedUp, delay);
}

void ElevatorEnd::SetupAfterEnterEvent() {
    OpenDoors();
    const auto [first, last] = FirstAndLastInside();

    // A held exit moves the camera back only when it is told to rise.
    const bool held = ManualRise;
    // The flag is copied at this point, so a later change of ManualRise does not alter what the
    // handler does.
    first->eventRotatedOutside() += {this, [this, held] { OnFirstTurnedOutside(held); }};
    if (ManualRise) return;
    last->eventEntered() += {this, &ElevatorEnd::CloseDoorsWithSound};
    last->eventRotatedInside() += {this, &ElevatorEnd::Rise};
}

void ElevatorEnd::OnFirstTurnedOutside(bool held) {
    if (!CameraController2::instance) return;
    // Units ride as children of the cabin; keeping the follow point to x stops it from climbing
    // with them.
    CameraController2::instance->StrictToAxisX();
    if (!held) CameraController2::instance->ChangeCamDistance(riseCamDistance, riseCamSpeed);
}

void ElevatorEnd::RiseManually() {
    if (CameraController2::instance) CameraController2::instance->ChangeCamDistance(riseCamDistance, riseCamSpeed);
    CloseDoors();
    Rise();
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::Lift_Out, GetTransform().Position());
}

void ElevatorEnd::OpenDoors() {
    Transform& left = doorL->GetTransform();
    Transform& right = doorR->GetTransform();
    // The goal is counted from where the door stands: with a range of 0.6, a left door at 1 slides
    // to 1.6.
    left.TweenPosition(Axis::X, left.Position().x + doorsShiftRange, doorsOpenTime).SetDelay(doorsOpenDelay);
    right.TweenPosition(Axis::X, right.Position().x - doorsShiftRange, doorsOpenTime).SetDelay(doorsOpenDelay);
}

void ElevatorEnd::CloseDoors() {
    // Aims at the x saved in Start and does not subtract the shift, so the goal does not depend on
    // where the doors stand now.
    doorL->GetTransform().TweenPosition(Axis::X, doorLeftDefaultPos.x, doorsOpenTime).SetDelay(doorsOpenDelay);
    doorR->GetTransform().TweenPosition(Axis::X, doorRightDefaultPos.x, doorsOpenTime).SetDelay(doorsOpenDelay);
}

void ElevatorEnd::CloseDoorsWithSound() {
    CloseDoors();
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::Lift_Out, GetTransform().Position());
}

// The move height is a height to reach, not a distance to add: a cabin at 2 with a height of 6
// climbs 4.
void ElevatorEnd::Rise() {
    cabine->GetTransform()
        .TweenPosition(Axis::Y, elevatorMoveHeight, elevatorMoveTime)
        .SetEase(Ease::InQuad)
        .SetDelay(elevatorStartDelay)
        .OnStart({this, &ElevatorEnd::LevelEnding});
}

} // namespace topfloor
