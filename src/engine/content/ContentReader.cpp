/*
 * Turns the references written in content into pointers to live objects. Resolve tells the
 * notations apart: assets and templates go to the AssetLibrary, a plain text is searched for
 * around the origin, and a scene with an object is searched for among the loaded scenes. These
 * ways lead to an object and then to Pick or the target's own test, which decides whether the
 * object or one of its components fits. What cannot be found or does not fit is reported at the
 * node that asked for it.
 */
#include "engine/content/ContentReader.h"

#include <fmt/core.h>

#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentFiles.h"
#include "engine/fields/ClassRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

/// A path with an optional ":ClassName" behind it.
struct Address {
    // Both parts are views into the text, which must outlive the address. Only the first colon
    // divides: A:B:C has the path A and the class B:C.
    explicit Address(std::string_view text) : path(text.substr(0, text.find(':'))) {
        if (path.size() < text.size()) className = text.substr(path.size() + 1);
    }

    std::string_view path;
    std::string_view className;
};

SceneObject* ParentOf(const SceneObject& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? &parent->GetObject() : nullptr;
}

/// The object that a path leads to from anywhere within the scopes; null for none. Where several match, the one that
/// lies highest wins, and a tie is a fault.
SceneObject* FindWithin(Objects level, std::string_view path, const Node& place) {
    // Searches level by level. For Door/Lock, a Door without a Lock below it does not count, and
    // the search goes on past it.
    const std::size_t slash = path.find('/');
    while (!level.empty()) {
        SceneObject* found = nullptr;
        Objects below;
        for (const Ref<SceneObject>& object : level) {
            // Children are gathered even from objects whose name does not match, since the path
            // may begin at any depth.
            for (const Ref<Transform>& child : object->GetTransform().Children())
                below.emplace_back(child->GetObject());
            if (object->Name() != path.substr(0, slash)) continue;
            const Ref<SceneObject> end = slash == path.npos ? object : object->FindChild(path.substr(slash + 1));
            // The whole level is examined before anything is returned, so a tie does not depend on
            // the order of siblings.
            if (end && found) place.Fail(fmt::format("'{}' could be {} or {}", path, found->Path(), end->Path()));
            if (end) found = end.Get();
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

/// Follows a path that begins with "." or "..".
SceneObject* Follow(SceneObject* object, std::string_view path) {
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Takes the slash along with the step. The last step has none, and the minimum then keeps
        // the cut within the path: "../Lamp" leaves "Lamp", then nothing.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            // Going above a root gives null, which ends the loop and is reported by PickOrFail.
            object = ParentOf(*object);
        } else if (step != ".") {
            object = object->FindChild(step).Get();
        }
    }
    return object;
}

/// The object itself or the first of its components, whichever the target accepts.
Object* Pick(SceneObject& object, const RefTarget& target, std::string_view className) {
    // A named class limits the choice to that component; the object itself is not considered, even
    // if the target would accept it.
    if (!className.empty()) {
        Component* component = object.GetComponent(className).Get();
        return component && target.accepts(*component) ? component : nullptr;
    }
    if (target.accepts(object)) return &object;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (target.accepts(*component)) return component.Get();
    }
    return nullptr;
}

Object& PickOrFail(SceneObject* object, const RefTarget& target, const Address& address, const Node& place) {
    if (!object) place.Fail(fmt::format("there is no object '{}'", address.path));
    Object* picked = Pick(*object, target, address.className);
    if (!picked) {
        place.Fail(fmt::format("{} has no {}", object->Path(),
                               address.className.empty() ? target.description : address.className));
    }
    return *picked;
}

Object& ResolveAsset(const Node& node, std::string_view folder, const ClassInfo& usual, const RefTarget& target) {
    Asset& asset = Use<AssetLibrary>().GetAsset(node, folder, usual);
    // Tested only once the asset is there, because a description can name a class other than the
    // usual one.
    if (!target.accepts(asset)) node.Fail(fmt::format("'{}' is not a kind of {}", asset.Name(), target.description));
    return asset;
}

} // namespace

