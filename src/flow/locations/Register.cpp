/*
 * Hands the two location types and their manager to the class registry in one call.
 */
#include "flow/locations/Register.h"

#include "flow/locations/LocationManager.h"
#include "flow/locations/LocationSettings.h"
#include "flow/locations/LocationSpecific.h"

namespace topfloor {

void RegisterLocations(ClassRegistry& classes) {
    classes.Add<LocationSettings, LocationSpecific, LocationManager>();
}

} // namespace topfloor
