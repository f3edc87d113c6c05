/*
 * Adds the 3D bodies and colliders, the joints and ragdoll, and the 2D bodies and colliders to the
 * registry that the caller passes in.
 */
#include "engine/Register.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"

namespace topfloor {

void RegisterPhysics(ClassRegistry& classes) {
    classes.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
    classes.Add<HingeJoint, CharacterJoint, Ragdoll>();
    classes.Add<Rigidbody2D, BoxCollider2D, CircleCollider2D>();
}

} // namespace topfloor
