#pragma once

#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "framework/Trigger.h"

namespace topfloor {

// Components that raise a trigger asset when something happens. A simple trigger is raised only while the reporter
// itself is enabled on an active object, with the reporter as its author.

/// Raises a collision trigger when a contact starts, goes on or ends, for 2D and 3D collisions and trigger volumes,
/// with the other object and a vector: the impulse of a collision, or the offset to the other object of a volume.
class TriggerOnCollision : public Behaviour {
public:
    enum class PhysicsType { Collision2D = 0, Trigger2D = 1, Collision3D = 2, Trigger3D = 3, None = 4 };

    static void Describe(Fields<TriggerOnCollision>& fields);

    /// Notes which kind of collider the object has; only for inspection.
    void CheckType();
    /// Whether the other object has the wanted layer, name and component. The type is not consulted.
    bool CheckPrerequisites(PhysicsType pt, const SceneObject& go) const;
    PhysicsType Type() const { return physicsType; }

private:
    void Start() override { CheckType(); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    void Report(const Ref<CollisionTrigger>& asset, PhysicsType pt, SceneObject& other, Vec3 payload);
    void ReportCollision(const Ref<CollisionTrigger>& asset, const Collision& collision);
    void ReportCollision2D(const Ref<CollisionTrigger>& asset, const Collision2D& collision);
    void ReportVolume(const Ref<CollisionTrigger>& asset, PhysicsType pt, SceneObject& other);

    LayerMask collisionLayer = LayerMask::All();
    std::string lookForName;
    /// The class name of a component that the other object must carry.
    std::string lookForComponent;
    Ref<CollisionTrigger> onEnter;
    Ref<CollisionTrigger> onExit;
    Ref<CollisionTrigger> onStay;
    PhysicsType physicsType = PhysicsType::None;
};

/// Raises triggers for keys that go down, are held, come up or are not held.
class TriggerOnButton : public Behaviour {
public:
    enum class PressType { OnPress = 0, OnHold = 1, OnRelease = 2, OnNotHold = 3 };

    static void Describe(Fields<TriggerOnButton>& fields);

private:
    void Update() override;

    std::vector<PressType> pTypes;
    std::vector<Ref<SimpleTrigger>> triggers;
    std::vector<Key> buttons;
};

/// Raises one of its triggers from an animation event.
class TriggerOnAnimationEvent : public Behaviour {
public:
    static void Describe(Fields<TriggerOnAnimationEvent>& fields);

    /// Raises trigger `n`, which must exist.
    void Activate(int n);

private:
    std::vector<Ref<SimpleTrigger>> triggers;
};

} // namespace topfloor
