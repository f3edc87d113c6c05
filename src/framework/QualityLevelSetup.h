#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace topfloor {

/// One location object that the location manager swapped in for the current location, with its text identifier.
struct LocationChangeInfo {
    Ref<SceneObject> obj;
    std::string id;
};

/// Trims a location's decoration on the cheapest quality level: fur loses its shadows, and the street background
/// goes away.
class QualityLevelSetup {
public:
    static void SetQuality(const std::vector<LocationChangeInfo>& changedObjects);
};

} // namespace topfloor
