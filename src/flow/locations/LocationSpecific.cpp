/*
 * Sends a marker to the LocationSettings call that its change type allows, passing its id and
 * render components along. The answers are not used, so a marker for which the location has no
 * entry keeps its looks.
 */
#include "flow/locations/LocationSpecific.h"

#include <stdexcept>

#include "engine/render/MeshRenderer.h"
#include "flow/locations/LocationSettings.h"
#include "framework/DLog.h"

namespace topfloor {

void LocationSpecific::Describe(Fields<LocationSpecific>& fields) {
    fields.Require("uniqueString", &LocationSpecific::uniqueString);
    fields.Add("changeType", &LocationSpecific::changeType);
    fields.Add("matRenderer", &LocationSpecific::matRenderer);
    fields.Add("meshFilter", &LocationSpecific::meshFilter);
    fields.Add("additionalMatRenderer", &LocationSpecific::additionalMatRenderer);
}

void LocationSpecific::Apply(const LocationSettings& location, Ref<SceneObject>& newObject) {
    switch (changeType) {
        case ChangeType::Prefab: location.ChangePrefab(GetObject(), uniqueString, newObject); return;
        case ChangeType::MeshMat:
            // ChangeMeshMat has no such parameter, so it is cleared here; in the other two cases
            // ChangePrefab does it.
            newObject = nullptr;
            // A missing component is only reported: ChangeMeshMat skips it and still applies the
            // rest of the entry.
            if (!matRenderer) DLog::Error("I have no matRenderer!", this);
            if (!meshFilter) DLog::Error("I have no meshFilter!", this);
            location.ChangeMeshMat(uniqueString, matRenderer, meshFilter, additionalMatRenderer);
            return;
        case ChangeType::CanBeBoth:
            location.ChangeSomething(uniqueString, GetObject(), matRenderer, meshFilter, additionalMatRenderer,
                                     newObject);
            return;
    }
    // Every case returns, so only a value outside the enumerators gets here.
    throw std::out_of_range("location marker " + uniqueString +
                            " has a change type outside Prefab, MeshMat and "
                            "CanBeBoth");
}

} // namespace topfloor
