/*
 * Plays a two-level rescue contract and checks how the hostages' fate drives the exit, the loss of
 * the level and the passage to the next one. The fixture writes the campaign and its scene before
 * a test opens a level, and its helpers then find hostages by name in the running scene. The tests
 * move the agent or hit a hostage, let frames run, and read the mode, the exit and the level's end
 * through their shared instances.
 */
#include "ai/hostages/HostageAI.h"
#include "ai/hostages/HostagesSaveLoadFunctions.h"
#include "combat/player/Character.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/SmallCampaign.h"
#include "flow/modes/GameModeHostages.h"

namespace topfloor {
namespace {

/// A rescue contract of two levels in the small campaign's room, with the start cabin that brings carried hostages,
/// and two caged hostages in the room beside the agent's.
class HostageMode : public SmallCampaign {
protected:
    // The tutorial pack takes index 0 and the rescue pack index 1, hence Open(1, 0) in the tests.
    // Both files must be written before that call reads them.
    HostageMode() {
        Write("assets/flowtest.yaml", R"(
Tutor: {LevelPack: {levelsQueue: [{scene: levels/flowtest}]}}
Rescue:
  LevelPack:
    levelsQueue: [{scene: levels/flowtest, overrideLevelType: Hostages}, {scene: levels/flowtest, overrideLevelType: Hostages}]
Flow:
  LevelsFlow:
    tutorLocationPack: {levels: [flowtest/Tutor]}
    cycleLocationPacks: [{levels: [flowtest/Rescue]}]
)");
        // Both queue entries name this scene, so Anna and Ben are no proof of a hostage carried
        // over; the second test looks for "Hostage num 0" instead.
        Write("levels/flowtest.yaml", R"(
- name: Floor
  FloorPlan:
    cellSize: 1
    legend: {"#": Wall, ".": {make: Floor, pattern: 0}}
    plan: |
      ###########
      #.........#
      #.........#
      #.........#
      ###########
- template: level/level
  overrides:
    Agent: {at: [1.5, 0, 1.5]}
    Flow: {LevelManager: {levelsFlows: [flowtest/Flow]}}
- {template: level/elevator_start, at: [1.5, 0, 1.5]}
- {name: Exit, at: [2.5, 0, 3.5], PlainExit: {}}
- {template: hostages/hostage, name: Anna, at: [6.5, 0, 2.5]}
- {template: hostages/hostage, name: Ben, at: [8.5, 0, 2.5]}
)");
        TakeTheOffer();
    }

    // The cast is to a reference, so a different active mode throws std::bad_cast here instead of
    // handing back null.
    static GameModeHostages* Mode() {
        return &dynamic_cast<GameModeHostages&>(*GameModeController::instance->Active());
    }

    /// Puts the agent beside a hostage and waits until it follows.
    bool Free(std::string_view name) {
        const Ref<HostageAI> hostage = Get<HostageAI>(name);
        // One unit to the hostage's -x side: for Anna at x 6.5 the agent lands at 5.5.
        GameConnector::Player()->GetTransform().SetPosition(hostage->Position() - Vec3(1, 0, 0));
        return PlayUntil([hostage] { return hostage->State() == HostageAI::HostageState::Free; }, 3);
    }

    // The tests count on a single hit of 10 being deadly.
    static void Shoot(std::string_view name) { Get<HostageAI>(name)->GetHit(10, {0, 0, 1}); }
};

TEST_F(HostageMode, TheExitOpensOnlyWhileALivingHostageFollowsAndTheLastDeathLosesTheLevel) {
    Open(1, 0);
    ASSERT_EQ(GameModeController::instance->GetActiveModeType(), GameModeType::Hostages);
    Play(3);
    EXPECT_FALSE(LevelEndNode::instance->Activated()) << "nobody freed yet";
    LevelEndNode::instance->GoInside();
    EXPECT_FALSE(LevelEndNode::instance->Gone()) << "the exit refuses the agent";

    ASSERT_TRUE(Free("Anna"));
    Step(5);
    EXPECT_TRUE(LevelEndNode::instance->Activated()) << "open within five frames of the release";
    EXPECT_EQ(Mode()->AmountTaken(), 1);
    // Still 2 after Anna's release: a freed hostage that lives stays in this count.
    EXPECT_EQ(Mode()->AmountLeft(), 2);

    Shoot("Anna");
    Step(5);
    EXPECT_FALSE(LevelEndNode::instance->Activated()) << "closed again when the one freed dies";
    EXPECT_FALSE(LevelEndFunctions::instance->LevelLost()) << "Ben is still alive in his cage";

    Shoot("Ben");
    Step();
    EXPECT_TRUE(Mode()->GameFailed());
    EXPECT_TRUE(LevelEndFunctions::instance->LevelLost());
}

TEST_F(HostageMode, AQueueThatClosesUpAfterADeathRidesTheExitIntoTheNextLevelsStartCabin) {
    Open(1, 0);
    Play(3);
    ASSERT_TRUE(Free("Anna"));
    ASSERT_TRUE(Free("Ben"));
    ASSERT_EQ(Mode()->HostageQueue().size(), 2u);
    // Indices follow the order of release, so Anna holds 0 and Ben 1.
    EXPECT_EQ(Get<HostageAI>("Ben")->GetIndex(), 1);
    Shoot("Anna");
    Step();
    EXPECT_EQ(Get<HostageAI>("Ben")->GetIndex(), 0) << "the followers close up";
    // Read before the ride, while this scene's Ben can still be found, to compare with the hostage
    // in the next scene.
    const HostageAI::Sex bens = Get<HostageAI>("Ben")->GetSex();

    Step(5);
    LevelEndNode::instance->GoInside();
    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_EQ(Prefs::GetInt(GameModeHostages::PREF_HOSTAGES_AMOUNT), 1);
    EXPECT_EQ(LevelManager::instance->CurrentLevel(), 1);
    const Ref<HostageAI> carried = Get<HostageAI>("Hostage num 0");
    EXPECT_EQ(carried->GetSex(), bens);
    EXPECT_EQ(carried->State(), HostageAI::HostageState::Arrived);
    EXPECT_EQ(Mode()->AmountTaken(), 1) << "a carried hostage counts as freed";
    Step(5);
    EXPECT_TRUE(LevelEndNode::instance->Activated()) << "it opens the exit on its own";
}

} // namespace
} // namespace topfloor
