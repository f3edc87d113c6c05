#pragma once

#include <memory>

#include "ai/senses/TargetingModFSM.h"

namespace topfloor {

/// The radius of a projector's circle, by difficulty.
class ProjectorTargetingData : public TargetingModData {
public:
    static void Describe(Fields<ProjectorTargetingData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    float CircleRadius = 0;
};

/// Targets whoever stands strictly inside a circle on the floor around a placed point, tested every frame: the agent
/// first, otherwise any one of them at random.
class ProjectorTargetingFSM : public TargetingModFSM {
public:
    static void Describe(Fields<ProjectorTargetingFSM>& fields);

    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    /// The circle's radius, which is as far as a projector sees.
    float GetDistance() override { return data ? data->CircleRadius : 0; }

    Ref<IUnit> DetectTarget() const;
    bool WithinProjector(const Ref<IUnit>& unit) const;

protected:
    void Update() override;

private:
    Ref<Transform> circleTransform;
    std::shared_ptr<ProjectorTargetingData> data;
};

} // namespace topfloor
