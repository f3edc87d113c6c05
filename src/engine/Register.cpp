#include "engine/Register.h"

#include "engine/scene/Transform.h"

namespace topfloor {

void RegisterEngine(ClassRegistry& classes) {
    classes.Add<Transform>();
    RegisterAnimation(classes);
    RegisterAudio(classes);
    RegisterNavigation(classes);
    RegisterInterface(classes);
    RegisterRender(classes);
    RegisterPhysics(classes);
    RegisterParticles(classes);
}

} // namespace topfloor
