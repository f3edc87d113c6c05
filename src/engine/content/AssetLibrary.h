#pragma once

#include <map>

#include "engine/core/Service.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Scene.h"

namespace topfloor {

/// The assets and templates of content. Each is made on first use and stays until the game ends.
class AssetLibrary : public Service {
public:
    /// The asset that a node names or spells out. The name a/b is the file a/b.yaml, or the entry b of a.yaml.
    /// An asset is written as `{ClassName: {fields}}`, or as its bare fields when it is of the class `usual`.
    Asset& GetAsset(const Node& node, std::string_view folder, const ClassInfo& usual);
    /// The template that a node names.
    SceneObject& GetTemplate(const Node& name);
    /// Builds a template and drops it again, to find its faults. It may lack required fields that its users fill in.
    static void CheckTemplate(const std::string& name);

    /// For assets that are not written in YAML: the one kept under `key`, or else what `make` returns.
    template <std::derived_from<Asset> T, class Make>
    Ref<T> Remember(const std::string& key, Make make) {
        if (!remembered.contains(key)) remembered.emplace(key, make());
        return remembered.at(key).template As<T>();
    }

    /// Frees everything, while the services that assets may need are still there.
    void Clear();

private:
    Asset& Build(const Node& description, const std::string& name, const ClassInfo& usual);

    std::map<const Node*, std::unique_ptr<Asset>> assets;
    std::map<std::string, std::unique_ptr<Scene>> templates;
    std::map<std::string, Ref<Asset>> remembered;
};

/// A node that holds `text`, for naming content from code.
Node NameInCode(std::string_view text);
/// Reads what belongs to no scene: it can refer to assets and templates only.
std::unique_ptr<Reader> MakeAssetReader();

/// The asset of that name. Throws a ContentError when there is none, or it is no T.
template <std::derived_from<Asset> T>
Ref<T> LoadAsset(std::string_view name) {
    Ref<T> asset;
    ReadValue(NameInCode(name), *MakeAssetReader(), asset);
    return asset;
}

/// The template of that name, ready for Instantiate. Throws a ContentError when there is none.
Ref<SceneObject> LoadTemplate(std::string_view name);

} // namespace topfloor
