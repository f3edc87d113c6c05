/*
 * Deactivates the listed objects when death is reported; empty entries are skipped, and nothing
 * here switches them on again.
 */
#include "combat/props/DisableObjectsOnDeath.h"

namespace topfloor {

void DisableObjectsOnDeath::Describe(Fields<DisableObjectsOnDeath>& fields) {
    fields.Add("disabledObjects", &DisableObjectsOnDeath::disabledObjects);
}

void DisableObjectsOnDeath::OnDeath() {
    for (const Ref<SceneObject>& object : disabledObjects) {
        if (object) object->SetActive(false);
    }
}

} // namespace topfloor
