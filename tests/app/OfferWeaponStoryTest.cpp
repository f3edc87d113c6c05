#include <algorithm>
#include <string>

#include "app/Game.h"
#include "combat/player/AttackerModule.h"
#include "economy/PlayerItem.h"
#include "economy/outfits/CharacterCustomization.h"
#include "economy/outfits/OutfitsManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "support/EngineTest.h"
#include "ui/hud/UIConnector.h"
#include "ui/menus/UIMainMenu2.h"
#include "ui/shop/RollingSlot.h"
#include "ui/shop/ShopRoulette.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {
namespace {

/// The office tower's first contract, opened as a returning player opens it. The player wears the ronin, whose sword
/// takes no upgrade, so the offer's third column holds a weapon: the revolver, which an earlier boss unlocked.
class OfferWeaponStory : public EngineTest {
protected:
    OfferWeaponStory() {
        Prefs::DeleteAll();
        Prefs::SetInt(std::string(LevelManager::currentPackKey), 1);
        Prefs::SetInt(std::string(LevelManager::currentLevelKey), 0);
        Prefs::SetInt("G_Benchmark_Needed", 0);
        // An offer was taken in an earlier contract, so the third column offers a weapon.
        Prefs::SetInt(std::string(LevelManager::proposalCountKey), 1);
        Prefs::SetString(std::string(OutfitsManager::PREF_OUTFIT_SELECTED), "ronin");
        Prefs::SetInt(std::string(OutfitsManager::PREF_OUTFIT_PREFIX) + "ronin", 1);
        Prefs::SetInt(std::string(PlayerItem::PREF_UNLOCKED) + "weaponRevolver", 1);
    }

    /// Launches from the boot scene and plays until `scene` is active and its level has begun.
    bool LaunchInto(const std::string& scene) {
        StartGame();
        engine->ApplySceneRequests();
        return PlayUntil([&scene] { return Scenes::Active()->Path() == scene && LevelStart::instance; }, 20);
    }

    static bool Playing() { return LevelStart::instance && LevelStart::instance->GameStarted(); }

    /// The id of the weapon in the agent's hands, and whether the attacker strikes with that very weapon.
    static std::string WeaponInHands() {
        const Ref<CharacterCustomization>& dress = GameConnector::PlayerCustomization();
        if (!dress->WeaponItem()) return "none";
        if (GameConnector::PlayerAttacker()->Weapon() != dress->Weapon()) return "not the attacker's";
        return dress->WeaponItem()->id;
    }
};

TEST_F(OfferWeaponStory, AWeaponTakenFromTheOfferStaysInTheAgentsHandsOnTheNextFloorAndAfterARelaunch) {
    ASSERT_TRUE(LaunchInto("levels/tower_1")) << "the game is in " << Scenes::Active()->Path();
    ASSERT_TRUE(PlayUntil([] { return UIConnector::GetMainMenu()->GetObject().IsActive(); }, 3));
    ASSERT_EQ(WeaponInHands(), "weaponSword");
    UIConnector::GetMainMenu()->OnTap();

    const Ref<UIProposalScreen> screen = UIConnector::GetProposalScreen();
    const auto stopped = [&screen] {
        const Ref<ShopRoulette>& roulette = screen->Roulette();
        return roulette && std::ranges::all_of(roulette->Slots(), [](const Ref<RollingSlot>& slot) {
                   return slot->StateOfRoll() == RollingSlot::RollingState::Finished;
               });
    };
    ASSERT_TRUE(PlayUntil(stopped, 10)) << "the columns never came to rest";
    const Ref<RollingSlot> weaponColumn = screen->Roulette()->Slots()[2];
    const std::string taken = weaponColumn->CorrectItem()->id;
    ASSERT_EQ(taken, "weaponRevolver") << "the third column offers the unlocked weapon";
    screen->Roulette()->ItemClicked(weaponColumn);
    ASSERT_TRUE(PlayUntil(Playing, 8)) << "play never began after the take";
    EXPECT_EQ(WeaponInHands(), taken) << "on the floor of the offer";

    LevelManager::instance->LoadNextLevel();
    ASSERT_TRUE(PlayUntil([] { return Scenes::Active()->Path() == "levels/tower_2" && Playing(); }, 8));
    EXPECT_EQ(WeaponInHands(), taken) << "on the next floor";
    Play(0.5f);

    // The game is closed here and opened again: it reopens on the same floor, with the same weapon.
    Restart();
    ASSERT_TRUE(LaunchInto("levels/tower_2")) << "the game is in " << Scenes::Active()->Path();
    ASSERT_TRUE(PlayUntil(Playing, 3));
    EXPECT_EQ(WeaponInHands(), taken) << "after a relaunch";
}

} // namespace
} // namespace topfloor
