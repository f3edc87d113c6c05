#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <thread>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/EnemyRagdoll.h"
#include "app/Game.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/props/ExplosiveBarrel.h"
#include "combat/props/GlassScript.h"
#include "combat/weapons/WeaponGameplay.h"
#include "combat/weapons/WeaponSkinX.h"
#include "economy/PlayerItem.h"
#include "economy/money/CoinDrop.h"
#include "economy/money/MoneyAdder.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "support/EngineTest.h"
#include "support/SoundsHeard.h"

namespace topfloor {
namespace {

using Place = AudioPack::AudioPlace;

/// What the save puts in the agent's hands: the outfit worn (whose weapon it carries), a bought weapon, an upgrade.
struct Loadout {
    const char* weapon;
    const char* outfit;
    const char* bought;
    const char* upgrade;
    Place sound;
};

/// The shooting range, opened the way the game opens it, with the save of a loadout written before the start, and
/// played by a finger: every frame is listened to, and the moments when guards die and props break are kept.
class RangeStory : public EngineTest {
protected:
    static constexpr glm::ivec2 size{540, 960};

    void Open(const Loadout& loadout) {
        Prefs::DeleteAll();
        if (*loadout.outfit) {
            Prefs::SetString("G_SelectedOutfit", loadout.outfit);
            Prefs::SetInt(std::string("G_Outfit_") + loadout.outfit, 1);
        }
        if (*loadout.bought) Prefs::SetString("G_Inv_SecondaryWeapon", loadout.bought);
        if (*loadout.upgrade) Prefs::SetString("G_Inv_WeaponUpgrades_0", loadout.upgrade);
        Services::Install<Speakers>(Speakers::Output::Memory);
        if (std::getenv("TOPFLOOR_PICTURE_DIR"))
            Services::Install<Window>(Window::Options{.size = size, .visible = false});
        heard = {};
        loot.clear();
        died.clear();
        broke.clear();
        seconds = 0;
        ASSERT_TRUE(StartGameAt("levels/range"));
        Step();
        // These stories are of the near half, where the targets stand and nothing fires back: the guard wing beyond
        // the hall is shut. Its guards are switched off one by one as well, since a blast's noise reaches every guard
        // whose own object is on, whatever its parent.
        const Transform& wing = Named("Wing").GetTransform();
        for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
            if (enemy->GetTransform().IsChildOf(wing)) enemy->GetObject().SetActive(false);
        }
        Named("Wing").SetActive(false);
        // Each guard carries its loot hidden inside it from its start.
        for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies())
            loot[enemy.Get()] = enemy->GetObject().GetComponentsInChildren<CoinDrop>(Search::All);
    }

    /// Plays frame by frame, listening and noting, until `done` or the time is up; says whether it was done.
    bool Watch(
        float timeout, const std::function<bool()>& done = [] { return false; }) {
        for (int frame = 0; frame < RoundToInt(timeout / frameTime); ++frame) {
            Step();
            seconds += frameTime;
            heard.Listen(frameTime);
            for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
                if (enemy && enemy->GetDamageable()->Died()) died.try_emplace(enemy.Get(), seconds);
            }
            for (const Ref<Breakable>& prop : FindComponents<Breakable>(Search::All)) {
                if (prop->Broken()) broke.try_emplace(prop.Get(), Time::Now());
            }
            if (done()) return true;
        }
        return false;
    }

    /// The finger goes down low on the screen and pushes up it, and stays there.
    void HoldUp() {
        const Vec2 from(size.x / 2.f, size.y * 0.3f);
        Use<Input>().PressFinger(0, from);
        Watch(2 * frameTime);
        Use<Input>().MoveFinger(0, from + Vec2(0, 120));
    }
    void Lift() { Use<Input>().ReleaseFinger(0); }

    static int Balance() { return Prefs::GetInt("G_Money"); }
    /// The balance as the preference file on the disk has it.
    int SavedBalance() const {
        std::ifstream file(DataDirectory() / "prefs.json");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::smatch match;
        if (!std::regex_search(text, match, std::regex(R"("G_Money"\s*:\s*(-?\d+))"))) return -1;
        return std::stoi(match[1]);
    }
    static std::string Counter() {
        return Named("CurrencyCounter").FindChild("Panel/Number")->GetComponent<Text>()->GetText();
    }
    /// No coin is in the air: every one thrown has reached the agent.
    static bool CoinsSettled() {
        for (const Ref<CoinDrop>& coin : FindComponents<CoinDrop>()) {
            if (coin->collectType == CoinDrop::CollectType::flying) return false;
        }
        return true;
    }
    static std::string Held() {
        const Ref<CharacterCustomization> dresser = GameConnector::PlayerCustomization();
        return dresser && dresser->WeaponItem() ? dresser->WeaponItem()->id : "none";
    }
    Ref<EnemyFSM> FirstDead() const {
        Ref<EnemyFSM> first;
        float when = 1e9f;
        for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
            const auto found = died.find(enemy.Get());
            if (found != died.end() && found->second < when) first = enemy, when = found->second;
        }
        return first;
    }
    template <class T>
    std::vector<std::pair<float, Ref<T>>> BrokenInOrder() const {
        std::vector<std::pair<float, Ref<T>>> found;
        for (const Ref<T>& prop : FindComponents<T>(Search::All)) {
            if (const auto at = broke.find(prop.Get()); at != broke.end()) found.emplace_back(at->second, prop);
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return found;
    }
    static void Picture(const std::string& name) {
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"); directory && Services::Find<Window>())
            SavePng(std::string(directory) + "/" + name + ".png", size, Use<Window>().ReadPixels());
    }

    SoundsHeard heard;
    std::map<const void*, std::vector<Ref<CoinDrop>>> loot;
    std::map<const void*, float> died;
    /// In the game's own time, which runs a little faster than the clock.
    std::map<const void*, float> broke;
    float seconds = 0;
};

