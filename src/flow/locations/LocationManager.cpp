/*
 * Runs one pass over the scene's markers as it wakes, and the order of the steps matters. The
 * markers are gathered, each applies the location's entry, and the replacements are recorded in
 * changedObjects for the quality setup. Batching comes last, once the swaps are done.
 */
#include "flow/locations/LocationManager.h"

#include "engine/render/StaticBatching.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "flow/levels/LevelManager.h"
#include "flow/locations/LocationSettings.h"
#include "flow/locations/LocationSpecific.h"
#include "framework/SchemeSwapper.h"

namespace topfloor {

void LocationManager::Describe(Fields<LocationManager>& fields) {
    fields.Add("levelManager", &LocationManager::levelManager);
}

// The result can still be null, so callers check it; Awake then swaps nothing but still sets
// quality and batches.
Ref<LevelManager> LocationManager::Levels() const {
    return levelManager ? levelManager : LevelManager::instance;
}

void LocationManager::Awake() {
    const Ref<LevelManager> levels = Levels();
    const Ref<LocationSettings> location = levels ? levels->GetLocation() : nullptr;
    allLocObjs.clear();
    // The list is complete before the first swap, so markers that arrive with a replacement are
    // not applied in this pass.
    for (const Ref<LocationSpecific>& marker : FindComponents<LocationSpecific>()) {
        if (marker->IsEnabled()) allLocObjs.push_back(marker);
    }
    if (location) {
        for (const Ref<LocationSpecific>& marker : allLocObjs) {
            // The marker may go with the object it replaces, so its id is read first.
            std::string id = marker->UniqueString();
            Ref<SceneObject> newObject;
            marker->Apply(*location, newObject);
            // Stays null when only a mesh or material changed, or when the entry removed the
            // object without placing another.
            if (newObject) ApplyPrefabChange(newObject, std::move(id));
        }
        SetLevelScheme();
    }
    QualityLevelSetup::SetQuality(changedObjects);
    // Replacements that stand still are batched with the rest of the level; what they replaced is switched off.
    if (const Ref<Scene> scene = GetObject().GetScene()) {
        for (const Ref<SceneObject>& root : scene->Roots()) StaticBatching::Combine(*root);
    }
}

void LocationManager::SetLevelScheme() {
    const Ref<LevelManager> levels = Levels();
    const Ref<LocationSettings> location = levels ? levels->GetLocation() : nullptr;
    if (!location || !SchemeSwapper::instance) return;
    Ref<ColorScheme> variant;
    const auto& variants = location->AdditionalColorSchemes();
    // Contracts take the variants in turn: with three variants, pack number 7 gives 7 % 3 = 1, the
    // second.
    if (!variants.empty()) variant = variants[levels->GetPackNumber() % static_cast<int>(variants.size())];
    SchemeSwapper::instance->SetScheme(location->ColorScheme(), variant);
}

void LocationManager::ApplyPrefabChange(Ref<SceneObject> go, std::string id) {
    changedObjects.push_back({.obj = std::move(go), .id = std::move(id)});
}

} // namespace topfloor
