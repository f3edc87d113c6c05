#include "combat/player/AgentFixture.h"
#include "engine/core/Time.h"

namespace topfloor {
namespace {

/// The agent standing in plain view of a rifleman four metres off. At the hardest difficulty he reacts in 0.25 s,
/// sooner than a disguise lets him.
class DisguiseFire : public AgentFixture {
protected:
    /// Seconds from the rifleman's first sight of the agent to the first hit, with or without the disguise owned.
    float FirstHit(bool withDisguise) {
        wardrobeFields = ", PlayerInventory: {perksHolder: Perks}";
        const std::string perk = withDisguise ? "{name: Disguise, DisguisePerk: {id: disguise}}" : "";
        LoadAgent(R"(, {name: GameConnector, GameConnector: {}}, {name: Registry, EnemyCollection: {}},
                      {template: enemies/data_manager, DataManager: {difficulty: 11}},
                      {name: Perks, children: [)" +
                  perk + R"(]},
                      {template: enemies/rifleman, name: Gunman, at: [0, 0, 4], turn: 180})");
        const float health = stats->Health();
        const float start = Time::Now();
        if (!PlayUntil([&] { return stats->Health() < health; }, 5)) return -1;
        return Time::Now() - start;
    }
};

TEST_F(DisguiseFire, AGuardHoldsHisFireLongerAgainstAnAgentWhoOwnsTheDisguise) {
    const float plain = FirstHit(false);
    const float disguised = FirstHit(true);
    ASSERT_GT(plain, 0) << "the rifleman never hit the agent";
    ASSERT_GT(disguised, 0);
    // The guard waits until 0.85 s instead of 0.25 s before his first shot.
    EXPECT_NEAR(disguised - plain, 0.6f, 0.05f) << plain << " " << disguised;
}

} // namespace
} // namespace topfloor
