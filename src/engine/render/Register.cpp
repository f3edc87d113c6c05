#include "engine/Register.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace topfloor {

void RegisterRender(ClassRegistry& classes) {
    classes.Add<Material, Camera, Light, MeshFilter, MeshRenderer>();
}

} // namespace topfloor
