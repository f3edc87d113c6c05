#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

class IUnit;

/// Leaves a mark on the ground every few metres while its unit walks and the unit says so.
class UnitTrail : public Behaviour {
public:
    static void Describe(Fields<UnitTrail>& fields);

    /// Switched on and off by the unit that owns the trail.
    bool isSpawning = false;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    /// Leaves one mark where the trail is, along the way it moves.
    virtual void Spawn(Vec3 position, Vec3 direction) = 0;

    float spawnStep = 1;
    Vec3 lastSpawnPoint{0};
    Vec3 direction{0, 0, 1};
    Vec3 lastPosition{0};
};

/// Footprints, left and right in turn, that shrink away newest first when their unit dies.
class StepsTrail : public UnitTrail {
public:
    static void Describe(Fields<StepsTrail>& fields);

    /// A steeper way up or down leaves no print.
    static constexpr float maxSlope = 0.1f;
    static constexpr float shrinkTime = 0.5f;
    static constexpr float shrinkSpread = 0.6f;

    const Ref<IUnit>& Unit() const { return unit; }
    void SetUnit(const Ref<IUnit>& owner) { unit = owner; }
    void DeleteAllSteps(IUnit& dead);
    const std::vector<Ref<SceneObject>>& Steps() const { return steps; }

protected:
    void Start() override;
    void Spawn(Vec3 position, Vec3 direction) override;

private:
    std::vector<Ref<SceneObject>> trails;
    std::vector<Ref<SceneObject>> steps;
    int spawnedN = 0;
    Ref<IUnit> unit;
};

} // namespace topfloor
