#include "engine/Register.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace topfloor {

void RegisterPhysics(ClassRegistry& classes) {
    classes.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
}

} // namespace topfloor
