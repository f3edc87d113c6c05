#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

/// Objects that are loaded and unloaded together. A Ref to it is alive from the request to load it until it unloads.
class Scene final : public Object {
public:
    enum class State { Sleeping, Loaded, Templates };

    Scene(std::string path, State state);
    ~Scene() override;

    /// Its file under content/, without the extension: "levels/office_1".
    std::string Path() const override { return path; }
    /// The last part of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    /// Its place under `scenes` in content/game.yaml; -1 when it is not listed there.
    int BuildIndex() const;

    /// True from the moment its objects begin to wake until they begin to be destroyed.
    bool IsLoaded() const { return state == State::Loaded; }
    /// Templates live in a scene that never wakes.
    bool HoldsTemplates() const { return state == State::Templates; }
    std::vector<Ref<SceneObject>> Roots() const;

    /// Takes a new object as its last root, without waking it.
    SceneObject& Adopt(std::unique_ptr<SceneObject> root);
    /// Takes over a root of another scene.
    void TakeRoot(SceneObject& root);

    /// Raised once its objects have woken.
    Event<> EventLoaded;

private:
    friend class SceneObject;
    friend class Scenes;

    std::string path;
    State state;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

/// A field that names a scene. The scene must exist.
struct ScenePath {
    void ReadFrom(const Node& node, Reader&);
    bool empty() const { return path.empty(); }

    std::string path;
};

} // namespace topfloor
