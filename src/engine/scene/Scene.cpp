/*
 * Owns the root objects of a scene, and through them all that is below, and resolves the scene
 * names used in content. Adopt only takes ownership; TakeRoot also has Lifecycle inform the
 * components and refresh them under the new scene.
 */
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include "engine/content/ContentFiles.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/Lifecycle.h"

namespace topfloor {

Scene::Scene(std::string path, State state) : path(std::move(path)), state(state) {}

Scene::~Scene() {
    // Find and the check allow for a scene that is destroyed when there is no Graveyard.
    if (auto* graveyard = Services::Find<Graveyard>()) graveyard->Clear(*this);
    // The roots are freed after this body, so all of them are still whole while the Refs are
    // emptied.
    for (const auto& root : roots) Graveyard::Expire(*root);
}

int Scene::BuildIndex() const {
    const std::vector<std::string> listed = Use<ContentFiles>().IndexedScenes();
    const auto found = std::ranges::find(listed, path);
    return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> all;
    all.reserve(roots.size());
    for (const auto& root : roots) all.emplace_back(*root);
    return all;
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> root) {
    root->scene = this;
    return *roots.emplace_back(std::move(root));
}

void Scene::TakeRoot(SceneObject& root) {
    Lifecycle::MovedToScene(Adopt(root.Detach()));
}

void ScenePath::ReadFrom(const Node& node, Reader&) {
    // A null value is allowed and leaves the field without a scene.
    if (node.IsNull()) return path.clear();
    const std::optional<std::string> found = Use<ContentFiles>().FindScene(node.Text());
    if (!found) node.Fail(fmt::format("there is no scene '{}'", node.Text()));
    path = *found;
}

} // namespace topfloor
