/*
 * Starts the real game on the range level from saved preferences and plays it with a simulated
 * finger. Open writes the save and starts the game, Held tells which weapon came out of it, and
 * RunUntilAGuardIsHurt walks forward until health drops somewhere. With TOPFLOOR_PICTURE_DIR set,
 * the same run also draws into a hidden window and saves pictures.
 */
#include <cstdlib>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "app/Game.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/weapons/WeaponGameplay.h"
#include "economy/PlayerItem.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// The shooting range as the game opens it, with the weapon that the save puts in the agent's hands, played by
/// dragging the stick straight ahead until the first guard is down.
class RangePlay : public EngineTest {
protected:
    // Shared by the window, the finger positions and the saved pictures, which have to agree on
    // it.
    static constexpr glm::ivec2 size{540, 960};

    void Open(const std::string& secondaryWeapon, const std::string& upgrade = "") {
        // Preferences are written before the game starts, as the weapon and its upgrade are taken
        // from the save on the way in. An empty argument leaves its key unwritten.
        if (!upgrade.empty()) Prefs::SetString("G_Inv_WeaponUpgrades_0", upgrade);
        if (std::getenv("TOPFLOOR_PICTURE_DIR"))
            Services::Install<Window>(Window::Options{.size = size, .visible = false});
        if (!secondaryWeapon.empty()) Prefs::SetString("G_Inv_SecondaryWeapon", secondaryWeapon);
        // A failed ASSERT leaves only this function, not the test that called it; Held then still
        // answers "none" if there is no player.
        ASSERT_TRUE(StartGameAt("levels/range"));
        Step();
    }

    static std::string Held() {
        const Ref<CharacterCustomization> dresser = GameConnector::PlayerCustomization();
        return dresser && dresser->WeaponItem() ? dresser->WeaponItem()->id : "none";
    }
    static int GuardsHurt() {
        int hurt = 0;
        for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
            // The list can hold references whose enemy is gone, so each is checked before use.
            if (!enemy.IsSet()) continue;
            const Ref<Damageable> points = enemy->GetDamageable();
            if (points && points->Health() < points->HealthMax()) ++hurt;
        }
        return hurt;
    }
    /// Holds the stick pushed forward until a guard is hurt, taking pictures on the way.
    bool RunUntilAGuardIsHurt(const std::string& name) {
        const Vec2 centre(size.x / 2.f, size.y * 0.3f);
        Use<Input>().PressFinger(0, centre);
        // The press gets frames of its own, so that the later move counts as a drag from the
        // centre, here from (270, 288) to (270, 408).
        Step(2);
        Use<Input>().MoveFinger(0, centre + Vec2(0, 120));
        const bool hurt = PlayUntil([] { return GuardsHurt() > 0; }, 12);
        // Pictures are taken even if nobody was hurt in time, and the finger stays down until
        // after the second one.
        Picture(name);
        Step(20);
        Picture(name + "-after");
        Use<Input>().ReleaseFinger(0);
        return hurt;
    }
    void Picture(const std::string& name) {
        // Reads the window that Open installs under the same variable; without the variable
        // nothing is touched.
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"))
            SavePng(std::string(directory) + "/" + name + ".png", size, Use<Window>().ReadPixels());
    }
};

TEST_F(RangePlay, TheOutfitsPistolIsInTheHandsAndDownsAGuardOnTheWay) {
    // No weapon is written to the save, so the one that belongs to the outfit is used.
    Open("");
    EXPECT_EQ(Held(), "weaponPistol");
    EXPECT_TRUE(RunUntilAGuardIsHurt("range-pistol"));
}

TEST_F(RangePlay, ABoughtShotgunIsTakenUpFromTheSave) {
    Open("weaponShotgun");
    EXPECT_EQ(Held(), "weaponShotgun");
    EXPECT_TRUE(RunUntilAGuardIsHurt("range-shotgun"));
}

TEST_F(RangePlay, ASavedUpgradeIsPutOnTheBoughtWeaponAgain) {
    Open("weaponRevolver", "upgradeExplosive");
    EXPECT_EQ(Held(), "weaponRevolver");
    EXPECT_TRUE(GameConnector::PlayerCustomization()->Weapon()->Upgraded());
    EXPECT_TRUE(RunUntilAGuardIsHurt("range-revolver"));
}

} // namespace
} // namespace topfloor