TEST_F(RangeStory, EachWeaponAndUpgradeFromTheSaveFellsAGuardWhoseCoinsReachTheSavedBalance) {
    const Loadout loadouts[] = {
        {"weaponSword", "ronin", "", "", Place::Strike_Sword},
        {"weaponKunai", "ninja", "", "", Place::Shoot_Kunai},
        {"weaponKunai", "ninja", "", "upgradeFan", Place::Shoot_Kunai},
        {"weaponPistol", "", "", "", Place::Shoot_Pistol},
        {"weaponPistol", "", "", "upgradeRicochet", Place::Shoot_Pistol},
        {"weaponRevolver", "cowboy", "", "", Place::Shoot_Revolver},
        {"weaponRevolver", "cowboy", "", "upgradeExplosive", Place::Shoot_Revolver},
        {"weaponRifle", "commando", "", "", Place::Shoot_Rifle},
        {"weaponRifle", "commando", "", "upgradePiercing", Place::Shoot_Rifle},
        {"weaponShotgun", "", "weaponShotgun", "", Place::Shoot_Shotgun},
        {"weaponShotgun", "", "weaponShotgun", "upgradeShards", Place::Shoot_Shotgun},
    };
    bool first = true;
    for (const Loadout& loadout : loadouts) {
        SCOPED_TRACE(std::string(loadout.weapon) + " " + loadout.upgrade);
        if (!first) Restart();
        first = false;
        Open(loadout);
        ASSERT_EQ(Held(), loadout.weapon);
        EXPECT_EQ(GameConnector::PlayerCustomization()->Weapon()->Upgraded(), *loadout.upgrade != 0);
        EXPECT_EQ(Counter(), "0");

        const Vec3 start = GameConnector::Player()->GetTransform().Position();
        HoldUp();
        ASSERT_TRUE(Watch(8, [this] { return !died.empty(); })) << "no guard fell";
        const Vec3 agent = GameConnector::Player()->GetTransform().Position();
        EXPECT_GT(agent.z - start.z, 0.2f) << "the agent set off up the floor";
        const Vec3 camera = CameraController2::instance->GetTransform().Position();
        EXPECT_LT(Length(Vec2(camera.x - agent.x, camera.z - agent.z)), 2.5f) << "and the camera came along";
        EXPECT_GE(heard.Count(loadout.sound), 1) << "the weapon is heard";
        EXPECT_GE(heard.Count(Place::Enemy_Death), 1);
        EXPECT_GT(heard.Loudest(), 0.05f);
        const Ref<EnemyFSM> guard = FirstDead();
        const std::vector<Ref<CoinDrop>>& coins = loot[guard.Get()];
        ASSERT_FALSE(coins.empty()) << "the guard carried coins";
        int worth = 0;
        for (const Ref<CoinDrop>& coin : coins) {
            ASSERT_TRUE(coin && coin->GetObject().IsActive()) << "the guard threw out the coins it carried";
            worth += coin->moneyAmount;
        }
        EXPECT_GT(worth, 0);
        const int atTheKill = Balance();

        // The run goes on a little, then the finger lifts. The guard falls limp, slowed for the kill, and its coins
        // find the agent from wherever they flew.
        Watch(1.5f);
        Lift();
        EXPECT_TRUE(Watch(4, [&] { return guard->GetRagdoll()->RootBone()->Position().y < 0.4f; }))
            << "the guard comes down on the floor";
        EXPECT_TRUE(Watch(8, CoinsSettled)) << "a thrown coin is still on its way";
        Picture(std::string("story-") + loadout.weapon + loadout.upgrade);
        EXPECT_GE(heard.Count(Place::Money_Pickup), 1);
        for (const Ref<CoinDrop>& coin : coins) EXPECT_FALSE(coin) << "every coin of the guard was collected";
        const int balance = Balance();
        EXPECT_GE(balance, atTheKill + worth) << "the guard's gold is in the balance";
        EXPECT_EQ(balance, MoneyAdder::instance->AnalyticsGoldTotal()) << "all of it through the level's door";
        // The store writes a change on its own within the second, on a thread of its own.
        Watch(1.1f);
        for (int wait = 0; wait < 200 && SavedBalance() != balance; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
        EXPECT_EQ(SavedBalance(), balance) << "the balance reached the disk";
        // Coins of other guards may come in meanwhile: the counter ends on the balance as it then stands.
        EXPECT_TRUE(Watch(4, [&] { return Counter() == std::to_string(Balance()); }))
            << "the counter has done counting: it shows " << Counter() << " of " << Balance();
    }
}

TEST_F(RangeStory, AShotThroughAGlassWallShattersItAudiblyAndFellsTheGuardBehind) {
    Open({"weaponPistol", "", "", "", Place::Shoot_Pistol});
    HoldUp();
    ASSERT_TRUE(Watch(4, [this] { return !BrokenInOrder<GlassScript>().empty(); }));
    const Ref<GlassScript> pane = BrokenInOrder<GlassScript>().front().second;
    EXPECT_GE(heard.Count(Place::Destr_Window), 1);
    EXPECT_EQ(died.size(), 1u) << "the shot went on through the pane";
    Watch(0.3f);
    // The pane's shards are its siblings, hidden until the break.
    const std::size_t pieces = pane->GetTransform().Parent()->GetObject().GetComponentsInChildren<Rigidbody>().size();
    EXPECT_GE(pieces, 8u) << "the pane lies in pieces where it stood";
}

TEST_F(RangeStory, ABarrelThatGoesOffSetsItsNeighbourOffOneDelayLaterAndEveryBlastIsHeard) {
    Open({"weaponPistol", "", "", "", Place::Shoot_Pistol});
    const float frame = frameTime * Time::Scale();
    // The hall's pair of barrels by its far wall: a shot finds the one on the left.
    Ref<ExplosiveBarrel> shot;
    for (const Ref<ExplosiveBarrel>& barrel : FindComponents<ExplosiveBarrel>()) {
        if (Length(barrel->GetTransform().Position() - Vec3(10.6f, 0, 16.45f)) < 0.1f) shot = barrel;
    }
    ASSERT_TRUE(shot);
    shot->Hit(1, {0, 0, 1}, {0, 0, 1});
    ASSERT_TRUE(Watch(2, [&] { return BrokenInOrder<ExplosiveBarrel>().size() >= 2; })) << "its neighbour never went";
    const auto barrels = BrokenInOrder<ExplosiveBarrel>();
    EXPECT_EQ(barrels[0].second, shot);
    EXPECT_NEAR(barrels[1].first - barrels[0].first, barrels[1].second->ExplosionChainDelay(), 1.5f * frame)
        << "the neighbour goes off one delay after the blast reached it";
    Watch(0.5f);
    EXPECT_GE(heard.Count(Place::Explosion), static_cast<int>(BrokenInOrder<ExplosiveBarrel>().size()));
}

} // namespace
} // namespace topfloor
