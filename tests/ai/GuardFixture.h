#pragma once

#include <string>
#include <string_view>

#include "ai/EnemyCollection.h"
#include "ai/guards/JohnnyFSM.h"
#include "combat/player/AgentFixture.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"

namespace topfloor {

/// The real agent at the origin, the game's sound, the level's enemy services, and guards of the real templates. A wall
/// runs along x = 3 from z = 2 to z = 8, so that whoever steps behind it at (4, 0, 5) is out of sight of a guard at (0,
/// 0, 5) but can be reached round its end. The agent fights back with its weapon, so guards that must outlast it are
/// given plenty of hit points.
class GuardFixture : public AgentFixture {
protected:
    void LoadGuards(const std::string& guards) {
        Prefs::SetFloat("G_Health", 10);
        LoadAgent(R"(,
            {name: Level, GameConnector: {}, EnemyCollection: {blockedMask: [Walls]}, NoiseTransmitter: {},
             AlertEnabler: {alertTime: 10}},
            {template: enemies/data_manager},
            {template: economy/audio},
            {name: Wall, layer: Walls, at: [3, 1, 5], BoxCollider: {size: [0.3, 2, 6]}},)" +
                  guards);
        NavMeshBuilder builder;
        builder.AddStaticColliders(*Scenes::Active());
        ASSERT_TRUE(builder.Bake());
        // The level begins: the agent's body comes on.
        agent->SetEnabled(true);
        Step();
    }

    static Ref<JohnnyFSM> Guard(std::string_view name) { return Get<JohnnyFSM>(name); }
};

} // namespace topfloor
