#include "engine/Register.h"

#include "engine/scene/Transform.h"

namespace topfloor {

void RegisterEngine(ClassRegistry& classes) {
    classes.Add<Transform>();
    RegisterAudio(classes);
    RegisterInterface(classes);
    RegisterRender(classes);
}

} // namespace topfloor
