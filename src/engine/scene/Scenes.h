#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"

namespace topfloor {

enum class LoadMode {
    /// Replaces every loaded scene, and becomes the active one.
    Single,
    /// Joins the scenes that are loaded.
    Additive,
};

/// Loads and unloads scenes. A request returns at once and is carried out at the end of the frame.
///
/// A load builds the new scene, unloads the old ones, and raises EventActiveSceneChanged. It then builds the scenes
/// that were asked for meanwhile, resolves references between them all, and wakes them together. A scene with faulty
/// content is logged and dropped; if it cannot even be built, the old scenes run on.
class Scenes : public Service {
public:
    Scenes();

    /// Asks for a scene by its path or its name. Throws when there is none such.
    static Ref<Scene> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static Ref<Scene> Load(const ScenePath& scene, LoadMode mode = LoadMode::Single) { return Load(scene.path, mode); }
    static Ref<Scene> Load(int buildIndex, LoadMode mode = LoadMode::Single);
    /// Asks for a scene to be unloaded. Refuses, with false, the active scene and one that is not alive.
    static bool Unload(const Ref<Scene>& scene, Callback<> onUnloaded = {});

    /// The scene that new objects go to. Before the first load it is an empty one.
    static Ref<Scene> Active() { return Use<Scenes>().active; }
    /// The scene of kept objects, then the others in the order of loading.
    static std::vector<Ref<Scene>> Loaded();
    Scene& Kept() const { return *scenes.front(); }

    /// Raised with the previous scene, which is no longer alive, and the new one, which has not woken yet.
    Event<Ref<Scene>, Ref<Scene>> EventActiveSceneChanged;
    /// Raised for each scene once all that were loaded with it have woken.
    Event<Ref<Scene>> EventSceneLoaded;

private:
    friend class Engine;

    struct LoadRequest {
        std::unique_ptr<Scene> scene;
        LoadMode mode;
    };
    struct UnloadRequest {
        Ref<Scene> scene;
        Callback<> onUnloaded;
    };
    struct Arrival;

    /// Carries out the requests made so far. No game code may be on the stack.
    void ApplyRequests();
    void ApplyLoads();
    void MakeActive(Scene& scene);
    void Wake(std::vector<Arrival>& arrivals);
    void UnloadNow(const std::vector<Ref<Scene>>& leaving);
    void UnloadAll() { UnloadNow(Loaded()); }

    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> active;
    std::vector<LoadRequest> loads;
    std::vector<UnloadRequest> unloads;
};

} // namespace topfloor
