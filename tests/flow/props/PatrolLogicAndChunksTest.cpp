/*
 * Tests two things that share a room: carts that roll or swing, and the cutting of a level into
 * chunks for analytics. The cart tests let frames run and follow positions, rests and the ramp
 * that scales a cart's speed after a power change. The chunk tests put the agent deeper into the
 * room along z, give the manager frames to notice, and then read the events sent and the snapshot
 * of the player in them. A chunk has to be started before it can be completed or failed, so those
 * tests first step past the start.
 */
#include <algorithm>

#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/RemoteConfigInitter.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/SmallCampaign.h"
#include "flow/props/ChunksManager.h"
#include "flow/props/PatrolLogic.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"

namespace topfloor {
namespace {

/// A room 11 by 7 with two of the real carts: one rolls from (2.5, 1.5) towards (4, 1.5), the other swings along +x
/// about (7.5, 5.5) over 2 at speed 1. The level is cut into chunks of 1 from the agent's start at z 2.5.
class MoversAndChunks : public SmallCampaign {
protected:
    // The last argument adds the chunk manager to the level's own settings. The exit rises by
    // hand, so it doesn't carry the agent off during a test.
    MoversAndChunks() {
        WriteRoom("movertest", 9, 7, {1.5f, 0, 2.5f}, R"(
- {name: Exit, at: [9.5, 0, 1.5], PlainExit: {ManualRise: true}}
- {template: props/mover, name: Roller, at: [2.5, 0, 1.5]}
- {template: props/mover, name: Swinger, at: [7.5, 0, 5.5], turn: 90, PatrolLogic: {wave: true, amplitude: 2, speed: 1}}
)",
                  ", ChunksManager: {chunkSize: 1}");
        EXPECT_TRUE(OpenRoom("movertest", 1, 2));
        roller = Get<PatrolLogic>("Roller");
        swinger = Get<PatrolLogic>("Swinger");
    }

    static void PutAgent(Vec3 at) { GameConnector::Player()->GetTransform().SetPosition(at); }
    float RollerX() const { return roller->GetTransform().Position().x; }

    Ref<PatrolLogic> roller;
    Ref<PatrolLogic> swinger;
};

TEST_F(MoversAndChunks, ACartRestsFirstThenRollsToItsEndRestsAndComesBack) {
    Step();
    ASSERT_TRUE(roller->Waiting()) << "at its start it is already at the end it heads for";
    EXPECT_TRUE(roller->Forward());
    Play(0.8f);
    EXPECT_NEAR(RollerX(), 2.5f, 1e-4f) << "still resting: the ramp slows its rest too";
    Play(0.8f);
    EXPECT_GT(RollerX(), 2.7f);
    ASSERT_TRUE(PlayUntil([this] { return roller->Waiting(); }, 3));
    // The tolerance is one frame's travel at 1.2 a second, 0.02, plus a little for rounding.
    EXPECT_NEAR(RollerX(), 4, 1.2f / 60 + 1e-3f) << "it rests short of the end rather than snapping onto it";
    EXPECT_FALSE(roller->Forward());
    // The cart has to leave its end first; otherwise the next wait would be met at once by the
    // rest it is still in.
    ASSERT_TRUE(PlayUntil([this] { return RollerX() < 3.9f; }, 2));
    EXPECT_TRUE(PlayUntil([this] { return roller->Waiting(); }, 3));
    EXPECT_NEAR(RollerX(), 2.5f, 0.03f);
}

TEST_F(MoversAndChunks, PowerChangesRampTheSpeedAndARestRunsOnlyAsFastAsTheRamp) {
    Play(0.5f);
    ASSERT_TRUE(roller->Waiting());
    roller->PowerOff();
    const float rest = roller->WaitTimer();
    Play(0.5f);
    EXPECT_TRUE(roller->Waiting()) << "powered off while resting, it keeps resting";
    // While the ramp falls evenly from full to nothing over 0.3 s, the rest runs at half speed on
    // average and so loses 0.15 s.
    EXPECT_NEAR(rest - roller->WaitTimer(), 0.15f, 0.02f) << "half of the ramp's 0.3 s";
    Play(1);
    EXPECT_NEAR(rest - roller->WaitTimer(), 0.15f, 0.02f) << "the rest stops once the ramp is done";

    roller->PowerOn();
    ASSERT_TRUE(PlayUntil([this] { return !roller->Waiting(); }, 2));
    // Longer than the ramp, so the cart is at full speed when the second PowerOn comes.
    Play(0.4f);
    roller->PowerOn();
    EXPECT_EQ(roller->ActivatedPercentage(), 0) << "power on a powered cart starts the ramp over";
    const float x0 = RollerX();
    Step();
    // The first frame after the restart: the ramp is about (1 / 60) / 0.3 = 0.056 of the way up,
    // so the step stays under a tenth of a full one.
    const float slow = RollerX() - x0;
    Play(0.4f);
    const float x1 = RollerX();
    Step();
    EXPECT_LT(slow, 0.1f * (RollerX() - x1)) << "from standstill up to full speed";
}

TEST_F(MoversAndChunks, AWaveCartSwingsOneEachWayAlongItsForwardAxis) {
    const float middle = swinger->Pos0().x;
    // Both extremes start at the middle and can only move outwards, so a cart that stood still
    // would fail the checks below.
    float least = middle;
    float most = middle;
    // Four seconds at 60 frames a second, long enough at this speed to reach both ends.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Step();
        least = std::min(least, swinger->GetTransform().Position().x);
        most = std::max(most, swinger->GetTransform().Position().x);
        // A turn of 90 degrees points the cart's forward along x, so z must not change.
        ASSERT_NEAR(swinger->GetTransform().Position().z, 5.5f, 1e-4f);
    }
    // The amplitude is the whole width of the swing: 2 gives 1 to each side.
    EXPECT_NEAR(least, middle - 1, 0.01f);
    EXPECT_NEAR(most, middle + 1, 0.01f);
}

