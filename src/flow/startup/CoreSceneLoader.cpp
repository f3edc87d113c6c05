#include "flow/startup/CoreSceneLoader.h"

#include "engine/content/ContentFiles.h"
#include "engine/scene/Scenes.h"

namespace topfloor {

void CoreSceneLoader::Init() {
    Scenes& scenes = Use<Scenes>();
    const Callback<Ref<Scene>, Ref<Scene>> handler(&OnActiveSceneChanged);
    scenes.EventActiveSceneChanged -= handler;
    scenes.EventActiveSceneChanged += handler;
    LoadCoreScene();
}

void CoreSceneLoader::OnActiveSceneChanged() {
    ClearAndLoadCoreScene();
}

void CoreSceneLoader::LoadCoreScene() {
    const Ref<Scene> active = Scenes::Active();
    // Nothing beside the boot scene, nor beside a copy of the core scene opened on its own, nor beside the blank
    // scene that there is before the first load.
    if (!active || active->BuildIndex() == 0 || active->Path() == coreScene) return;
    if (!Use<ContentFiles>().FindScene(active->Path())) return;
    loadedCoreScene = Scenes::Load(coreScene, LoadMode::Additive);
}

void CoreSceneLoader::ClearAndLoadCoreScene() {
    // A single load has already removed the old copy; one that is still there goes first.
    if (!loadedCoreScene || !Scenes::Unload(loadedCoreScene, &LoadCoreScene)) LoadCoreScene();
}

} // namespace topfloor
