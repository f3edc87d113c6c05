#include "engine/Register.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"

namespace topfloor {

void RegisterPhysics(ClassRegistry& classes) {
    classes.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
    classes.Add<HingeJoint, CharacterJoint, FixedJoint, Ragdoll>();
}

} // namespace topfloor
