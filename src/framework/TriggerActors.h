#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "framework/Cooldown.h"
#include "framework/Trigger.h"

namespace topfloor {

class Rigidbody;

// Components that subscribe to a trigger asset when they start and do one thing when it is raised. A trigger calls
// only running listeners, so each reacts only while it is enabled on an active object.

/// Toggles the game's pause: the first raise stops time, the next brings back the scale that was in force.
class TriggerToPause : public Behaviour {
public:
    static void Describe(Fields<TriggerToPause>& fields);
    void TimeSwitch();

private:
    void Start() override;

    Ref<SimpleTrigger> trigger;
    bool paused = false;
    float time0 = 1;
};

/// Pushes a body across the ground, away from the middle of the view, by the raised position.
class TriggerToPushRigidbody : public Behaviour {
public:
    static void Describe(Fields<TriggerToPushRigidbody>& fields);
    void OnTrigger();

private:
    void Start() override;

    float forcePower = 5;
    /// A shorter push is lengthened to this.
    float minAmplitude = 3;
    Ref<Rigidbody> targetBody;
    Ref<Vector2Trigger> pushTrigger;
};

/// Loads the active scene again, and another beside it if asked; also on the R key if asked.
class TriggerToRestartScene : public Behaviour {
public:
    static void Describe(Fields<TriggerToRestartScene>& fields);
    void DoRestart();

private:
    void Start() override;
    void Update() override;

    Ref<SimpleTrigger> trigger;
    bool restartOnR = false;
    bool additive = false;
    ScenePath additional;
};

/// Shoots a pooled bullet in the x-y plane towards the raised position, or along +x, at most once a reload.
class TriggerToShoot : public Behaviour {
public:
    static void Describe(Fields<TriggerToShoot>& fields);
    void ShootTriggered();
    void ShootTriggeredSimple();
    /// The bullet shot, or none while reloading or without a bullet.
    Ref<SceneObject> Shoot(Vec2 targetPosition);

private:
    void Start() override;

    Ref<SceneObject> bullet;
    Ref<Vector2Trigger> shootTrigger;
    Ref<SimpleTrigger> simpleTrigger;
    Ref<SimpleTrigger> triggerOnShoot;
    Cooldown reloadCD{this};
};

/// Raises each of its outputs, in order, when its input is raised.
class TriggerToTriggers : public Behaviour {
public:
    static void Describe(Fields<TriggerToTriggers>& fields);
    void Raised();

private:
    void Start() override;

    Ref<SimpleTrigger> input;
    std::vector<Ref<SimpleTrigger>> output;
};

/// Raises its output whenever any of its inputs is raised.
class TriggersToTrigger : public Behaviour {
public:
    static void Describe(Fields<TriggersToTrigger>& fields);
    void Raised();

private:
    void Start() override;

    std::vector<Ref<SimpleTrigger>> input;
    Ref<SimpleTrigger> output;
};

} // namespace topfloor
