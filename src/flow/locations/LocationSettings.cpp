/*
 * Looks up a marker's id in one of two lists and applies the entry found, either by placing copies
 * and destroying the original or by changing meshes and materials in place. The answers say
 * whether an entry matched, not whether anything visible changed, and ChangeSomething relies on
 * that to choose between the two.
 */
#include "flow/locations/LocationSettings.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "flow/locations/LocationSpecific.h"
#include "framework/ColorScheme.h"
#include "framework/ColorSchemeSO.h"
#include "framework/FrameworkExtensions.h"

namespace topfloor {

namespace {

/// The first entry that serves this id, or none. Ids compare as plain text.
template <class Element>
const Element* FindEntry(const std::vector<Element>& entries, std::string_view id) {
    // The id comes from the marker that the entry refers to, so an entry without one is passed
    // over. When two entries share an id, the later one has no effect.
    for (const Element& entry : entries) {
        if (entry.original && entry.original->UniqueString() == id) return &entry;
    }
    return nullptr;
}

/// A copy of `prefab` beside `sceneObj`: under its parent, where it stands in the world, at its own local scale.
Ref<SceneObject> PlaceLike(const Ref<SceneObject>& prefab, const SceneObject& sceneObj) {
    // The copy gets the same parent, so the original's local scale gives it the same scale in the
    // world.
    const Transform& at = sceneObj.GetTransform();
    const Vec3 scale = at.LocalScale();
    return Instantiate(prefab, {.position = at.Position(), .rotation = at.Rotation(), .parent = at.Parent()},
                       [scale](SceneObject& copy) { copy.GetTransform().SetLocalScale(scale); });
}

} // namespace

void LocationSettings::PrefabChangeElement::Describe(Fields<PrefabChangeElement>& fields) {
    fields.Require("original", &PrefabChangeElement::original);
    fields.Add("newPrefab", &PrefabChangeElement::newPrefab);
    fields.Add("alternativePrefabs", &PrefabChangeElement::alternativePrefabs);
}

void LocationSettings::MeshMatChangeElement::Describe(Fields<MeshMatChangeElement>& fields) {
    fields.Require("original", &MeshMatChangeElement::original);
    fields.Add("newMat", &MeshMatChangeElement::newMat);
    fields.Add("newMesh", &MeshMatChangeElement::newMesh);
    fields.Add("matForAdditional", &MeshMatChangeElement::matForAdditional);
    fields.Add("alternativeMeshes", &MeshMatChangeElement::alternativeMeshes);
}

void LocationSettings::Describe(Fields<LocationSettings>& fields) {
    fields.Add("locationSprite", &LocationSettings::locationSprite);
    fields.Add("colorScheme", &LocationSettings::colorScheme);
    fields.Add("additionalColorSchemes", &LocationSettings::additionalColorSchemes);
    fields.Add("prefabChange", &LocationSettings::prefabChange);
    fields.Add("meshMatChange", &LocationSettings::meshMatChange);
}

bool LocationSettings::ChangePrefab(SceneObject& sceneObj, std::string_view uniqueString,
                                    Ref<SceneObject>& newObject) const {
    // Cleared first, so that a caller never sees an older object when no entry matches.
    newObject = nullptr;
    const PrefabChangeElement* entry = FindEntry(prefabChange, uniqueString);
    if (!entry) return false;
    // Copies are placed while the original still exists, because PlaceLike reads its transform.
    if (entry->newPrefab) newObject = PlaceLike(entry->newPrefab, sceneObj);
    // With both set, both are placed, and the alternative is the one reported.
    if (!entry->alternativePrefabs.empty()) {
        newObject = PlaceLike(FrameworkExtensions::Random(entry->alternativePrefabs), sceneObj);
    }
    // An entry with nothing to place takes the object out of this location.
    sceneObj.SetActive(false);
    // After a true answer the caller must not rely on sceneObj or its components. LocationManager
    // therefore copies the marker's id before it applies the location.
    Destroy(Ref<SceneObject>(&sceneObj));
    return true;
}

bool LocationSettings::ChangeMeshMat(std::string_view uniqueString, const Ref<MeshRenderer>& meshRenderer,
                                     const Ref<MeshFilter>& meshFilter,
                                     const std::vector<Ref<MeshRenderer>>& additionalMatRenderers) const {
    const MeshMatChangeElement* entry = FindEntry(meshMatChange, uniqueString);
    if (!entry) return false;
    // A renderer of several materials keeps them: one material could not say which part it is for.
    if (entry->newMat && meshRenderer && meshRenderer->SharedMaterials().size() <= 1) {
        meshRenderer->SetSharedMaterial(entry->newMat);
    }
    if (meshFilter) {
        // The order decides the winner: the fixed mesh is set after the random one and overwrites
        // it. Swapping the two steps would let the random mesh win.
        if (!entry->alternativeMeshes.empty()) {
            meshFilter->SetSharedMesh(FrameworkExtensions::Random(entry->alternativeMeshes));
        }
        if (entry->newMesh) meshFilter->SetSharedMesh(entry->newMesh);
    }
    // These renderers take their material whatever the main renderer's material count; empty slots
    // in the list are skipped.
    for (const Ref<MeshRenderer>& renderer : additionalMatRenderers) {
        if (renderer) renderer->SetSharedMaterial(entry->matForAdditional);
    }
    // True even if nothing changed, for example when the entry has only newMat and the renderer
    // has two materials.
    return true;
}

bool LocationSettings::ChangeSomething(std::string_view uniqueString, SceneObject& sceneObj,
                                       const Ref<MeshRenderer>& matRenderer, const Ref<MeshFilter>& meshFilter,
                                       const std::vector<Ref<MeshRenderer>>& additionalMatRenderer,
                                       Ref<SceneObject>& newObject) const {
    // A matching entry with nothing to place also ends here, with newObject null, since the object
    // is being removed and needs no new mesh. When no entry matches, ChangePrefab has already
    // cleared newObject for the second attempt.
    if (ChangePrefab(sceneObj, uniqueString, newObject)) return true;
    return ChangeMeshMat(uniqueString, matRenderer, meshFilter, additionalMatRenderer);
}

} // namespace topfloor
