/*
 * Lightens the swapped-in location objects when the quality level is 0, and leaves them alone on
 * any other level.
 */
#include "framework/QualityLevelSetup.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"

namespace topfloor {

void QualityLevelSetup::SetQuality(const std::vector<LocationChangeInfo>& changedObjects) {
    if (QualitySettings::GetQualityLevel() != 0) return;
    for (const LocationChangeInfo& change : changedObjects) {
        if (!change.obj) continue;
        // Fur is matched by prefix, so any id that begins with it counts; the background must
        // match exactly.
        if (change.id.starts_with("fur")) {
            for (const Ref<MeshRenderer>& renderer : change.obj->GetComponentsInChildren<MeshRenderer>(Search::All)) {
                renderer->SetShadowCasting(false);
            }
        } else if (change.id == "street_background") {
            change.obj->SetActive(false);
        }
    }
}

} // namespace topfloor
