#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Scene.h"

namespace topfloor {

/// An asset that can make a copy of itself for one owner.
class IGeneratable {
public:
    virtual ~IGeneratable() = default;
    virtual Ref<IGeneratable> GetClone(const std::string& generatedName) = 0;
};

/// A data asset that hands out named copies: "Name [owner]", with the same listed fields and no listeners.
class GeneratableAsset : public Asset, public IGeneratable {
public:
    Ref<IGeneratable> GetClone(const std::string& generatedName) override;
};

/// A data asset that goes back to its default whenever another scene becomes the active one.
class ScriptableWithDefault : public GeneratableAsset {
public:
    virtual void SaveDefault() = 0;
    virtual void SetToDefault(bool editorchange) = 0;
    /// For tools.
    void _SetToDefault(bool editorchange) { SetToDefault(editorchange); }

protected:
    /// Runs each time the asset is enabled, after it has begun to follow scene changes.
    virtual void Enabling() {}
    void OnEnable() override;

private:
    void SceneChanged(const Ref<Scene>& scene1, const Ref<Scene>& scene2);
};

} // namespace topfloor
