#pragma once

#include <memory>

#include "engine/core/Names.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

class btRigidBody;

namespace topfloor {

struct BodyLink;

/// How a push is measured: over the step or at once, and with or without the body's mass.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

enum class RigidbodyInterpolation { None, Interpolate };

/// The axes along or about which a body may not move. The values combine.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};

template <>
inline constexpr int enumLimit<RigidbodyConstraints> = 127;

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Has(RigidbodyConstraints set, RigidbodyConstraints some) {
    return (static_cast<int>(set) & static_cast<int>(some)) != 0;
}

/// Makes its object move by physics: it falls, is pushed and bumps into colliders. The colliders on its object and
/// below it, up to another body, make up its shape. A kinematic body is moved only by its transform or MovePosition,
/// and pushes dynamic ones aside.
///
/// Angular velocities are in radians a second.
class Rigidbody : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetMass(float newMass);
    float Drag() const { return drag; }
    float AngularDrag() const { return angularDrag; }
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool on);
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool on);
    /// A body that detects no collisions passes through everything, and rays still hit its colliders.
    bool DetectCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool on);
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints newConstraints);
    RigidbodyInterpolation Interpolation() const { return interpolation; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation = mode; }
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit) { maxAngularVelocity = limit; }

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// The pose as of the last physics step, which an interpolated transform trails.
    Vec3 Position() const;
    Quat Rotation() const;

    /// Takes effect in the next step. A kinematic body travels there, pushing what is in the way; a dynamic one is put
    /// there.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `position`, less the further the body is, and not at all beyond `radius` (0 reaches all).
    /// The upwards modifier moves the centre down by that much, so that bodies are thrown up as well as out.
    void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

private:
    friend class Physics;
    friend class PhysicsScene;
    friend struct PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnHierarchyChanged() override;
    void OnSceneChanged() override;
    /// Its body in the library, brought up to date; null while it is not in a world.
    btRigidBody* Rigid() const;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    float maxAngularVelocity = 7;
    /// What the physics world keeps for this body while it runs.
    std::unique_ptr<BodyLink> link;
};

} // namespace topfloor
