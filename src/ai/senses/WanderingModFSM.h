#pragma once

#include <memory>
#include <string_view>

#include "ai/senses/HearAlertMarkerModFSM.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class Animator;
class Rigidbody;

/// How a guard hears and searches, by difficulty.
class WanderingModData : public HearAlertMarkerModData {
public:
    static void Describe(Fields<WanderingModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    /// Added to the guard's own range; above 1 it also makes a deaf guard hear.
    float hearingRangeAdditional = 0;
    /// Degrees a second of the turns.
    float heardRotationSpeed = 0;
    float heardWatchTime = 0;
    float heardWaitTime = 0;
    /// Seconds that a search after a noise lasts.
    float hearWanderTime = 0;
    /// Seconds that a guard who found a corpse watches before it raises the alarm.
    float timeToAlertOthers = 0;
    float distanceToCome = 0;
    float distanceRnd = 0;
    float agentSpeed = 0;
    float agentRotationSpeed = 0;
    bool canSeeCorpse = false;
    /// Only turns and watches, never walks to the place.
    bool noFollow = false;
};

/// The search of a guard whose attention was drawn: it turns to the place, watches, walks there, waits, walks on to
/// random points nearby while the search lasts, then walks back to where it stood and turns back the way it faced.
/// It also looks for the corpses of other guards; the one who finds a corpse raises the level's alarm.
class WanderingModFSM : public HearAlertMarkerModFSM {
public:
    static void Describe(Fields<WanderingModFSM>& fields);

    enum class WanderingState { Rotate, Watch, Move, Wait, Return, ReturnRotate };

    static constexpr float visionDistanceReduction = 0.9f;
    static constexpr float visionAngleReduction = 0.95f;
    static constexpr float heardFirstRotationSpeedK = 0.35f;
    static constexpr float walkRadius = 10.0f;
    static constexpr std::string_view ANIMATOR_RUNNING = "Running";

    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    void Act(float delta) override;
    void Interrupt() override;
    bool isFinished() override { return !wandering; }
    void Disable() override;
    bool CanHear(Vec3 noisePos) override;
    void Hear(Vec3 noisePos) override;
    void Alert(Vec3 noisePos, bool retranslation) override;
    bool IsAlerted() override { return alerted; }

    /// True when the guard has just found a corpse, which it then reports.
    bool CheckCorpses();
    /// Walks to a random point of the navigation mesh about `basis`, more likely on the agent's side.
    virtual void SetNewAlertTarget(Vec3 basis);

    WanderingState State() const { return wanderingState; }
    float HearingRange() const { return hearingRange; }
    Vec3 HeardPos() const { return heardPos; }

protected:
    void Start() override;
    /// Turns the guard towards `pos`, to watch it and then walk there.
    void TargetTo(Vec3 pos);
    void TransitWanderingState(WanderingState newState);

private:
    void SwitchAgent(bool on);
    bool IsCorpseVisible(const EnemyFSM& corpse) const;
    void AlertSource(Vec3 noisePos);
    void TransitAlert();
    void SetAnimatorBool(std::string_view name, bool value);

    LayerMask wallsMask;
    bool canHear = false;
    float hearingRangeBase = 0;

    WanderingState wanderingState = WanderingState::Rotate;
    std::shared_ptr<WanderingModData> data;
    Ref<EnemyFSM> seenCorpse;
    float hearingRange = 0;
    float wanderingTimer = 0;
    float alertedTimer = 0;
    bool alertSource = false;
    bool heardPlayer = false;
    float rndDist = 0;
    bool wandering = false;
    bool alerted = false;
    bool interrupted = false;
    Vec3 heardPos{0};
    Vec3 prevPos{0};
    float prevAng = 0;
    float heardTarAng = 0;
    Ref<Animator> animator;
    Ref<Rigidbody> rb;
    Ref<TargetingModFSM> targeting;
};

} // namespace topfloor
