/*
 * Turns content nodes into a tree of scene objects in stages. Apply walks a description
 * recursively and makes objects and components at once, but what is said about component fields is
 * only collected in `parts`. ReadFields then settles layers and static flags from the parents and
 * reads the collected fields, now that the objects they may name exist. Finish has to follow a
 * build: it reads again the parts that wait for another scene, checks required fields and calls
 * OnLoad. Descriptions are read in the order they were collected, which is how a scene changes
 * what its template says.
 */
#include "engine/content/ObjectBuilder.h"

#include <fmt/core.h>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"
#include "engine/fields/ClassRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

constexpr const char* defaultName = "Object";

// An empty key gives the null character here, which is no capital. The cast is needed because
// isupper is undefined for negative values.
bool IsComponentKey(const std::string& key) {
    return std::isupper(static_cast<unsigned char>(key[0]));
}

} // namespace

void ObjectBuilder::BuildScene(Scene& scene) {
    const Node* file = Use<ContentFiles>().FindDocument(scene.Path());
    if (!file) throw ContentError(fmt::format("{}.yaml: the file is missing", scene.Path()));
    for (const Node& root : file->Items()) Apply(root, scene.Adopt(std::make_unique<SceneObject>(defaultName)));
    ReadFields(scene);
}

void ObjectBuilder::BuildTemplate(Scene& scene, const Node& name) {
    ApplyTemplate(name, scene.Adopt(std::make_unique<SceneObject>(defaultName)));
    ReadFields(scene);
}

void ObjectBuilder::Apply(const Node& description, SceneObject& object) {
    // The template goes first, so that the entries below can change what it made.
    if (const Node* name = description.Find("template")) ApplyTemplate(*name, object);

    for (const Node& entry : description.Entries()) {
        if (entry.Key() == "template" || entry.Key() == "overrides") continue;
        BlameOn(entry, [&] {
            if (IsComponentKey(entry.Key())) return ApplyComponent(entry, object);
            if (ApplyProperty(entry, object)) return;

            const ClassRegistry::ObjectKey build = Use<ClassRegistry>().FindObjectKey(entry.Key());
            if (!build) entry.Fail("an object has no such key");
            ContentReader reader(&object);
            build(object, entry, reader);
        });
    }

    // Overrides go last, because their paths may lead to objects that the template or `children`
    // has only just made.
    if (const Node* overrides = description.Find("overrides")) {
        for (const Node& entry : overrides->Entries()) Apply(entry, FindBelow(object, entry.Key(), entry));
    }
}

void ObjectBuilder::ApplyTemplate(const Node& name, SceneObject& object) {
    const std::string& path = name.Text();
    const Node* file = Use<ContentFiles>().FindDocument("templates/" + path);
    if (!file) name.Fail(fmt::format("there is no template '{}'", path));
    // The list holds only the templates being applied right now. Using one twice side by side is
    // fine, but A within B within A is refused.
    if (std::ranges::count(openTemplates, path)) name.Fail(fmt::format("the template '{}' contains itself", path));

    openTemplates.push_back(path);
    Apply(*file, object);
    openTemplates.pop_back();
    // Without a name in the file, "props/Crate" gives "Crate"; a path with no slash is kept whole,
    // since npos + 1 is 0. A name beside the `template` key is applied after this and replaces it.
    if (!file->Find("name")) object.SetName(path.substr(path.rfind('/') + 1));
}

bool ObjectBuilder::ApplyProperty(const Node& entry, SceneObject& object) {
    const std::string& key = entry.Key();
    if (key == "name") {
        object.SetName(entry.Text());
    } else if (key == "at") {
        object.GetTransform().SetLocalPosition(ReadAs<Vec3>(entry));
    } else if (key == "turn") {
        object.GetTransform().SetLocalRotation(ReadAs<Quat>(entry));
    } else if (key == "scale") {
        object.GetTransform().SetLocalScale(ReadAs<Vec3>(entry));
    } else if (key == "active") {
        object.SetActive(ReadAs<bool>(entry));
    } else if (key == "layer") {
        object.SetLayer(Layers::Read(entry));
        // Remembered so that a stated layer 0 is not taken for an unset one and replaced by the
        // parent's.
        withOwnLayer.insert(&object);
    } else if (key == "static") {
        object.SetStatic(ReadAs<bool>(entry));
        withOwnStatic.insert(&object);
    } else if (key == "children") {
        for (const Node& child : entry.Items()) Apply(child, object.Adopt(std::make_unique<SceneObject>(defaultName)));
    } else {
        return false;
    }
    return true;
}

