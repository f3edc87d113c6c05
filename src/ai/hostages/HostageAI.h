#pragma once

#include <memory>
#include <string_view>

#include "combat/IEnterEndNode.h"
#include "combat/Units.h"
#include "economy/AudioPack.h"
#include "economy/money/MoneyDrop.h"
#include "framework/SingletonTimer.h"
#include "framework/ValueReferences.h"

namespace topfloor {

class AimSolver;
class Animator;
class CageBreaker;
class CapsuleCollider;
class Character;
class Damageable;
class EnemyRagdoll;
class HostagesElevatorPositions;
class LevelEndNode;
class NavMeshAgent;
class ParticleSystem;
class QueuePositionsCalculator;
class Rigidbody;
class SkinObject;
class SkinTransferer;

/// A hostage: it waits in its cage until the agent comes close, breaks free, and follows the agent in the queue,
/// looking at it when near. Enemies target it once it follows. When the agent goes into the exit, the exit walks it
/// inside after the agent, in queue order.
class HostageAI : public Behaviour, public IUnit, public IEnterEndNode {
public:
    static void Describe(Fields<HostageAI>& fields);

    enum class HostageState { Free = 0, Locked = 1, Arrived = 2 };
    enum class Sex { Male = 0, Female = 1, Unassigned = 2 };

    /// How fast, per second, a hostage that has fallen behind is pulled towards its point.
    static constexpr float smallShift = 1.5f;
    /// Seconds between two looks at the queue.
    static constexpr float recalculationPeriod = 0.05f;
    static constexpr std::string_view ANIM_RELEASE = "Release";
    static constexpr std::string_view ANIM_RUN_B = "Running";

    Event<IUnit&>& EventDeath() override { return eventDeath; }
    Vec3 Position() const override;
    Vec3 Velocity() const override { return Vec3(0); }
    UnitRole Role() const override { return role; }
    Ref<Transform> HitBone() const override;
    float VisionReducement() const override { return visionReducement; }
    void GetHit(float damage, Vec3 killImpulse) override;

    Event<>& eventEntered() override { return entered; }
    Event<>& eventRotatedOutside() override { return rotatedOutside; }
    Event<>& eventRotatedInside() override { return rotatedInside; }
    Transform& transform() override { return GetTransform(); }
    /// Below a crawl it stands still; otherwise it runs at that speed.
    void SetAnimationRunSpeed(float speed) override;

    bool Died() const;
    /// Out of its cage: following, or waiting in the start cabin.
    bool Freed() const { return state == HostageState::Free || state == HostageState::Arrived; }
    HostageState State() const { return state; }

    void SetState(HostageState newState);
    /// Breaks the cage open; the hostage follows after its free delay. Only the first call counts.
    void FreeUp();
    int GetIndex() const { return myQueueIndex; }
    void SetIndex(int index) { myQueueIndex = index; }
    Sex GetSex() const { return mySex; }
    /// Dresses the hostage as a man or a woman.
    void SetSex(Sex newSex);
    /// A third of the hostages are women.
    void SetRandomSex();
    /// Runs at `speed`, however slow.
    void SetAnimationRunSpeedWithoutStop(float speed);
    /// Turns the head towards the agent, or lets it turn back.
    void Look(bool enable);
    /// Stops everything it does; `withEvent` tells the game that it died.
    void Death(bool withEvent);
    /// The agent has gone into the exit: a following hostage goes in after it.
    void GoInsideElevator();

    /// Raised with the hostage once it has left its cage and follows.
    Event<IUnit&> EventTake;

    float lookRadius = 3;
    float lookTransitionTime = 0.3f;
    float freeRadius = 1.5f;
    float freeDelay = 0.8f;
    float runDistance = 0.1f;
    float disappearOnEndDelay = 0.5f;
    float helicopterEnterDelay = 0.4f;
    float elevatorEnterDelay = 0.4f;
    AudioPack::AudioPlace onUnlock = AudioPack::AudioPlace::None;
    AudioPack::AudioPlace onExit = AudioPack::AudioPlace::None;
    FloatReference playerSpeedK;
    Ref<ParticleSystem> releaseEffect;
    Ref<ParticleSystem> endEffect;
    Ref<SkinObject> maleSkin;
    Ref<SkinObject> femaleSkin;
    Ref<Animator> animator;
    HostageState initialState = HostageState::Locked;
    Ref<CageBreaker> cageBreaker;
    MoneyDrop moneyDrop;
    Sex mySex = Sex::Unassigned;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void UpdateLook(float delta);
    void OnDamageableDeath(float, Vec3) { Death(true); }
    void OnAgentDeath(IUnit&) { role = UnitRole::None; }
    void OnReleased();
    Routine Following();
    /// Up in the helicopter: it leaves its money behind and is gone, without a death.
    void LeaveByHelicopter();
    void TurnToAgent();

    static constexpr float visionReducement = 0.85f;
    static constexpr float lookAngle = 120;
    static constexpr float standingSpeed = 0.05f;
    static constexpr float slowAgent = 0.5f;
    static constexpr float minRunAnimSpeed = 0.2f;
    static constexpr float femaleShare = 0.33f;
    static constexpr float effectLifetime = 4;
    static constexpr float enterSpeedUp = 1.5f;

    HostageState state = HostageState::Free;
    bool looking = false;
    bool gone = false;
    float lookTimer = 0;
    UnitRole role = UnitRole::None;
    Ref<AimSolver> aimer;
    Ref<NavMeshAgent> agent;
    Ref<Character> player;
    Ref<Damageable> damageable;
    Ref<Rigidbody> rb;
    Ref<CapsuleCollider> myCollider;
    Ref<EnemyRagdoll> ragdoll;
    Ref<SkinTransferer> skinTransferer;
    Ref<QueuePositionsCalculator> queueCalculator;
    Ref<HostagesElevatorPositions> elevatorPositions;
    Ref<LevelEndNode> levelEndNode;
    std::shared_ptr<SingletonTimer::Timer> freeTimer;
    int myQueueIndex = 0;
    bool pullMotionActivated = false;
    Vec3 targetPosition{0};
    Event<IUnit&> eventDeath;
    Event<> entered;
    Event<> rotatedOutside;
    Event<> rotatedInside;
};

} // namespace topfloor
