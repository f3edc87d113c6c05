#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace topfloor {

class Scene;

/// Keeps one fresh copy of the scene that every level shares (the timers, debug drawing, pools and the screen canvas)
/// beside whatever scene is active, except the boot scene.
class CoreSceneLoader {
public:
    static constexpr std::string_view coreScene = "scenes/core";

    /// Hooks the loader to the changes of the active scene, once, and adds the core scene to the one now active.
    static void Init();
    static void LoadCoreScene();
    static void ClearAndLoadCoreScene();

    /// The copy loaded last; empty before the first and once the engine has unloaded it.
    static const Ref<Scene>& LoadedCoreScene() { return loadedCoreScene; }

private:
    static void OnActiveSceneChanged();

    static inline Ref<Scene> loadedCoreScene;
};

} // namespace topfloor
