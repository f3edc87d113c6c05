#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

class ColorScheme;
class ColorSchemeSO;
class LocationSpecific;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Sprite;

/// A location's dress: its icon, its colour schemes, and what its marked scene objects turn into.
class LocationSettings : public Asset {
public:
    /// Replaces the object of a marker by ready-made objects, or by nothing.
    struct PrefabChangeElement {
        static void Describe(Fields<PrefabChangeElement>& fields);

        /// The marker whose id this entry serves.
        Ref<LocationSpecific> original;
        Ref<SceneObject> newPrefab;
        /// One of these, chosen at random, is placed as well.
        std::vector<Ref<SceneObject>> alternativePrefabs;
    };

    /// Gives a marker's renderers another mesh and materials.
    struct MeshMatChangeElement {
        static void Describe(Fields<MeshMatChangeElement>& fields);

        /// The marker whose id this entry serves.
        Ref<LocationSpecific> original;
        Ref<Material> newMat;
        /// Wins over the alternatives when both are set.
        Ref<Mesh> newMesh;
        Ref<Material> matForAdditional;
        std::vector<Ref<Mesh>> alternativeMeshes;
    };

    static void Describe(Fields<LocationSettings>& fields);

    const Ref<Sprite>& LocationSprite() const { return locationSprite; }
    const Ref<ColorSchemeSO>& ColorScheme() const { return colorScheme; }
    const std::vector<Ref<topfloor::ColorScheme>>& AdditionalColorSchemes() const { return additionalColorSchemes; }

    /// Replaces `sceneObj` by the first entry for this id, placed where it stands; `newObject` receives the object
    /// made, or none. Answers whether an entry matched, in which case the original is destroyed.
    bool ChangePrefab(SceneObject& sceneObj, std::string_view uniqueString, Ref<SceneObject>& newObject) const;
    /// Applies the first mesh-and-material entry for this id. Answers whether one matched.
    bool ChangeMeshMat(std::string_view uniqueString, const Ref<MeshRenderer>& meshRenderer,
                       const Ref<MeshFilter>& meshFilter,
                       const std::vector<Ref<MeshRenderer>>& additionalMatRenderers) const;
    /// A replacement when one matches, and only otherwise a new mesh and materials.
    bool ChangeSomething(std::string_view uniqueString, SceneObject& sceneObj, const Ref<MeshRenderer>& matRenderer,
                         const Ref<MeshFilter>& meshFilter, const std::vector<Ref<MeshRenderer>>& additionalMatRenderer,
                         Ref<SceneObject>& newObject) const;

    Ref<Sprite> locationSprite;
    Ref<ColorSchemeSO> colorScheme;
    /// The variants that the location's contracts take in turn.
    std::vector<Ref<topfloor::ColorScheme>> additionalColorSchemes;
    std::vector<PrefabChangeElement> prefabChange;
    std::vector<MeshMatChangeElement> meshMatChange;
};

} // namespace topfloor
