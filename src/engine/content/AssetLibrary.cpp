/*
 * Finds the descriptions of assets and templates, builds each on first request and hands out the
 * same object afterwards. GetAsset turns a name into a node of a content document and uses that
 * node's address as the asset's identity; Build then creates, lists, fills and enables the asset.
 * Templates are kept by name instead, each in a scene of its own. A build that throws takes its
 * entry out again, so a later request starts afresh.
 */
#include "engine/content/AssetLibrary.h"

#include <fmt/core.h>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/fields/ClassRegistry.h"

namespace topfloor {
namespace {

const Node& FindDescription(const Node& name, std::string_view folder) {
    ContentFiles& files = Use<ContentFiles>();
    const std::string path = fmt::format("{}/{}", folder, name.Text());
    if (const Node* file = files.FindDocument(path)) return *file;

    // A file of its own wins over an entry in a collection. For the name a/b in folder f,
    // f/a/b.yaml is tried first, then the entry b of f/a.yaml; a bare b is looked up in f.yaml.
    // The folder guarantees that there is a slash.
    const std::size_t slash = path.rfind('/');
    const Node* collection = files.FindDocument(path.substr(0, slash));
    const Node* entry = collection ? collection->Find(path.substr(slash + 1)) : nullptr;
    if (!entry) name.Fail(fmt::format("there is no '{}' in {}/", name.Text(), folder));
    return *entry;
}

/// Fields begin with a small letter or an underscore, classes with a capital.
bool NamesItsClass(const Node& description) {
    return description.Entries().size() == 1 &&
           std::isupper(static_cast<unsigned char>(description.Entries().front().Key()[0]));
}

} // namespace

Asset& AssetLibrary::GetAsset(const Node& node, std::string_view folder, const ClassInfo& usual) {
    const Node& description = node.IsText() ? FindDescription(node, folder) : node;
    // Different names that lead to one description share its asset. This relies on nodes staying
    // at their address while the asset is listed.
    if (const auto known = assets.find(&description); known != assets.end()) return *known->second;
    return Build(description, node.IsText() ? node.Text().substr(node.Text().rfind('/') + 1) : node.Key(), usual);
}

Asset& AssetLibrary::Build(const Node& description, const std::string& name, const ClassInfo& usual) {
    const bool namesClass = NamesItsClass(description);
    const Node& body = namesClass ? description.Entries().front() : description;
    // Bare fields need a usual class that can be created and says more than plain Asset.
    if (!namesClass && (!usual.create || &usual == &ClassOf<Asset>())) body.Fail("the asset must name its class");

    // It is listed before its fields are read, so that assets can refer to each other in a ring.
    std::unique_ptr<Asset> made =
        Downcast<Asset>(namesClass ? Use<ClassRegistry>().Create(body.Key(), ClassOf<Asset>(), body) : usual.create());
    Asset& asset = *assets.emplace(&description, std::move(made)).first->second;
    try {
        asset.SetName(name);
        ContentReader reader(nullptr);
        asset.Class().Read(WholeObject(asset), body, reader);
        BlameOn(body, [&] { asset.OnEnable(); });
    } catch (...) {
        // Otherwise the next request would find a half-read asset and take it for a finished one.
        assets.erase(&description);
        throw;
    }
    return asset;
}

SceneObject& AssetLibrary::GetTemplate(const Node& name) {
    // The entry exists before the build, and a map's iterators survive insertions, so building may
    // add further templates without upsetting it.
    const auto [entry, isNew] = templates.try_emplace(name.Text());
    if (isNew) {
        entry->second = std::make_unique<Scene>("templates/" + name.Text(), Scene::State::Templates);
        try {
            ObjectBuilder builder;
            builder.BuildTemplate(*entry->second, name);
            builder.Finish();
        } catch (...) {
            templates.erase(entry);
            throw;
        }
    }
    return *entry->second->Roots().at(0);
}

void AssetLibrary::CheckTemplate(const std::string& name) {
    Scene scene("templates/" + name, Scene::State::Templates);
    // Uses a scene that dies on return, apart from the kept templates, and does not call Finish as
    // GetTemplate does.
    ObjectBuilder().BuildTemplate(scene, NameInCode(name));
}

void AssetLibrary::Clear() {
    remembered.clear();
    // Templates go before the assets, which their objects may refer to.
    templates.clear();
    assets.clear();
}

Node NameInCode(std::string_view text) {
    return Node::Parse("", "the game's code").WithText(text);
}

std::unique_ptr<Reader> MakeAssetReader() {
    return std::make_unique<ContentReader>(nullptr);
}

Ref<SceneObject> LoadTemplate(std::string_view name) {
    return Use<AssetLibrary>().GetTemplate(NameInCode(name));
}

} // namespace topfloor
