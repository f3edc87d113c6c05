/*
 * Adds Transform itself, then passes the same registry to each subsystem so that it can add its
 * own classes.
 */
#include "engine/Register.h"

#include "engine/scene/Transform.h"

namespace topfloor {

void RegisterEngine(ClassRegistry& classes) {
    classes.Add<Transform>();
    RegisterAnimation(classes);
    RegisterAudio(classes);
    RegisterInterface(classes);
    RegisterNavigation(classes);
    RegisterParticles(classes);
    RegisterPhysics(classes);
    RegisterRender(classes);
}

} // namespace topfloor
