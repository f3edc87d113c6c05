/*
 * Names each copy of an asset after its owner, and sends default-keeping assets back to their
 * defaults when the active scene changes.
 */
#include "framework/GeneratableAsset.h"

#include "engine/scene/Scenes.h"

namespace topfloor {

Ref<IGeneratable> GeneratableAsset::GetClone(const std::string& generatedName) {
    std::unique_ptr<Asset> copy = Downcast<Asset>(CopyOf(*this));
    copy->SetName(Name() + " [" + generatedName + "]");
    return AdoptAsset(std::move(copy)).As<IGeneratable>();
}

void ScriptableWithDefault::OnEnable() {
    Use<Scenes>().EventActiveSceneChanged += {this, &ScriptableWithDefault::SceneChanged};
    Enabling();
}

void ScriptableWithDefault::SceneChanged(const Ref<Scene>& scene1, const Ref<Scene>& scene2) {
    // An event with the same scene on both sides leaves the values alone.
    if (scene1.Target() != scene2.Target()) SetToDefault(false);
}

} // namespace topfloor
