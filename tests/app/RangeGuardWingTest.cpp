#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/alarm/AlertEnabler.h"
#include "ai/alarm/AlertLight.h"
#include "ai/guards/JohnnyFSM.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "ai/senses/WanderingToHatchModFSM.h"
#include "app/Game.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/audio/Speakers.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "flow/props/LasersTrap.h"
#include "support/EngineTest.h"
#include "support/SoundsHeard.h"

namespace topfloor {
namespace {

using Place = AudioPack::AudioPlace;

/// The shooting range's guard wing, played with the real agent: it is set down in the wing as the developer would walk
/// it there, and the guards, the camera and the alarm do the rest. Every event that marks a body's damage or death is
/// written down in the order it came.
class RangeGuardWing : public EngineTest {
protected:
    /// Opens the range with the agent in `outfit`, whose weapon it carries; the plain one has the pistol.
    void Open(const std::string& outfit = "") {
        Prefs::DeleteAll();
        if (!outfit.empty()) {
            Prefs::SetString("G_SelectedOutfit", outfit);
            Prefs::SetInt("G_Outfit_" + outfit, 1);
        }
        Services::Install<Speakers>(Speakers::Output::Memory);
        if (std::getenv("TOPFLOOR_PICTURE_DIR"))
            Services::Install<Window>(Window::Options{.size = {540, 960}, .visible = false});
        StartGame();
        engine->ApplySceneRequests();
        // The range is a developer floor: it is opened by name, beside the core scene, once the boot scene is done.
        ASSERT_TRUE(PlayUntil([] { return Scenes::Active()->Path() != "scenes/boot"; }, 3));
        if (Scenes::Active()->Path() != "levels/range") {
            Scenes::Load("levels/range");
            engine->ApplySceneRequests();
        }
        ASSERT_TRUE(PlayUntil([] { return Scenes::Active()->Path() == "levels/range"; }, 2));
        Step();
        stats = GameConnector::PlayerStats();
        stats->EventDamage += {unbound, [this](bool) { agentEvents.push_back("damage"); }};
        stats->EventDeath += {unbound, [this] { agentEvents.push_back("death"); }};
    }

    /// Sets the agent down at `at`, looking along +z.
    static void PutAgent(Vec3 at) { GameConnector::Player()->GetTransform().SetPosition(at); }

    static Ref<JohnnyFSM> Guard(std::string_view name) {
        return Named("Wing").FindChild(name)->GetComponent<JohnnyFSM>();
    }

    /// Writes down the damage and death events of one body, in their order.
    void Record(const Ref<Damageable>& body, std::vector<std::string>& events) {
        body->EventDamage += {unbound, [&events](float, Vec3) { events.push_back("damage"); }};
        body->EventDeath += {unbound, [&events](float, Vec3) { events.push_back("death"); }};
    }

    bool Watch(float seconds, const std::function<bool()>& done) {
        for (int frame = 0; frame < RoundToInt(seconds / frameTime); ++frame) {
            Step();
            heard.Listen(frameTime);
            if (done()) return true;
        }
        return false;
    }

    static std::string Report() {
        std::string text;
        for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
            const Vec3 p = enemy->GetTransform().Position();
            text += fmt::format("\n{} at ({:.1f}, {:.1f}) {} {}", enemy->GetObject().Name(), p.x, p.z,
                                enemy->GetDamageable()->Died() ? "dead" : "alive",
                                enemy->Current() ? typeid(*enemy->Current()).name() : "-");
        }
        return text;
    }

    /// Saves what the window shows, when pictures are asked for.
    static void Picture(const std::string& name) {
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"); directory && Services::Find<Window>())
            SavePng(std::string(directory) + "/" + name + ".png", {540, 960}, Use<Window>().ReadPixels());
    }

    Ref<PlayerStatsHandler> stats;
    std::vector<std::string> agentEvents;
    SoundsHeard heard;
};

TEST_F(RangeGuardWing, EveryArmedKindOfGuardKeepsWatchThereUnderTheAlarm) {
    Open();
    std::vector<std::string> kinds;
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        if (enemy->GetTransform().IsChildOf(Named("Wing").GetTransform())) kinds.push_back(enemy->GetObject().Name());
    }
    EXPECT_THAT(kinds, ::testing::UnorderedElementsAre("Rifleman", "Heavy", "Hoarder", "ShieldGuard", "Blaster",
                                                       "Sprayer", "Launcher", "Watcher", "Deserter"));
    ASSERT_TRUE(AlertEnabler::instance);
    EXPECT_TRUE(AlertEnabler::instance->HasAlert());
    for (const Ref<AlertLight>& lamp : FindComponents<AlertLight>()) EXPECT_FALSE(lamp->Lit());
}

TEST_F(RangeGuardWing, TheCorridorCameraRaisesTheAlarmAndEveryLampLights) {
    Open();
    // In the corridor, in the camera's sweep: the spot finds the agent, turns red, and a second later the alarm goes.
    PutAgent({10.2f, 0, 18.3f});
    ASSERT_TRUE(Watch(6, [] { return AlertEnabler::instance->SirenPlaying(); })) << "the camera never raised the alarm";
    for (const Ref<AlertLight>& lamp : FindComponents<AlertLight>()) EXPECT_TRUE(Watch(1, [&] { return lamp->Lit(); }));
    Picture("range-wing-alarm");
}

