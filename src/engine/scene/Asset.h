#pragma once

#include "engine/fields/Fields.h"

namespace topfloor {

/// Data that is shared and belongs to no scene. One loaded from content stays until the game ends; one made at run
/// time goes when no Ref points to it any more.
class Asset : public Object {
public:
    /// Where content keeps assets of this kind. A derived class may name another folder.
    static constexpr std::string_view folder = "assets";

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::string Path() const override { return "asset " + name; }

protected:
    /// Runs once, when the asset has been loaded, made or copied and its fields are set. While loading, an exception
    /// becomes a content error.
    virtual void OnEnable() {}

private:
    friend class AssetLibrary;
    friend Ref<Asset> AdoptAsset(std::unique_ptr<Asset> asset);

    std::string name;
};

/// Enables an asset that was made at run time and hands it to the engine.
Ref<Asset> AdoptAsset(std::unique_ptr<Asset> asset);

/// A new asset, made from the constructor's arguments.
template <std::derived_from<Asset> T, class... Args>
Ref<T> CreateAsset(Args&&... args) {
    ClassOf<T>();
    return AdoptAsset(std::make_unique<T>(std::forward<Args>(args)...)).template As<T>();
}

/// A new asset with the same name and listed fields.
template <std::derived_from<Asset> T>
Ref<T> CopyAsset(const T& original) {
    std::unique_ptr<Asset> copy = Downcast<Asset>(CopyOf(original));
    copy->SetName(original.Name());
    return AdoptAsset(std::move(copy)).template As<T>();
}

} // namespace topfloor
