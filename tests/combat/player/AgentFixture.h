#pragma once

#include "app/Register.h"
#include "combat/Units.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/player/PlayerTargetUnit.h"
#include "engine/content/AssetLibrary.h"
#include "engine/physics/Rigidbody.h"
#include "framework/ValueVariables.h"
#include "support/EngineTest.h"

namespace topfloor {

/// The real agent template standing on a floor, with the timer service, the unit registry and the wardrobe (the
/// outfits and the inventory) beside it.
class AgentFixture : public EngineTest {
protected:
    AgentFixture() { RegisterGame(Use<ClassRegistry>()); }

    /// Loads the agent with `more` objects beside it, and plays its first frame, after which its body waits switched
    /// off for the level start.
    /// `agentFields` adds to the agent's own components, such as `, Character: {gravity: 0}`.
    void LoadAgent(const std::string& more = "", const std::string& agentFields = "") {
        LoadScene(R"([
            {name: Services, SingletonTimer: {}, UnitsManager: {}},
            {template: outfits/wardrobe)" +
                  wardrobeFields + R"(},
            {name: Floor, layer: Walls, at: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}},
            {template: player/agent, at: [0, 0.02, 0])" +
                  agentFields + "}" + more + "]");
        Step();
        agent = Get<Character>("Agent");
        stats = Get<PlayerStatsHandler>("Agent");
        unit = Get<PlayerTargetUnit>("Agent");
        body = Get<Rigidbody>("Agent");
    }

    static Ref<Vector2Variable> Stick() { return LoadAsset<Vector2Variable>("player/stick"); }
    static Ref<FloatVariable> Speed() { return LoadAsset<FloatVariable>("player/speed"); }

    /// Adds to the wardrobe's components, such as `, PlayerInventory: {perksHolder: Perks}`.
    std::string wardrobeFields;
    Ref<Character> agent;
    Ref<PlayerStatsHandler> stats;
    Ref<PlayerTargetUnit> unit;
    Ref<Rigidbody> body;
};

} // namespace topfloor
