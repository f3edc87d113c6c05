/*
 * Moves the agent beside a security camera and back, and checks that the camera is active only
 * while the agent is away. The fixture's constructor writes the save, with the floor and the perk
 * in it, before the test body starts the game.
 */
#include <algorithm>
#include <string>

#include "ai/alarm/AlertCamera.h"
#include "combat/player/Character.h"
#include "economy/PlayerInventory.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// The tower's camera floor, played by an agent who carries the jammer.
class JammerStory : public EngineTest {
protected:
    JammerStory() {
        Prefs::DeleteAll();
        Prefs::SetInt(std::string(LevelManager::currentPackKey), 1);
        // Levels count from 0 and the supply room takes a place among them: tower_1, tower_2,
        // shop_1, tower_3. So 3 is the floor that the test opens.
        Prefs::SetInt(std::string(LevelManager::currentLevelKey), 3);
        Prefs::SetInt(std::string(LevelManager::proposalLevelKey), 0);
        Prefs::SetString(std::string(PlayerInventory::PREF_PERKS) + "0", "perkJammer");
    }
};

TEST_F(JammerStory, TheSecurityCameraGoesDarkWhileTheAgentIsNearAndWatchesAgainOnceItHasGone) {
    ASSERT_TRUE(StartGameAt("levels/tower_3"));
    ASSERT_TRUE(PlayUntil([] { return LevelStart::instance && LevelStart::instance->GameStarted(); }, 3));
    const Ref<Character> agent = GameConnector::Player();
    const Vec3 start = agent->GetTransform().Position();
    // The floor has a camera over its first corridor and two more over the aisles beyond: the first one is watched.
    const auto cameras = FindComponents<AlertCamera>();
    ASSERT_EQ(cameras.size(), 3u);
    // The count checked above keeps this dereference valid, since an empty list would give the end
    // iterator.
    const Ref<AlertCamera> camera = *std::ranges::min_element(cameras, {}, [&](const Ref<AlertCamera>& each) {
        return glm::distance(each->GetTransform().Position(), start);
    });
    Play(0.5f);
    EXPECT_TRUE(camera->Active()) << "far from the agent it watches";

    // Offsets of 2 and 1 put the agent about 2.24 units from the camera across the floor; the
    // height is then set to 0, so it does not hang at the camera's level.
    Vec3 near = camera->GetTransform().Position() + Vec3(-2, 0, -1);
    near.y = 0;
    agent->GetTransform().SetPosition(near);
    Play(0.5f);
    EXPECT_FALSE(camera->Active()) << "the jammer blinds it";

    agent->GetTransform().SetPosition(start);
    Play(0.5f);
    EXPECT_TRUE(camera->Active()) << "it watches again once the agent has gone";
}

} // namespace
} // namespace topfloor
