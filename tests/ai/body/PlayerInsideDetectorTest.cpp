#include "ai/body/PlayerInsideDetector.h"
#include "combat/perks/StealthPerk.h"
#include "combat/player/AgentFixture.h"

namespace topfloor {
namespace {

/// The agent beside a circle of radius 2 around the origin, carrying the stealth perk.
class InsideDetector : public AgentFixture {
protected:
    InsideDetector() {
        wardrobeFields = ", PlayerInventory: {perksHolder: Perks}";
        LoadAgent(R"(, {name: GameConnector, GameConnector: {}}, {name: Centre},
                    {name: Perks, children: [{name: Stealth, StealthPerk: {id: stealth}}]})");
        stealth = Get<StealthPerk>("Stealth");
        Step();
        agent->SetEnabled(true);
        detector.Setup(&Named("Centre").GetTransform(), 2);
    }

    void Stand(float x) { agent->GetTransform().SetPosition({x, 0.02f, 0}); }

    PlayerInsideDetector detector;
    Ref<StealthPerk> stealth;
};

TEST_F(InsideDetector, AHiddenAgentStaysFoundOnlyUntilItLeavesTheCircle) {
    Stand(1);
    EXPECT_TRUE(detector.IsPlayerInside());
    Stand(2);
    EXPECT_FALSE(detector.IsPlayerInside()) << "the edge is outside";

    // Hidden after it was lost, the agent is not found even well inside.
    stealth->MakeInvisible(true);
    Stand(0.5f);
    EXPECT_FALSE(detector.IsPlayerInside());

    // Found while visible, it stays found when it hides, until it steps out; then it is hidden again.
    stealth->MakeVisible();
    EXPECT_TRUE(detector.IsPlayerInside());
    stealth->MakeInvisible(true);
    EXPECT_TRUE(detector.IsPlayerInside());
    Stand(3);
    EXPECT_FALSE(detector.IsPlayerInside());
    Stand(0.5f);
    EXPECT_FALSE(detector.IsPlayerInside());

    // A reset forgets the find, and a switched-off body is never inside.
    stealth->MakeVisible();
    EXPECT_TRUE(detector.IsPlayerInside());
    detector.ResetDetector();
    stealth->MakeInvisible(true);
    EXPECT_FALSE(detector.IsPlayerInside());
    stealth->MakeVisible();
    agent->SetEnabled(false);
    EXPECT_FALSE(detector.IsPlayerInside());
}

} // namespace
} // namespace topfloor
