#pragma once

#include <memory>

#include "ai/senses/TargetingModFSM.h"

namespace topfloor {

/// How far and how wide a vision cone sees, by difficulty.
class ConeTargetingData : public TargetingModData {
public:
    static void Describe(Fields<ConeTargetingData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    float VisionDistance = 8;
    /// The full width of the cone, in degrees.
    float VisionAng = 45;
};

/// A vision cone on the ground plane. It sees a unit that lies within the cone's reach and width, no more than 40
/// degrees above the eye, with no wall across the ray that runs low along the floor towards it. Without a target it
/// searches every third frame; it prefers the agent to anyone else, and swaps a hostage for the agent the moment the
/// agent comes into view.
class ConeTargetingFSM : public TargetingModFSM {
public:
    static void Describe(Fields<ConeTargetingFSM>& fields);

    static constexpr int maxTicksForTargetSearch = 2;
    static constexpr float maxUpShootAng = 40.0f;
    /// Sight runs this high above the feet, under the tops of walls and over low furniture.
    static constexpr float eyeRayHeight = 0.25f;

    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    bool HasTarget() override;
    float GetDistance() override { return data ? data->VisionDistance : 0; }
    float VisionAngle() const { return data ? data->VisionAng : 0; }

    bool Initialized() const { return initialized; }
    void SetInitialized(bool value) { initialized = value; }

    /// Whether a point lies in the cone, low enough and in clear view.
    bool InShootRange(Vec3 position) const;
    /// Whether the unit is still about and in range.
    bool Trackable(const Ref<IUnit>& unit) const;
    /// The visible candidate to take: the agent if it is in view, else the nearest.
    Ref<IUnit> GetNewTarget() const;
    /// Takes the nearest visible unit of that role instead of the current target, if there is one.
    void SetHigherRolePriority(UnitRole role);
    /// The counting half of a frame without a target: count up, or start over and search.
    void TickTargetFind();

protected:
    void Update() override;

private:
    std::shared_ptr<ConeTargetingData> data;
    int ticksSinceLastRecalculation = maxTicksForTargetSearch;
    bool initialized = false;
};

} // namespace topfloor
