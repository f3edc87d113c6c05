/*
 * Kills guards on loaded floors and checks the tutorial steps recorded in the analytics, which
 * Steps joins as tutorial name, slash, step name. The numbers follow the guards' z and not the
 * order of the kills: A at 2.5 is enemy 2 although it dies first. Steps pile up over a test, so a
 * count includes those of earlier opens.
 */
#include <gmock/gmock.h>

#include "economy/TutorialStepsSender.h"
#include "flow/levels/SmallCampaign.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

/// The small campaign's room, whose guards stand at z = 2.5 (A) and 1.5 (B).
class TutorialSteps : public SmallCampaign {
protected:
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const nlohmann::json& entry : Analytics("tutorial_step")) {
            steps.push_back(entry["tutorial"].get<std::string>() + "/" + entry["step"].get<std::string>());
        }
        return steps;
    }
};

TEST_F(TutorialSteps, GuardsAreNumberedFromTheStartOfTheFloorAndTheGameLoadsOnlyOnce) {
    Open(0, 0);
    Kill("GuardA");
    Kill("GuardB");
    Step();
    EXPECT_THAT(Steps(), ElementsAre("tutorial/lvl_1_game_loaded", "tutorial/lvl_1_enemy_2_killed",
                                     "tutorial/lvl_1_enemy_1_killed"));
    Open(0, 0);
    Step();
    EXPECT_EQ(Steps().size(), 3u) << "a second start of the first floor is no new load";
}

TEST_F(TutorialSteps, ContractsPastTheFirstSendNothing) {
    TakeTheOffer();
    Open(2, 0);
    Kill("GuardA");
    Step();
    EXPECT_TRUE(Steps().empty());
    // The search has to take in inactive objects, because the sender's own object is expected to
    // be switched off.
    EXPECT_FALSE(FindComponents<TutorialStepsSender>(Search::All).front()->GetObject().IsActive());
}

} // namespace
} // namespace topfloor