Object* ContentReader::Resolve(const Node& node, const RefTarget& target) {
    // Must come first: for a target that is an asset, plain text is the name of an asset and not
    // of an object in the scene.
    if (target.assetClass) return &ResolveAsset(node, target.assetFolder, *target.assetClass, target);
    if (node.IsText()) return ResolveNearby(node, target);

    // The count of keys makes a node with surplus keys fail instead of having them ignored.
    const std::size_t keys = node.Entries().size();
    if (const Node* asset = node.Find("asset"); asset && keys == 1) {
        // With plain Asset as the usual class, Build insists that the description names its class.
        return &ResolveAsset(*asset, Asset::folder, ClassOf<Asset>(), target);
    }
    if (const Node* name = node.Find("template"); name && keys == 1) {
        const Address address(name->Text());
        // The path is the template's name, and the class is looked for on the template's root
        // object only.
        return &PickOrFail(&Use<AssetLibrary>().GetTemplate(name->WithText(address.path)), target, address, node);
    }
    if (node.Find("scene") && keys == 2) return ResolveInScene(node, target);
    node.Fail("expected an object's name, {template: name}, {asset: name} or {scene: name, object: name}");
}

Object* ContentReader::ResolveNearby(const Node& node, const RefTarget& target) const {
    if (!origin) node.Fail("an asset cannot refer to an object of a scene; a template is written {template: name}");
    const Address address(node.Text());

    if (address.path == "^") {
        // Begins with the origin itself, so the nearest fitting object or component wins.
        for (SceneObject* object = origin; object; object = ParentOf(*object)) {
            if (Object* picked = Pick(*object, target, address.className)) return picked;
        }
        node.Fail(fmt::format("there is no {} on {} or above it", target.description, origin->Path()));
    }
    if (address.path.starts_with('.')) return &PickOrFail(Follow(origin, address.path), target, address, node);

    // Outwards from here, so that each use of a template finds its own parts.
    SceneObject* found = nullptr;
    // Each round searches everything below one more ancestor. If two rooms each have a Switch, a
    // lamp in one finds its own before a wider scope could make the name ambiguous.
    for (SceneObject* scope = origin; scope && !found; scope = ParentOf(*scope)) {
        found = FindWithin({*scope}, address.path, node);
    }
    // The ancestors cover a single root; this takes in the scene's other roots.
    if (!found) found = FindWithin(origin->GetScene()->Roots(), address.path, node);
    return &PickOrFail(found, target, address, node);
}

Object* ContentReader::ResolveInScene(const Node& node, const RefTarget& target) {
    const Address address(node.At("object").Text());
    const std::string& name = node.At("scene").Text();
    const std::optional<std::string> path = Use<ContentFiles>().FindScene(name);
    if (!path) node.Fail(fmt::format("there is no scene '{}'", name));
    if (!origin) node.Fail("an asset cannot refer to an object of a scene");

    // Null here means not yet, not missing: the flag tells that the reference still waits for
    // other scenes to be reachable. The scene's name and the origin have been checked by then, so
    // those mistakes show up early.
    awaitsOtherScene = !reachesOtherScenes;
    if (awaitsOtherScene) return nullptr;
    if (origin->GetScene()->HoldsTemplates())
        node.Fail("a template that is copied at run time cannot refer to a scene");
    for (const Ref<Scene>& scene : Scenes::Loaded()) {
        if (scene->Path() != *path) continue;
        return &PickOrFail(FindWithin(scene->Roots(), address.path, node), target, address, node);
    }
    node.Fail(fmt::format("the scene '{}' is not loaded", name));
}

SceneObject& FindBelow(SceneObject& scope, std::string_view path, const Node& place) {
    Objects children;
    // The search starts at the children, so the scope never matches its own name.
    for (const Ref<Transform>& child : scope.GetTransform().Children()) children.emplace_back(child->GetObject());
    SceneObject* found = FindWithin(std::move(children), path, place);
    if (!found) place.Fail(fmt::format("there is no object '{}' below {}", path, scope.Name()));
    return *found;
}

} // namespace topfloor
