#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class LocationSettings;
class MeshFilter;
class MeshRenderer;

/// Marks a scene object that looks different from one location to the next. Its id picks the location's entry that
/// replaces the object, or its mesh and materials, when the level wakes.
class LocationSpecific : public Behaviour {
public:
    /// What a location may do to the marked object.
    enum class ChangeType {
        /// The object may be replaced by another.
        Prefab = 0,
        /// Its mesh and materials may change.
        MeshMat = 1,
        /// A replacement first, and only without one, a new mesh and materials.
        CanBeBoth = 2
    };

    static void Describe(Fields<LocationSpecific>& fields);

    const std::string& UniqueString() const { return uniqueString; }

    /// Applies the location's entry for this marker. `newObject` receives the replacement made, or none. Throws
    /// std::out_of_range for a change type outside the three.
    void Apply(const LocationSettings& location, Ref<SceneObject>& newObject);

    std::string uniqueString;
    ChangeType changeType = ChangeType::Prefab;
    /// The renderer whose material a mesh-and-material entry replaces.
    Ref<MeshRenderer> matRenderer;
    /// The holder whose mesh a mesh-and-material entry replaces.
    Ref<MeshFilter> meshFilter;
    /// Renderers that all take the entry's material for additional parts.
    std::vector<Ref<MeshRenderer>> additionalMatRenderer;
};

} // namespace topfloor
