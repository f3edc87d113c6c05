/*
 * Finds and holds the unit that a guard sees in its vision cone. Setup fetches the record with
 * reach and width, and from then on Update either checks the target it holds or lets
 * TickTargetFind search for one. InShootRange is the shared visibility test: searching, keeping a
 * target and switching to another role all go through it, so a change there affects all three.
 */
#include "ai/senses/ConeTargetingFSM.h"

#include "engine/physics/Physics.h"
#include "framework/Helper.h"

namespace topfloor {

void ConeTargetingData::Describe(Fields<ConeTargetingData>& fields) {
    fields.Inherit<TargetingModData>();
    fields.Add("VisionDistance", &ConeTargetingData::VisionDistance);
    fields.Add("VisionAng", &ConeTargetingData::VisionAng);
}

void ConeTargetingData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData,
                                              int difficultyLevel) {
    DataProvider::InitFromGoogleDocData(googleDocData, difficultyLevel);
    TryGetValue(id, "VisionDistance", difficultyLevel, VisionDistance);
    TryGetValue(id, "VisionAng", difficultyLevel, VisionAng);
}

void ConeTargetingFSM::Describe(Fields<ConeTargetingFSM>& fields) {
    fields.Inherit<TargetingModFSM>();
}

void ConeTargetingFSM::Setup(const std::shared_ptr<IDataProvider>& record) {
    data = DataProvider::GetData<ConeTargetingData>(record, *this);
    // Set even when no record was found, which is why Update and the other methods test data as
    // well.
    initialized = true;
}

bool ConeTargetingFSM::HasTarget() {
    // Tests the target afresh, because currentTarget may hold a unit that has gone out of view
    // since the last Update.
    return currentTarget && Trackable(currentTarget);
}

bool ConeTargetingFSM::InShootRange(Vec3 position) const {
    if (!data) return false;
    const Transform& eye = GetTransform();
    const Vec3 d = position - eye.Position();
    if (!Helper::InConeXZ(data->VisionDistance, data->VisionAng, d, eye.Forward())) return false;
    // Straight above (or at) the eye counts as 90 degrees up, so the ray below never runs without a direction.
    const float length = Length(d);
    // Elevation is 0 for a point level with the eye and negative below it, so only height is
    // limited. A point 3 ahead and 2 up lies at about 34 degrees and passes, while 3 ahead and 3
    // up gives 45 and fails.
    const float elevation = length > 0 ? 90 - Angle(d, axis::up) : 90;
    if (elevation > maxUpShootAng) return false;
    const Vec3 flat = Normalized(Vec3(d.x, 0, d.z));
    return !Physics::Raycast(eye.Position() + axis::up * eyeRayHeight, flat, length, wallsMask);
}

bool ConeTargetingFSM::Trackable(const Ref<IUnit>& unit) const {
    // Membership is tested before the position is read, so a unit that has left the manager counts
    // as lost without being asked where it is.
    return unit && UnitsManager::instance && UnitsManager::instance->Contains(*unit) && InShootRange(unit->Position());
}

Ref<IUnit> ConeTargetingFSM::GetNewTarget() const {
    if (!data) return nullptr;
    Ref<IUnit> nearestVisible;
    Ref<IUnit> player;
    for (const Ref<IUnit>& candidate : DetectNearestTargets(GetTransform().Position(), data->VisionDistance)) {
        if (!InShootRange(candidate->Position())) continue;
        // The first visible candidate is kept as the nearest, which relies on the list coming in
        // order of distance.
        if (!nearestVisible) nearestVisible = candidate;
        if (candidate->Role() == UnitRole::Player) player = candidate;
    }
    return player ? player : nearestVisible;
}

void ConeTargetingFSM::SetHigherRolePriority(UnitRole role) {
    if (!data) return;
    for (const Ref<IUnit>& candidate : DetectNearestTargets(GetTransform().Position(), data->VisionDistance)) {
        if (candidate->Role() == role && InShootRange(candidate->Position())) {
            currentTarget = candidate;
            return;
        }
    }
}

void ConeTargetingFSM::TickTargetFind() {
    // The counter starts at its maximum, so the first frame searches at once. After that, two
    // frames count from 0 to 1 and from 1 to 2, and the third searches again. The same delay
    // follows the loss of a target, since the search that found it left the counter at 0.
    if (ticksSinceLastRecalculation < maxTicksForTargetSearch) {
        ++ticksSinceLastRecalculation;
        return;
    }
    ticksSinceLastRecalculation = 0;
    currentTarget = GetNewTarget();
}

void ConeTargetingFSM::Update() {
    // Without a record of its kind (already reported) the cone sees nothing.
    if (!initialized || !data) return;
    if (currentTarget) {
        if (!Trackable(currentTarget)) {
            currentTarget = nullptr;
        } else if (currentTarget->Role() != UnitRole::Player) {
            // Runs in each frame with a non-player target, outside the search counter. If no
            // player is in view, the current target stays.
            SetHigherRolePriority(UnitRole::Player);
        }
        return;
    }
    TickTargetFind();
}

} // namespace topfloor
