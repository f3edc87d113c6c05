#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace topfloor {

struct SceneUtils {
    /// Every component that is a T under the roots of the active scene, roots in scene order, each root before its
    /// descendants. Inactive objects count only when `includeInactive`.
    template <class T>
    static std::vector<Ref<T>> FindInterfacesOfType(bool includeInactive) {
        std::vector<Ref<T>> found;
        const Ref<Scene> scene = Scenes::Active();
        if (!scene) return found;
        const Search search = includeInactive ? Search::All : Search::Active;
        for (const Ref<SceneObject>& root : scene->Roots()) {
            if (!includeInactive && !root->IsActiveSelf()) continue;
            for (const Ref<T>& match : root->GetComponentsInChildren<T>(search)) found.push_back(match);
        }
        return found;
    }
};

} // namespace topfloor
