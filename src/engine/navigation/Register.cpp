/*
 * Adds NavMeshAgent to the class registry that the caller passes in.
 */
#include "engine/Register.h"

#include "engine/navigation/NavMeshAgent.h"

namespace topfloor {

void RegisterNavigation(ClassRegistry& classes) {
    classes.Add<NavMeshAgent>();
}

} // namespace topfloor
