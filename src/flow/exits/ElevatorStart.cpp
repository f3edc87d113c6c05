/*
 * Plays the arrival as delays that run side by side from Start, not as a chain, so changing one
 * time does not shift the others. With the defaults, the cabin travels from 0 to 1.5 seconds, the
 * sound plays at 0.8 and the doors slide from 1.2 to 1.7. The hold on the controls is counted from
 * the first Update instead.
 */
#include "flow/exits/ElevatorStart.h"

#include "economy/AudioManager.h"
#include "flow/levels/LevelStart.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

void ElevatorStart::Describe(Fields<ElevatorStart>& fields) {
    fields.Add("startDepth", &ElevatorStart::startDepth);
    fields.Add("arrivalTime", &ElevatorStart::arrivalTime);
    fields.Add("doorsOpenDelay", &ElevatorStart::doorsOpenDelay);
    fields.Add("doorsOpenTime", &ElevatorStart::doorsOpenTime);
    fields.Add("controlsAllowedDelay", &ElevatorStart::controlsAllowedDelay);
    fields.Add("doorsShiftRange", &ElevatorStart::doorsShiftRange);
    fields.Require("cabine", &ElevatorStart::cabine);
    fields.Add("doorL", &ElevatorStart::doorL);
    fields.Add("doorR", &ElevatorStart::doorR);
}

// The drop is relative but the return is to 0: with a depth of 3, something at 1 goes to -2 and
// still ends at 0.
void ElevatorStart::RaiseTransform(Transform& trans) const {
    trans.Move({0, -startDepth, 0});
    // Levels lay the elevator's floor at height 0.
    trans.TweenPosition(Axis::Y, 0, arrivalTime);
}

void ElevatorStart::Start() {
    RaiseTransform(cabine->GetTransform());
    // Sliding apart, the left door to -x; the exit's doors slide the other way.
    if (doorL) {
        Transform& door = doorL->GetTransform();
        door.TweenPosition(Axis::X, door.Position().x - doorsShiftRange, doorsOpenTime).SetDelay(doorsOpenDelay);
    }
    if (doorR) {
        Transform& door = doorR->GetTransform();
        door.TweenPosition(Axis::X, door.Position().x + doorsShiftRange, doorsOpenTime).SetDelay(doorsOpenDelay);
    }
    SingletonTimer::AddTimer(soundStartDelay, {this, &ElevatorStart::PlayArrival});
}

void ElevatorStart::PlayArrival() {
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::Lift_In, Vec3(0));
}

void ElevatorStart::Update() {
    if (init) return;
    // Set before the LevelStart check, so the hold is tried once and not retried if there is no
    // LevelStart.
    init = true;
    if (!LevelStart::instance) return;
    LevelStart::instance->StopPlayerControls();
    // The instance is looked up again when the timer fires, as it may be gone by then.
    SingletonTimer::AddTimer(controlsAllowedDelay, {this, [] {
                                                        if (LevelStart::instance)
                                                            LevelStart::instance->StartPlayerControls();
                                                    }});
}

} // namespace topfloor
