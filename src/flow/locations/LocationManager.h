#pragma once

#include <string>
#include <vector>

#include "framework/QualityLevelSetup.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class LevelManager;
class LocationSpecific;

/// Dresses the level for the current contract's location as the scene wakes: swaps the marked objects, meshes and
/// materials, puts on the location's colours, trims the decoration on the cheapest quality, and batches what stands
/// still.
class LocationManager : public SingletonMono<LocationManager> {
public:
    static void Describe(Fields<LocationManager>& fields);

    /// Puts on the current location's colour scheme with the variant of the current contract.
    void SetLevelScheme();
    /// Records an object that was swapped in for the marker with this id.
    void ApplyPrefabChange(Ref<SceneObject> go, std::string id);

    /// The scene's markers, found as it wakes.
    std::vector<Ref<LocationSpecific>> allLocObjs;
    std::vector<LocationChangeInfo> changedObjects;
    /// The level manager asked for the location; the scene's own when left empty.
    Ref<LevelManager> levelManager;

private:
    void Awake() override;
    Ref<LevelManager> Levels() const;
};

} // namespace topfloor
