/*
 * Leaves the element's mesh empty, so nothing of it is drawn.
 */
#include "framework/NoGraphic.h"

namespace topfloor {

void NoGraphic::Populate(UiMesh& mesh, float) {
    mesh.Clear();
}

} // namespace topfloor
