/*
 * Adds the material, the model and the drawing components to the given class registry in one call;
 * a new class of this kind must join the list.
 */
#include "engine/Register.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace topfloor {

void RegisterRender(ClassRegistry& classes) {
    classes.Add<Material, Model, Camera, Light, MeshFilter, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer,
                TrailRenderer>();
}

} // namespace topfloor
