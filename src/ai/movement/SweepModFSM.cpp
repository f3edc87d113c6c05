/*
 * Swings a guard's yaw along a sine and rests between swings, using the values of a difficulty
 * record. Setup must supply that record before the first Act, and Start fixes the yaw about which
 * the sine swings, also after an interruption. Act runs one timer through both phases and zeroes
 * it at each change between sweep and pause, while Interrupt only raises a flag that the next Act
 * handles.
 */
#include "ai/movement/SweepModFSM.h"

#include <numbers>
#include <stdexcept>

#include "engine/animation/Animator.h"

namespace topfloor {

void SweepModData::Describe(Fields<SweepModData>& fields) {
    fields.Inherit<MovementModData>();
    fields.Add("rotationTime", &SweepModData::rotationTime);
    fields.Add("rotationSpan", &SweepModData::rotationSpan);
    fields.Add("waitTime", &SweepModData::waitTime);
    fields.Add("timeOffset", &SweepModData::timeOffset);
}

void SweepModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) {
    DataProvider::InitFromGoogleDocData(googleDocData, difficultyLevel);
    TryGetValue(id, "SweepRotationTime", difficultyLevel, rotationTime);
    TryGetValue(id, "SweepRotationSpan", difficultyLevel, rotationSpan);
    TryGetValue(id, "SweepWaitTime", difficultyLevel, waitTime);
    TryGetValue(id, "SweepTimeOffset", difficultyLevel, timeOffset);
}

void SweepModFSM::Setup(const std::shared_ptr<IDataProvider>& record) {
    data = DataProvider::GetData<SweepModData>(record, *this);
    // A negative start lengthens the first sweep: with rotationTime 4 and timeOffset 1 the timer
    // runs from -1 to 4.
    if (data) rotationTimer = -data->timeOffset;
}

void SweepModFSM::Start() {
    ang0 = GetTransform().EulerAngles().y;
    animator = GetComponent<Animator>();
}

void SweepModFSM::SetYaw(float yaw) {
    Vec3 angles = GetTransform().EulerAngles();
    angles.y = yaw;
    GetTransform().SetEulerAngles(angles);
}

void SweepModFSM::Act(float delta) {
    if (!data) throw std::logic_error("The sweep has no record of its kind to sweep by");
    const float rotationTime = data->rotationTime;
    if (interrupted) {
        if (animator) animator->SetApplyRootMotion(true);
        interrupted = false;
        // Near the middle of a sweep, where the sine passes the start yaw.
        rotationTimer = rotationTime * 0.49f;
        // A tween still running on this transform would keep turning it against SetYaw.
        KillTweens(GetTransform());
        waiting = false;
    }
    rotationTimer += delta;
    if (!waiting) {
        // With rotationTime 4 and rotationSpan 60, second 1 lies about 60 degrees to one side,
        // second 2 close to the start yaw and second 3 about 60 degrees to the other side. The
        // factor 2.01 ends the sine about 2 degrees past the start yaw, which the reset to ang0
        // removes.
        SetYaw(ang0 + std::sin(rotationTimer / rotationTime * std::numbers::pi_v<float> * 2.01f) * data->rotationSpan);
        if (rotationTimer > rotationTime) {
            SetYaw(ang0);
            rotationTimer = 0;
            waiting = true;
        }
    }
    if (waiting && rotationTimer > data->waitTime) {
        rotationTimer = 0;
        waiting = false;
    }
}

} // namespace topfloor
