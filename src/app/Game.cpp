/*
 * Registers the classes and their wake order, starts the SDK and then asks for the first scene, in
 * that order, so that the scene's objects find all three in place.
 */
#include "app/Game.h"

#include "app/Register.h"
#include "app/WakeOrder.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/fields/ClassRegistry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "flow/startup/CoreSceneLoader.h"
#include "sdk/BuildSettings.h"
#include "sdk/Sdk.h"

namespace topfloor {

std::filesystem::path ContentDirectory() {
    return TOPFLOOR_CONTENT_DIR;
}

void StartGame() {
    RegisterGame(Use<ClassRegistry>());
    Use<Lifecycle>().SetWakeOrder(GameWakeOrder());
    Sdk::Initialize(BuildSettings::SdkApplicationKey());

    if (Use<ContentFiles>().IndexedScenes().empty()) {
        Log::Info("game.yaml lists no scenes, so the game shows an empty one");
        // An empty index isn't an error: the game runs on without the core loader or a scene.
        return;
    }
    CoreSceneLoader::Init();
    Scenes::Load(0);
}

} // namespace topfloor
