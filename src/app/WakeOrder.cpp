#include "app/WakeOrder.h"

#include "ai/EnemyCollection.h"
#include "ai/tuning/DataManager.h"
#include "combat/Units.h"
#include "combat/player/Character.h"
#include "economy/PlayerInventory.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/outfits/CharacterCustomization.h"
#include "flow/FloorPlan.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "flow/locations/LocationManager.h"
#include "framework/SchemeSwapper.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

WakeOrder GameWakeOrder() {
    // Entries are &ClassOf<T>(). Whatever reads the cached remote configuration, or finds the player's parts, comes
    // after the class that fills them in.
    return {
        .first =
            {
                // Timers first, since anything may arm one as it wakes; then the remote tuning that the rest reads.
                &ClassOf<SingletonTimer>(),
                &ClassOf<RemoteConfigInitter>(),
                // The floor, its walls and the navigation mesh are there before anything in the level looks for them.
                &ClassOf<FloorPlan>(),
                // The agent's parts, the saved progress and the camera, which the registries and the level's start
                // read.
                &ClassOf<GameConnector>(),
                &ClassOf<LevelManager>(),
                &ClassOf<DataManager>(),
                &ClassOf<CameraController2>(),
                &ClassOf<SchemeSwapper>(),
                // The location dresses the level for its contract: it reads the saved progress and swaps the colours
                // and the marked objects before the registries gather their members.
                &ClassOf<LocationManager>(),
                // The registries gather their members once the scene's look is settled.
                &ClassOf<UnitsManager>(),
                &ClassOf<EnemyCollection>(),
                // Started before the level start: the body switches itself off, which the start then switches on, the
                // outfit holds its default weapon, the inventory is there to be loaded, and the level's end listens for
                // the agent's death.
                &ClassOf<Character>(),
                &ClassOf<CharacterCustomization>(),
                &ClassOf<PlayerInventory>(),
                &ClassOf<LevelEndFunctions>(),
            },
        // Last, so that everything that listens for the start of play has subscribed when it comes.
        .last = {&ClassOf<LevelStart>()},
    };
}

} // namespace topfloor