void ObjectBuilder::ApplyComponent(const Node& entry, SceneObject& object) {
    std::vector<Part*>& siblings = partsOf[&object];
    // The whole key must match. "Light" in a template and "Light" again in the scene are one part
    // with two descriptions, while "Light.left" is a part of its own.
    if (const auto known = std::ranges::find(siblings, entry.Key(), &Part::key); known != siblings.end()) {
        (*known)->descriptions.push_back(&entry);
        return;
    }

    // A component that an object key made, such as a model's renderer, can be overridden like any other.
    Component* component = object.GetComponent(entry.Key()).Get();
    const bool isUnclaimed = component && &component->Class() == Use<ClassRegistry>().Find(entry.Key()) &&
                             !std::ranges::count(siblings, component, &Part::component);
    if (!isUnclaimed) {
        const std::string className = entry.Key().substr(0, entry.Key().find('.'));
        std::unique_ptr<Described> made = Use<ClassRegistry>().Create(className, ClassOf<Component>(), entry);
        // A plain Transform may give way to a special kind, but an object that has a special kind
        // accepts no other.
        if (dynamic_cast<Transform*>(made.get()) && typeid(*object.transform) != typeid(Transform)) {
            entry.Fail("the object has a transform of its own kind already");
        }
        component = &object.Attach(std::move(made));
    }
    // A deque leaves its elements in place as it grows at the end, so the pointers in `partsOf`
    // stay valid.
    siblings.push_back(&parts.emplace_back(Part{component, entry.Key(), {&entry}}));
}

// A parent must be settled before its children, as each object copies from its direct parent only.
void ObjectBuilder::InheritFromParent(SceneObject& object) {
    if (!object.parent) return;
    if (!withOwnLayer.contains(&object) && object.layer == 0) object.SetLayer(object.parent->layer);
    if (!withOwnStatic.contains(&object) && !object.isStatic) object.SetStatic(object.parent->isStatic);
}

void ObjectBuilder::ReadFields(const Scene& scene) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
        root->ForEachObject(Search::All, [this](SceneObject& object) { InheritFromParent(object); });
    }
    for (Part& part : parts) ReadFields(part, false);
}

void ObjectBuilder::ReadFields(Part& part, bool reachesOtherScenes) {
    Component& component = *part.component;
    const ClassInfo& info = component.Class();
    ContentReader reader(&component.GetObject());
    reader.reachesOtherScenes = reachesOtherScenes;

    for (const Node* description : part.descriptions) {
        for (const Node& entry : description->Entries()) {
            if (entry.Key() == "enabled") {
                component.enabled = ReadAs<bool>(entry);
            } else {
                info.ReadField(WholeObject(component), entry, reader);
            }
        }
        reader.overriding = true;
    }
    part.awaitsOtherScene = reader.awaitsOtherScene;
}

void ObjectBuilder::Finish() {
    for (Part& part : parts) {
        // The part records that some reference waited, not which one, so all its fields are read
        // again.
        if (part.awaitsOtherScene) ReadFields(part, true);
        const auto isStated = [&](std::string_view field) {
            return std::ranges::any_of(part.descriptions, [&](const Node* said) { return said->Find(field); });
        };
        part.component->Class().CheckRequired(WholeObject(*part.component), *part.descriptions.back(), isStated);
    }
    // This is a loop of its own so that no OnLoad runs before every part has its references and
    // has passed its check.
    for (const Part& part : parts) BlameOn(*part.descriptions.back(), [&] { part.component->OnLoad(); });
}

} // namespace topfloor
