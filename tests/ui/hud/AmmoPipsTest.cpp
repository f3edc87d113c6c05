/*
 * Starts the whole game on the range from saved values, spends and refills shots through
 * PlayerStatsHandler, and reads the result off the Bullet images. The constructor writes the
 * config and the saved level, pack and shots before StartGame, so the game begins with them; it
 * then waits for the range and takes `stats` from GameConnector. The test is one running sequence,
 * so each expected row depends on the shots spent before it.
 */
#include <fstream>

#include "app/Game.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "support/EngineTest.h"
#include "ui/hud/AmmoCounterNode.h"

namespace topfloor {
namespace {

/// The range as the game opens it, in play where shots run out and there is no weapon button.
class AmmoPips : public EngineTest {
protected:
    AmmoPips() {
        std::ofstream(DataDirectory() / "remote-config.json") << R"({"game_settings": {"meta_mode": 2}})";
        Prefs::SetInt(LevelManager::currentLevelKey, 0);
        Prefs::SetInt(LevelManager::currentPackKey, 4);
        Prefs::SetInt("G_Ammo", 12);
        StartGame();
        engine->ApplySceneRequests();
        EXPECT_TRUE(PlayUntil([] { return Scenes::Active()->Path() == "levels/range"; }, 2));
        Play(0.5f);
        stats = GameConnector::PlayerStats();
    }
    // metaMode is static and outlives the fixture, so it is put back for tests later in the same
    // process.
    ~AmmoPips() override { RemoteConfigInitter::metaMode = 0; }

    /// The pips' colours from the first shot to the last: 'o' loaded, '.' spent, ' ' not shown.
    static std::string Pips() {
        std::string pips;
        // Bullet9 comes first in the string: with five shots left, Bullet9 to Bullet5 read 'o' and
        // Bullet4 to Bullet0 read '.'.
        for (int i = 9; i >= 0; --i) {
            const SceneObject& pip = Named(fmt::format("Bullet{}", i));
            const Color colour = pip.GetComponent<Image>()->GetColor();
            pips += !pip.IsActiveSelf() ? ' ' : colour.g > 0.6f ? 'o' : '.';
        }
        return pips;
    }

    Ref<PlayerStatsHandler> stats;
};

TEST_F(AmmoPips, ShotsGreyTheirPipsARefillLoadsThemAgainAndAnEmptyRowLeaves) {
    ASSERT_TRUE(Named("AmmoCounter").IsActive()) << "the counter shows for a weapon whose shots run out";
    EXPECT_EQ(Pips(), "oooooooooo") << "twelve shots fill all ten pips";
    // 12 - 2 leaves ten shots, so no pip changes yet.
    stats->ReduceAmmo(2);
    Play(0.3f);
    EXPECT_EQ(Pips(), "oooooooooo");
    stats->ReduceAmmo(5);
    Step();
    EXPECT_EQ(Get<Transform>("Bullet4")->LocalScale().x > 1, true) << "a spent pip pops";
    Play(0.3f);
    EXPECT_EQ(Pips(), "ooooo.....");

    // One frame after the drop from 5 shots to 3, the newly spent pips are still popping when the
    // refill arrives.
    stats->ReduceAmmo(2);
    Step();
    stats->ResetAmmo(GameConnector::PlayerCustomization()->WeaponItem());
    Play(0.3f);
    EXPECT_EQ(Pips(), "oooooooooo") << "the refill shows, a pip caught mid-pop included";

    stats->ReduceAmmo(stats->Ammo());
    Play(1.4f);
    EXPECT_TRUE(Named("AmmoCounter").IsActive()) << "the empty row stays a moment";
    Play(0.5f);
    EXPECT_FALSE(Named("AmmoCounter").IsActive());
}

} // namespace
} // namespace topfloor
