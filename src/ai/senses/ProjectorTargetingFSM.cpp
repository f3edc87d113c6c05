/*
 * Picks a unit inside a circle on the floor and holds it while it stays there. Each frame Update
 * does one of two things: with a target it only checks WithinProjector, without one it asks
 * DetectTarget.
 */
#include "ai/senses/ProjectorTargetingFSM.h"

#include "engine/core/Random.h"

namespace topfloor {

void ProjectorTargetingData::Describe(Fields<ProjectorTargetingData>& fields) {
    fields.Inherit<TargetingModData>();
    fields.Add("CircleRadius", &ProjectorTargetingData::CircleRadius);
}

void ProjectorTargetingData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData,
                                                   int difficultyLevel) {
    DataProvider::InitFromGoogleDocData(googleDocData, difficultyLevel);
    TryGetValue(id, "CircleRadius", difficultyLevel, CircleRadius);
}

void ProjectorTargetingFSM::Describe(Fields<ProjectorTargetingFSM>& fields) {
    fields.Inherit<TargetingModFSM>();
    fields.Add("circleTransform", &ProjectorTargetingFSM::circleTransform);
}

void ProjectorTargetingFSM::Setup(const std::shared_ptr<IDataProvider>& record) {
    data = DataProvider::GetData<ProjectorTargetingData>(record, *this);
}

Ref<IUnit> ProjectorTargetingFSM::DetectTarget() const {
    if (!data) return nullptr;
    const std::vector<Ref<IUnit>> candidates = DetectNearestTargets(circleTransform->Position(), data->CircleRadius);
    if (candidates.empty()) return nullptr;
    // Candidates come nearest first, so the nearest player wins; the random draw is reached only
    // when no player is among them.
    for (const Ref<IUnit>& candidate : candidates) {
        if (candidate->Role() == UnitRole::Player) return candidate;
    }
    return candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

bool ProjectorTargetingFSM::WithinProjector(const Ref<IUnit>& unit) const {
    if (!data || !unit || !UnitsManager::instance || !UnitsManager::instance->Contains(*unit)) return false;
    const Vec3 offset = unit->Position() - circleTransform->Position();
    // Height is left out and the edge counts as outside: at radius 3, an offset of (2, 5, 2) gives
    // 8 < 9 and is inside, while (3, 0, 0) gives 9 and is not.
    return offset.x * offset.x + offset.z * offset.z < data->CircleRadius * data->CircleRadius;
}

void ProjectorTargetingFSM::Update() {
    if (!data) return;
    if (HasTarget()) {
        // A held target is not swapped for a player who steps in later. Losing it leaves this
        // frame without a target; detection resumes on the next.
        if (!WithinProjector(currentTarget)) currentTarget = nullptr;
        return;
    }
    currentTarget = DetectTarget();
}

} // namespace topfloor