TEST_F(RangeGuardWing, OnTheAlarmTheDeserterRunsForItsHatchAndIsGoneAliveAndTheHatchCloses) {
    Open();
    const Ref<JohnnyFSM> deserter = Guard("Deserter");
    const Ref<SceneObject> hatchObject = Named("Wing").FindChild("WingHatch");
    ASSERT_TRUE(hatchObject);
    const Ref<Transform> hatch = &hatchObject->GetTransform();
    PutAgent({10.2f, 0, 18.3f});
    ASSERT_TRUE(Watch(6, [] { return AlertEnabler::instance->SirenPlaying(); }));
    PutAgent({3, 0, 3});
    const Ref<WanderingToHatchModFSM> escape = deserter->GetComponent<WanderingToHatchModFSM>();
    ASSERT_TRUE(Watch(15, [&] { return escape->Entered(); })) << "it never reached its hatch";
    if (std::getenv("TOPFLOOR_PICTURE_DIR")) {
        // The view follows the agent: to see the jump, the agent comes in behind the deserter as it leaps.
        PutAgent(hatch->Position() + Vec3(2.5f, 0, -3));
        Watch(0.3f, [] { return false; });
        Picture("range-deserter");
    }
    ASSERT_TRUE(Watch(1, [&] { return !deserter->IsEnabled(); })) << "it never got away";
    EXPECT_FALSE(deserter->GetDamageable()->Died());
    EXPECT_LT(Length(deserter->GetTransform().Position() - hatch->Position()), 6) << "it went down the hatch";
    EXPECT_TRUE(Watch(2, [&] { return !hatch->GetObject().IsActive(); })) << "and the hatch closed behind it";
}

TEST_F(RangeGuardWing, TheCorridorLasersBurnTheAgentUntilTheFloorSwitchBelowThemCutsTheirPower) {
    Open();
    const Ref<LasersTrap> lasers = Named("Wing").FindChild("CorridorLasers")->GetComponent<LasersTrap>();
    Watch(0.5f, [] { return false; });
    ASSERT_TRUE(lasers->Live());
    const float health = stats->Health();
    PutAgent({4.5f, 0, 18.5f});
    ASSERT_TRUE(Watch(1, [&] { return stats->Health() < health; })) << "the beams never burnt the agent";
    Picture("range-lasers");
    PutAgent({4.5f, 0, 15.3f});
    ASSERT_TRUE(Watch(1, [&] { return !lasers->Live(); })) << "the switch never cut the power";
    const float after = stats->Health();
    PutAgent({4.5f, 0, 18.5f});
    Watch(1.5f, [] { return false; });
    EXPECT_EQ(stats->Health(), after) << "the corridor is safe";
}

TEST_F(RangeGuardWing, ASwordsmanInTheRiflemansViewIsHurtThenShotDeadOnce) {
    // With a sword the agent cannot fight back from across the room.
    Open("ronin");
    PutAgent(Guard("Rifleman")->GetTransform().Position() + Vec3(0, 0, -4.5f));
    ASSERT_TRUE(Watch(20, [this] { return !agentEvents.empty() && agentEvents.back() == "death"; }))
        << "the agent still stands, at health " << stats->Health() << Report();
    EXPECT_GE(heard.Count(Place::Shoot_Enemy), 1);
    ASSERT_GE(agentEvents.size(), 2u);
    EXPECT_EQ(agentEvents.front(), "damage") << "hurt before it falls";
    EXPECT_EQ(std::count(agentEvents.begin(), agentEvents.end(), "death"), 1);
    EXPECT_FALSE(GameConnector::Player()->IsEnabled()) << "the body no longer takes orders";
    Watch(2, [] { return false; });
    EXPECT_EQ(agentEvents.back(), "death") << "nothing hurts a body that has died";
}

TEST_F(RangeGuardWing, TheHeavyGuardTakesItsHitsOneByOneAndDiesOnceOnTheLast) {
    Open();
    const Ref<JohnnyFSM> heavy = Guard("Heavy");
    std::vector<std::string> events;
    Record(heavy->GetDamageable(), events);
    // Behind the heavy guard's back, close enough for the agent's own weapon.
    PutAgent(heavy->GetTransform().Position() - Vec3(1.4f, 0, 0));
    ASSERT_TRUE(Watch(20, [&] { return heavy->GetDamageable()->Died(); })) << "the heavy guard still stands";
    EXPECT_EQ(events, (std::vector<std::string>{"damage", "damage", "death"}))
        << "two hits it lives through, then the last";
    Watch(1, [] { return false; });
    EXPECT_EQ(events.size(), 3u) << "a dead guard is hurt no more";
    EXPECT_GE(heard.Count(Place::Enemy_Death), 1);
}

TEST_F(RangeGuardWing, TheShieldGuardTurnsAwayTheAgentsShotsFromTheFront) {
    Open();
    const Ref<JohnnyFSM> shield = Guard("ShieldGuard");
    const Ref<Damageable> hitPoints = shield->GetDamageable();
    const float full = hitPoints->Health();
    // In front of the shield, facing it.
    PutAgent(shield->GetTransform().Position() + Vec3(-3, 0, 0));
    ASSERT_TRUE(Watch(8, [this] { return !agentEvents.empty(); })) << "the shield guard never fired";
    ASSERT_TRUE(Watch(3, [this] { return heard.Count(Place::Shoot_Pistol) >= 2; })) << "the agent never fired back";
    Watch(0.5f, [] { return false; });
    EXPECT_FLOAT_EQ(hitPoints->Health(), full) << "every shot from the front glanced off";
    EXPECT_FALSE(hitPoints->Died());
}

} // namespace
} // namespace topfloor
