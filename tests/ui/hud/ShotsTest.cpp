/*
 * Starts the real game on a level with a chosen mode, number of shots and secondary weapon, then
 * spends shots and checks the displays that count them. Open must come first in a test: it stores
 * the settings the game reads at its start and then fills the stats field through which shots are
 * reduced. The pips, the weapon button and the bullets label are covered in turn, each with the
 * mode that shows it or keeps it away.
 */
#include <fstream>

#include "combat/player/PlayerStatsHandler.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "support/EngineTest.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/hud/UIWeaponButtonNode.h"

namespace topfloor {
namespace {

/// The range as the game opens it on a contract's second level, with the shots limited: 2 shows the pips, 1 the weapon
/// button.
class Shots : public EngineTest {
protected:
    // The settings have to be stored before StartGameAt, as the game picks them up while it opens.
    // The function returns void because ASSERT_TRUE requires it, so the result reaches the test
    // through stats.
    void Open(int metaMode, int ammo, std::string_view secondaryWeapon = {}) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game starts. Open(2, 12) writes {"game_settings": {"meta_mode":
        // 2}}.
        std::ofstream(DataDirectory() / "remote-config.json")
            << R"({"game_settings": {"meta_mode": )" << metaMode << "}}";
        // Past the contract's first level, whose main menu waits for a tap.
        Prefs::SetInt(LevelManager::currentLevelKey, 1);
        Prefs::SetInt(LevelManager::currentPackKey, 4);
        Prefs::SetInt(PlayerInventory::PREF_AMMO, ammo);
        // Without a name the key stays unwritten, which is how a test asks for a player who holds
        // no secondary weapon.
        if (!secondaryWeapon.empty())
            Prefs::SetString(PlayerInventory::PREF_SECONDARY_WEAPON, std::string(secondaryWeapon));
        ASSERT_TRUE(StartGameAt("levels/range"));
        Play(0.5f);
        stats = GameConnector::PlayerStats();
    }

    /// The pips' colours from the first shot to the last: 'o' loaded, '.' spent, ' ' not shown.
    static std::string Pips() {
        std::string pips;
        // Counts down because Bullet9 is the first pip to stay loaded and Bullet0 the first to be
        // spent. With five shots left, Bullet9 to Bullet5 give "ooooo" and Bullet4 to Bullet0 give
        // ".....".
        for (int i = 9; i >= 0; --i) {
            const SceneObject& pip = Named(fmt::format("Bullet{}", i));
            const Color colour = pip.GetComponent<Image>()->GetColor();
            // Being hidden is tested first, so a hidden pip gives a space whatever its colour. A
            // green part above 0.6 tells a loaded pip from a greyed one.
            pips += !pip.IsActiveSelf() ? ' ' : colour.g > 0.6f ? 'o' : '.';
        }
        return pips;
    }

    /// A label of the secondary weapon's shots on the display, coloured green, yellow or red, after two frames.
    Ref<SceneObject> AddBulletsLabel() {
        Write("templates/test/bullets.yaml", R"(
            name: Bullets
            RectTransform: {}
            UIBulletsCounterProposal: {bulletsImg: Icon, bulletsAmountText: Count, fullAmmo: 00ff00ff,
                                       highAmmo: ffff00ff, lowAmmo: ff0000ff}
            children:
              - {name: Icon, RectTransform: {}, Image: {}}
              - {name: Count, RectTransform: {}, Text: {}}
        )");
        const Ref<SceneObject> label =
            Instantiate(LoadTemplate("test/bullets"), {.parent = &Named("GameMenu").GetTransform()});
        // The label sets its text and its active flag in its own frames, so a caller gets it once
        // it has settled.
        Step(2);
        return label;
    }

    Ref<PlayerStatsHandler> stats;
};

TEST_F(Shots, ShotsGreyTheirPipsARefillLoadsThemAgainAndAnEmptyRowLeaves) {
    Open(2, 12);
    ASSERT_TRUE(Named("AmmoCounter").IsActive()) << "the counter shows for a weapon whose shots run out";
    EXPECT_FALSE(Named("WeaponButton").IsActive());
    EXPECT_EQ(Pips(), "oooooooooo") << "twelve shots fill all ten pips";
    // Twelve less two is ten, exactly the number of pips, so none may turn grey yet.
    stats->ReduceAmmo(2);
    Play(0.3f);
    EXPECT_EQ(Pips(), "oooooooooo");
    // Five shots remain, so Bullet4 to Bullet0 are spent together. One frame later they are still
    // swollen, which is why the scale is read before more time is played.
    stats->ReduceAmmo(5);
    Step();
    EXPECT_GT(Get<Transform>("Bullet4")->LocalScale().x, 1) << "a spent pip pops";
    Play(0.3f);
    EXPECT_EQ(Pips(), "ooooo.....");

    stats->ReduceAmmo(2);
    // A single frame leaves the two newly spent pips in the middle of their pop, so the refill has
    // to overrule a running animation.
    Step();
    stats->ResetAmmo(GameConnector::PlayerCustomization()->WeaponItem());
    Play(0.3f);
    EXPECT_EQ(Pips(), "oooooooooo") << "the refill shows, a pip caught mid-pop included";

    // Passing the current count empties the weapon whatever the refill gave. The row then leaves
    // at some time between 1.4 s and 1.9 s.
    stats->ReduceAmmo(stats->Ammo());
    Play(1.4f);
    EXPECT_TRUE(Named("AmmoCounter").IsActive()) << "the empty row stays a moment";
    Play(0.5f);
    EXPECT_FALSE(Named("AmmoCounter").IsActive());
}

TEST_F(Shots, TheWeaponButtonSwapsWeaponsShowsTheShotsAndLeavesOnceTheyAreSpent) {
    Open(1, 3, "weaponRevolver");
    ASSERT_TRUE(Named("WeaponButton").FindChild("Button")->IsActive());
    EXPECT_FALSE(Named("AmmoCounter").IsActive());
    const Ref<UIWeaponButtonNode> node = Get<UIWeaponButtonNode>("WeaponButton");
    EXPECT_EQ(Get<Image>("Weapon")->GetSprite(), PlayerInventory::instance->GetSecondaryWeaponSlot().item->sprite);
    EXPECT_EQ(Get<Text>("Ammo")->GetText(), "3");

    int switches = 0;
    UIConnector::GetGameMenu()->EventSwitchWeaponButtonPressed += {unbound, [&switches] { ++switches; }};
    // The first press takes the secondary weapon in hand and the second brings the pistol back, so
    // the button swaps rather than just equips.
    for (const char* expected : {"weaponRevolver", "weaponPistol"}) {
        node->GetTheGun();
        EXPECT_EQ(GameConnector::PlayerCustomization()->WeaponItem()->id, expected);
    }
    EXPECT_EQ(switches, 2) << "the display relays each switch";

    stats->ReduceAmmo(1);
    // No frame runs between the shot and this check: the label and, below, the button's tap state
    // change within the call to ReduceAmmo.
    EXPECT_EQ(Get<Text>("Ammo")->GetText(), "2");
    stats->ReduceAmmo(2);
    EXPECT_FALSE(Get<UIButton>("Button")->Interactable()) << "spent, it can no longer be tapped";
    Play(0.5f);
    EXPECT_TRUE(Named("WeaponButton").IsActive()) << "it waits a moment, greyed";
    Play(0.5f);
    EXPECT_FALSE(Named("WeaponButton").IsActive());
}

TEST_F(Shots, StoredShotsWithoutASecondaryWeaponShowTheButtonWhoseTapStillSwitches) {
    Open(1, 4);
    ASSERT_TRUE(Named("WeaponButton").FindChild("Button")->IsActive());
    int switches = 0;
    // Listens to the button itself, where the test before listened to the menu that passes the
    // event on.
    Get<UIWeaponButtonNode>("WeaponButton")->EventSwitchWeaponButtonPressed += {unbound, [&switches] { ++switches; }};
    Get<UIWeaponButtonNode>("WeaponButton")->GetTheGun();
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(GameConnector::PlayerCustomization()->WeaponItem()->id, "weaponPistol") << "the default stays in hand";
    stats->ReduceAmmo(4);
    // With a secondary weapon a spent button is gone after one second; here the same second passes
    // and it stays.
    Play(1);
    EXPECT_TRUE(Named("WeaponButton").IsActive()) << "changes of shots pass it by";
}

TEST_F(Shots, TheBulletsLabelShowsTheSecondaryWeaponsShotsColouredByHowFullTheyAre) {
    Open(2, 12, "weaponPistol");
    const Ref<SceneObject> label = AddBulletsLabel();
    ASSERT_TRUE(label->IsActive()) << "shots run out, and a secondary weapon is held";
    EXPECT_EQ(label->FindChild("Icon")->GetComponent<Image>()->GetSprite(),
              PlayerInventory::instance->GetSecondaryWeaponSlot().item.As<PlayerWeapon>()->descriptionSprite);
    // The pistol holds 12: within one of full is full, below 40 % is low.
    struct Case {
        // Shots spent on top of the earlier cases, so the rows depend on their order: 12, 11, 10,
        // 5, 4 and 0 are left.
        int spend;
        const char* shown;
        Color colour;
    };
    // Eleven is one short of full and still green, and ten is the first yellow. Five of twelve is
    // about 42 % and stays yellow, while four is about 33 % and turns red.
    const Case cases[] = {{0, "12", {0, 1, 0, 1}}, {1, "11", {0, 1, 0, 1}}, {1, "10", {1, 1, 0, 1}},
                          {5, "5", {1, 1, 0, 1}},  {1, "4", {1, 0, 0, 1}},  {4, "0", {1, 0, 0, 1}}};
    const Ref<Text> count = label->FindChild("Count")->GetComponent<Text>();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shown);
        stats->ReduceAmmo(each.spend);
        Step(2);
        EXPECT_EQ(count->GetText(), each.shown);
        EXPECT_EQ(count->GetColor(), each.colour);
    }
}

TEST_F(Shots, TheBulletsLabelStaysAwayWhileShotsAreUnlimited) {
    // Shots and weapon match the test above; just the mode differs, so it alone keeps the label
    // hidden.
    Open(0, 12, "weaponPistol");
    EXPECT_FALSE(AddBulletsLabel()->IsActiveSelf());
}

} // namespace
} // namespace topfloor
