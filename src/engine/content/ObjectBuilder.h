#pragma once

#include <deque>
#include <set>
#include <unordered_map>

#include "engine/scene/Scene.h"

namespace topfloor {

/// Makes the sleeping objects that a scene or template file describes. Any fault throws a ContentError.
///
/// All objects are made before any field is read, so a field can name an object that is written further down.
class ObjectBuilder {
public:
    /// Builds the file at the scene's path.
    void BuildScene(Scene& scene);
    /// Builds the named template as the scene's one root.
    void BuildTemplate(Scene& scene, const Node& name);
    /// Resolves references into other scenes, checks required fields, and calls OnLoad.
    void Finish();

private:
    /// A component with all that is said about it: the innermost template first, the last override last.
    struct Part {
        Component* component;
        /// A class's name, with ".label" behind it to tell two of one class apart.
        std::string key;
        std::vector<const Node*> descriptions;
        bool awaitsOtherScene = false;
    };

    void Apply(const Node& description, SceneObject& object);
    void ApplyTemplate(const Node& name, SceneObject& object);
    bool ApplyProperty(const Node& entry, SceneObject& object);
    void ApplyComponent(const Node& entry, SceneObject& object);
    void InheritFromParent(SceneObject& object);
    void ReadFields(const Scene& scene);
    static void ReadFields(Part& part, bool reachesOtherScenes);

    std::deque<Part> parts;
    std::unordered_map<const SceneObject*, std::vector<Part*>> partsOf;
    std::set<const SceneObject*> withOwnLayer;
    std::set<const SceneObject*> withOwnStatic;
    std::vector<std::string> openTemplates;
};

} // namespace topfloor