TEST_F(MoversAndChunks, ChunksStartAsTheAgentGoesDeeperAndADeathFailsTheChunkAndRestartsTheCount) {
    const std::string level = std::to_string(LevelManager::instance->GetLevelN());
    // Chunks are counted from 0 inside but named from 1, so index 2 is C3.
    EXPECT_EQ(ChunksManager::GetChunkName(2), "L" + level + "_C3");
    Step(3);
    EXPECT_EQ(ChunksManager::instance->CurrentChunk(), -1) << "the agent has not moved on";
    // Depth is measured from the start at z 2.5. At 2.6 the agent is 0.1 deep and starts the first
    // chunk, at 3.4 it is 0.9 deep and nothing happens, and at 3.6 it is 1.1 deep, past the border
    // at 1, so the first chunk completes and the second starts.
    PutAgent({1.5f, 0, 2.6f});
    Step(2);
    PutAgent({1.5f, 0, 3.4f});
    Step(2);
    PutAgent({1.5f, 0, 3.6f});
    Step(2);
    const std::vector<nlohmann::json> started = Analytics("chunk_started");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0]["name"], "L" + level + "_C1");
    EXPECT_EQ(started[0]["sequence_number"], 1);
    EXPECT_EQ(started[1]["name"], "L" + level + "_C2");
    ASSERT_EQ(Analytics("chunk_completed").size(), 1u);
    const nlohmann::json state = started[1]["data"];
    EXPECT_EQ(state["health"], GameConnector::PlayerStats()->Health());
    EXPECT_EQ(state["difficulty"], ChunksManager::instance->Difficulty());
    EXPECT_EQ(state["weaponList"], ChunksManager::GetWeaponList());
    EXPECT_FALSE(state.contains("button_changes")) << "only for finished chunks";

    LevelEndFunctions::instance->LoseGame();
    const std::vector<nlohmann::json> failed = Analytics("chunk_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(failed[0]["data"].contains("health"));
    EXPECT_EQ(ChunksManager::instance->CurrentChunk(), 0);
    // The count goes back to 0, but the next chunk still starts 2 from the start, at z 4.5.
    EXPECT_FLOAT_EQ(ChunksManager::instance->NextChunkOffset(), 2) << "the border stays where it was";
}

TEST_F(MoversAndChunks, ADeathThatAnExtraLifeUndoesStillFailsTheChunkButLosesNothing) {
    PutAgent({1.5f, 0, 2.6f});
    Step(2);
    // The revive has to be announced before the death event, because the listeners decide during
    // that event whether the level is lost.
    GameConnector::PlayerStats()->SetWillRevive(true);
    GameConnector::PlayerStats()->EventDeath();
    EXPECT_EQ(Analytics("chunk_failed").size(), 1u);
    EXPECT_FALSE(LevelEndFunctions::instance->LevelLost());
    EXPECT_EQ(ChunksManager::instance->CurrentChunk(), 0);
}

TEST_F(MoversAndChunks, TheSnapshotNamesThePerksOfTheFilledSlotsInTurnAndCountsTheWeaponButtonInItsMode) {
    PlayerInventory& inventory = *PlayerInventory::instance;
    const Ref<PlayerItem> jammer = inventory.itemsCollection->GetItemById("perkJammer");
    const Ref<PlayerItem> speed = inventory.itemsCollection->GetItemById("perkSpeed");
    ASSERT_TRUE(jammer && speed);
    inventory.perksSlots[0].SetItem(jammer);
    // The gap in the middle slot is the point of the test: the perk in slot 2 is reported as
    // Perk_1, since the names count filled slots.
    inventory.perksSlots[1].SetItem({});
    inventory.perksSlots[2].SetItem(speed);
    const OrvikEventData state = ChunksManager::GetPlayerState();
    // The snapshot's values are variants, and std::get throws if one holds something other than a
    // string.
    EXPECT_EQ(std::get<std::string>(state.at("Perk_0")), "perkJammer");
    EXPECT_EQ(std::get<std::string>(state.at("Perk_1")), "perkSpeed");
    EXPECT_FALSE(state.contains("Perk_2"));

    RemoteConfigInitter::metaMode = 1;
    // The first chunk starts here, so both button presses below fall within it and are reported
    // when it completes.
    PutAgent({1.5f, 0, 2.6f});
    Step(2);
    UIConnector::GetGameMenu()->EventSwitchWeaponButtonPressed();
    UIConnector::GetGameMenu()->EventSwitchWeaponButtonPressed();
    PutAgent({1.5f, 0, 3.6f});
    Step(2);
    // The mode is static and outlives the test, so it is put back before an ASSERT can end the
    // test early.
    RemoteConfigInitter::metaMode = 0;
    const std::vector<nlohmann::json> completed = Analytics("chunk_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["data"]["button_changes"], 2);
    EXPECT_EQ(completed[0]["data"]["mode"], 1);
    // The count starts again with the new chunk, so presses aren't reported twice.
    EXPECT_EQ(ChunksManager::instance->WeaponButtonPressCount(), 0);
}

} // namespace
} // namespace topfloor
