/*
 * Queues requests to load and unload scenes, then carries them out in ApplyRequests, unloads
 * before loads. A load first fills a sleeping scene with its objects; for a single load,
 * MakeActive then frees the other scenes except the kept one. Wake finishes all that arrived,
 * marks them loaded and refreshes their objects in one go. The list `scenes` owns what has been
 * built, while a scene still waiting is owned by its request.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/Lifecycle.h"

namespace topfloor {
namespace {

/// Runs a step of a load, and answers whether it went well.
template <class Step>
bool Attempt(Step step) {
    // Set only after the step returns, so a step that throws leaves it false.
    bool succeeded = false;
    Guarded(nullptr, [&] {
        step();
        succeeded = true;
    });
    return succeeded;
}

} // namespace

/// A scene that has been built and waits to wake.
struct Scenes::Arrival {
    Ref<Scene> scene;
    ObjectBuilder builder;
};

Scenes::Scenes() {
    // The kept scene must come first in the list, because Kept() answers with the front.
    scenes.push_back(std::make_unique<Scene>("kept", Scene::State::Loaded));
    active = *scenes.emplace_back(std::make_unique<Scene>("untitled", Scene::State::Loaded));
}

Ref<Scene> Scenes::Load(std::string_view name, LoadMode mode) {
    const std::optional<std::string> path = Use<ContentFiles>().FindScene(name);
    if (!path) throw std::invalid_argument(fmt::format("there is no scene '{}'", name));

    auto& loads = Use<Scenes>().loads;
    // What was asked for earlier would be replaced before it had run for a frame.
    if (mode == LoadMode::Single) loads.clear();
    // The scene exists from the moment of the request, empty and asleep, so the caller can hold a
    // reference to it before anything is built.
    loads.push_back({std::make_unique<Scene>(*path, Scene::State::Sleeping), mode});
    return *loads.back().scene;
}

Ref<Scene> Scenes::Load(int buildIndex, LoadMode mode) {
    const std::vector<std::string> listed = Use<ContentFiles>().IndexedScenes();
    if (buildIndex < 0 || buildIndex >= std::ssize(listed)) {
        throw std::invalid_argument(fmt::format("there is no scene with the index {}", buildIndex));
    }
    return Load(listed[buildIndex], mode);
}

bool Scenes::Unload(const Ref<Scene>& scene, Callback<> onUnloaded) {
    Scenes& self = Use<Scenes>();
    if (!scene || scene == self.active || scene == &self.Kept()) return false;
    self.unloads.push_back({scene, std::move(onUnloaded)});
    return true;
}

std::vector<Ref<Scene>> Scenes::Loaded() {
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : Use<Scenes>().scenes) loaded.emplace_back(*scene);
    return loaded;
}

void Scenes::ApplyRequests() {
    // The list is taken away before the loop, so an unload that a callback asks for lands in the
    // emptied list and waits for the next call.
    for (const UnloadRequest& request : std::exchange(unloads, {})) {
        // A scene whose load is still queued is freed here with its request. The callback below
        // runs all the same.
        std::erase_if(loads, [&](const LoadRequest& load) { return request.scene == load.scene.get(); });
        if (request.scene && request.scene != active) UnloadNow({request.scene});
        request.onUnloaded();
    }
    if (!loads.empty()) ApplyLoads();
}

void Scenes::ApplyLoads() {
    std::vector<Arrival> arrivals;
    // A single load that a listener asks for on the way waits for the next frame.
    for (bool first = true; !loads.empty() && (first || loads.front().mode == LoadMode::Additive); first = false) {
        // Taken off the queue before building, since a Load made meanwhile may clear or grow
        // `loads` and would leave a reference into it dangling.
        LoadRequest request = std::move(loads.front());
        loads.erase(loads.begin());
        Scene& scene = *request.scene;

        ObjectBuilder builder;
        // On failure the request goes out of scope and frees its scene. MakeActive is not reached,
        // so the old scenes stay.
        if (!Attempt([&] { builder.BuildScene(scene); })) continue;
        scenes.push_back(std::move(request.scene));
        arrivals.push_back({scene, std::move(builder)});
        // A single load can only be the first of a pass, so it does not unload a scene that
        // arrived in the same pass.
        if (request.mode == LoadMode::Single) MakeActive(scene);
    }
    Wake(arrivals);
}

void Scenes::MakeActive(Scene& scene) {
    std::vector<Ref<Scene>> leaving = Loaded();
    std::erase_if(leaving, [&](const Ref<Scene>& other) { return other == &scene || other == &Kept(); });
    UnloadNow(leaving);

    const Ref<Scene> previous = std::exchange(active, scene);
    Time::Get().sceneStart = Time::Precise();
    EventActiveSceneChanged(previous, active);
}

void Scenes::Wake(std::vector<Arrival>& arrivals) {
    std::vector<Ref<SceneObject>> roots;
    for (Arrival& arrival : arrivals) {
        const bool sound = Attempt([&] { arrival.builder.Finish(); });
        // The game must have an active scene, so a faulty one is left empty.
        for (const Ref<SceneObject>& root : arrival.scene->Roots()) {
            if (sound) {
                roots.push_back(root);
            } else {
                root->SetActive(false);
                Destroy(root);
            }
        }
    }
    // All scenes are marked before the one Refresh, because an object counts as active only in a
    // scene that runs.
    for (const Arrival& arrival : arrivals) arrival.scene->state = Scene::State::Loaded;
    Lifecycle::Refresh(roots);

    for (const Arrival& arrival : arrivals) {
        arrival.scene->EventLoaded();
        EventSceneLoaded(arrival.scene);
    }
}

void Scenes::UnloadNow(const std::vector<Ref<Scene>>& leaving) {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Scene>& scene : leaving) {
        scene->state = Scene::State::Sleeping;
        for (const Ref<SceneObject>& root : scene->Roots()) roots.push_back(root);
    }
    Lifecycle::Retire(roots);

    // The scenes point into each other, so all are cut off before any is freed.
    for (const Ref<Scene>& scene : leaving) Use<Graveyard>().Clear(*scene);
    for (const Ref<Scene>& scene : leaving) {
        for (const auto& root : scene->roots) Graveyard::Expire(*root);
    }
    for (const Ref<Scene>& scene : leaving) {
        const auto place = std::ranges::find(scenes, scene.Get(), &std::unique_ptr<Scene>::get);
        // Every scene passed in must be in the list, as the result of the search is used
        // unchecked. The scene is moved out first, so its destructor runs after the list has let
        // go of it.
        const std::unique_ptr<Scene> freed = std::move(*place);
        scenes.erase(place);
    }
}

} // namespace topfloor
