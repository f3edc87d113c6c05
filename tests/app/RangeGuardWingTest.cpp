/*
 * Plays the guard wing of the shooting range in the running game and checks what the agent, the
 * guards, the bosses and the props do to one another. Each test calls Open first, because the
 * player, its stats and the Wing object come from the loaded level. It then sets positions by hand
 * and lets Watch step the engine until a condition holds or the time runs out. The handlers that
 * Open hooks onto the player's stats fill agentEvents, blows and ticks, while Watch feeds the
 * sound counts, so the checks read those after watching.
 */
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/alarm/AlertEnabler.h"
#include "ai/alarm/AlertLight.h"
#include "ai/bosses/BossBaseFSM.h"
#include "ai/guards/JohnnyFSM.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "ai/senses/WanderingToHatchModFSM.h"
#include "ai/turret/TurrelFSM.h"
#include "app/Game.h"
#include "combat/Damageable.h"
#include "combat/enemy/GrenadeBoss.h"
#include "combat/modifiers/CharacterModifiersModule.h"
#include "combat/modifiers/FreezeCharacterModifier.h"
#include "combat/modifiers/ToxicCharacterModifier.h"
#include "combat/modifiers/ToxicZone.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/trails/BossToxicTrail.h"
#include "engine/audio/Speakers.h"
#include "engine/content/AssetLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/GameConnector.h"
#include "flow/props/LasersTrap.h"
#include "flow/props/PatrolLogic.h"
#include "support/EngineTest.h"
#include "support/SoundsHeard.h"
#include "ui/hud/UITimer.h"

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
        // The wipe must come before the outfit is written, or it would erase it. Without it, an
        // outfit saved earlier could decide the weapon.
        Prefs::DeleteAll();
        if (!outfit.empty()) {
            // A worn outfit takes two entries: the selection and its own flag. For "ronin" these
            // are G_SelectedOutfit = "ronin" and G_Outfit_ronin = 1. With an empty name neither is
            // written.
            Prefs::SetString("G_SelectedOutfit", outfit);
            Prefs::SetInt("G_Outfit_" + outfit, 1);
        }
        // The speakers, and the window when there is one, go in before StartGame so that the game
        // has them from its first frame.
        Services::Install<Speakers>(Speakers::Output::Memory);
        // The hidden window is made only when pictures are wanted; Picture does nothing without
        // one.
        if (std::getenv("TOPFLOOR_PICTURE_DIR"))
            Services::Install<Window>(Window::Options{.size = {540, 960}, .visible = false});
        StartGame();
        // Scene loads are requests, carried out when they are applied, so both the start and the
        // load below are followed by this call.
        engine->ApplySceneRequests();
        // The range is a developer floor: it is opened by name, beside the core scene, once the boot scene is done.
        ASSERT_TRUE(PlayUntil([] { return Scenes::Active()->Path() != "scenes/boot"; }, 3));
        // Skipped when the start has already led to the range, so that the level is not loaded a
        // second time.
        if (Scenes::Active()->Path() != "levels/range") {
            Scenes::Load("levels/range");
            engine->ApplySceneRequests();
        }
        // ASSERT_TRUE returns from the function it stands in, which is why Open returns void and
        // hands its results over through the fields.
        ASSERT_TRUE(PlayUntil([] { return Scenes::Active()->Path() == "levels/range"; }, 2));
        Step();
        stats = GameConnector::PlayerStats();
        // `direct` splits the damage into blows and ticks, but both kinds write the same "damage"
        // entry. One blow and two poison ticks leave blows at 1, ticks at 2 and three entries in
        // agentEvents.
        stats->EventDamage += {unbound, [this](bool direct) {
                                   agentEvents.push_back("damage");
                                   direct ? ++blows : ++ticks;
                               }};
        stats->EventDeath += {unbound, [this] { agentEvents.push_back("death"); }};
    }

    /// Sets the agent down at `at`, looking along +z.
    static void PutAgent(Vec3 at) { GameConnector::Player()->GetTransform().SetPosition(at); }

    // The search starts at the Wing, so a guard elsewhere on the range is not picked up. The name
    // must exist, since the result is used at once.
    static Ref<JohnnyFSM> Guard(std::string_view name) {
        return Named("Wing").FindChild(name)->GetComponent<JohnnyFSM>();
    }

    /// Writes down the damage and death events of one body, in their order.
    void Record(const Ref<Damageable>& body, std::vector<std::string>& events) {
        // The handlers keep a reference to `events`, so the vector must outlive every step in
        // which the body can be hurt. The amount and the vector passed with the event are ignored.
        body->EventDamage += {unbound, [&events](float, Vec3) { events.push_back("damage"); }};
        body->EventDeath += {unbound, [&events](float, Vec3) { events.push_back("death"); }};
    }

    // Time here is counted in engine steps, not on the clock: with a frameTime of 0.02, half a
    // second would be 25 steps. Zero seconds runs no step and returns false without asking `done`.
    bool Watch(float seconds, const std::function<bool()>& done) {
        for (int frame = 0; frame < RoundToInt(seconds / frameTime); ++frame) {
            Step();
            heard.Listen(frameTime);
            // Asked after the step, so even a condition that already holds costs one frame, and
            // the engine stops on the very frame that met it.
            if (done()) return true;
        }
        // False means the time ran out. Tests that only want time to pass give a condition that is
        // never true and ignore this result.
        return false;
    }

    // Streamed into the assertion messages, so it runs only when one fails, and then shows every
    // enemy as it stood at that moment.
    static std::string Report() {
        std::string text;
        for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
            const Vec3 p = enemy->GetTransform().Position();
            // Only x and z are given, which place a body on the floor plan. The typeid of the
            // dereferenced state gives its actual class, and "-" stands for an enemy with no
            // current state.
            text += fmt::format("\n{} at ({:.1f}, {:.1f}) {} {}", enemy->GetObject().Name(), p.x, p.z,
                                enemy->GetDamageable()->Died() ? "dead" : "alive",
                                enemy->Current() ? typeid(*enemy->Current()).name() : "-");
        }
        return text;
    }

    /// Saves what the window shows, when pictures are asked for.
    static void Picture(const std::string& name) {
        // Needs both the variable and the window. The size passed to SavePng must match the one
        // Open gave the window, because the pixels are read from there.
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"); directory && Services::Find<Window>())
            SavePng(std::string(directory) + "/" + name + ".png", {540, 960}, Use<Window>().ReadPixels());
    }

    /// Leaves only the guard of that name awake in the wing, so that the story is its alone.
    static void OnlyGuard(std::string_view name) {
        // An empty name matches no guard, so OnlyGuard("") shuts them all. It goes through all
        // enemies, not just the wing's.
        for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
            if (enemy->GetObject().Name() != name) enemy->GetObject().SetActive(false);
        }
    }

    /// A boss of the arsenal set down in the guard room, with every guard shut and its fight begun.
    static Ref<BossBaseFSM> PutBoss(const std::string& kind, Vec3 at, float turn) {
        // This must come before Instantiate, or the new boss could be among the enemies that are
        // switched off.
        OnlyGuard("");
        const Ref<BossBaseFSM> boss =
            Instantiate(LoadTemplate("enemies/" + kind), {.position = at, .rotation = Euler(Vec3(0, turn, 0))})
                ->GetComponent<BossBaseFSM>();
        // The boss comes back merely placed. Callers let some time pass and then call StartFight
        // themselves, which lets a test look at the scene before the fight.
        return boss;
    }

    /// The agent's status effect of that class, if it carries one.
    template <class T>
    static std::shared_ptr<T> Carried() {
        // The cast also accepts classes derived from T, and the first match wins. The returned
        // pointer shares ownership, so a test that keeps it holds the effect alive even after the
        // agent has lost it.
        for (const auto& modifier : GameConnector::PlayerModifiers()->Modifiers()) {
            if (auto typed = std::dynamic_pointer_cast<T>(modifier)) return typed;
        }
        return nullptr;
    }

    int Hits(bool direct) const { return direct ? blows : ticks; }

    // Set by Open once the level is loaded; empty until then.
    Ref<PlayerStatsHandler> stats;
    // Holds blows, ticks and deaths in one sequence, which lets a test check that nothing follows
    // a death.
    std::vector<std::string> agentEvents;
    // GoogleTest builds a new fixture for each test, so both counters start at zero. Within a test
    // they only grow, so later phases compare with a value noted beforehand.
    int blows = 0;
    int ticks = 0;
    SoundsHeard heard;
};

TEST_F(RangeGuardWing, EveryArmedKindOfGuardKeepsWatchThereUnderTheAlarm) {
    Open();
    std::vector<std::string> kinds;
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        // The range has enemies outside the wing too, so only children of the Wing are gathered.
        if (enemy->GetTransform().IsChildOf(Named("Wing").GetTransform())) kinds.push_back(enemy->GetObject().Name());
    }
    // The match is exact apart from order: a missing guard, an extra one or the same name twice
    // fails it.
    EXPECT_THAT(kinds, ::testing::UnorderedElementsAre("Rifleman", "Heavy", "Hoarder", "ShieldGuard", "Blaster",
                                                       "Sprayer", "Launcher", "Watcher", "Grenadier", "StreamSprayer",
                                                       "Runner", "Deserter"));
    ASSERT_TRUE(AlertEnabler::instance);
    // HasAlert does not mean that the alarm is sounding: it is true here while the lamps must
    // still be dark.
    EXPECT_TRUE(AlertEnabler::instance->HasAlert());
    for (const Ref<AlertLight>& lamp : FindComponents<AlertLight>()) EXPECT_FALSE(lamp->Lit());
}

TEST_F(RangeGuardWing, TheCorridorTurretFiresAtTheAgentUntilTheSecondSwitchStopsItAndTheCart) {
    Open();
    // With the guards off, none of their shots can be mistaken for the turret's.
    OnlyGuard("");
    const Ref<TurrelFSM> turret = Named("Wing").FindChild("CorridorTurret")->GetComponent<TurrelFSM>();
    const Ref<PatrolLogic> cart = Named("Wing").FindChild("CorridorCart")->GetComponent<PatrolLogic>();
    // By the door to the guard room, at the edge of the turret's circle.
    PutAgent({11.3f, 0, 18.1f});
    ASSERT_TRUE(Watch(3, [this] { return blows > 0; })) << "the turret never fired";
    // The tracers flash once a barrel has kicked back.
    const SceneObject& head = *Named("Wing").FindChild("CorridorTurret/Head");
    const Ref<SpriteRenderer> left = head.FindChild("TraceL")->GetComponent<SpriteRenderer>();
    const Ref<SpriteRenderer> right = head.FindChild("TraceR")->GetComponent<SpriteRenderer>();
    // Either barrel may be the one that has just fired, so the brighter of the two traces is
    // taken.
    EXPECT_TRUE(Watch(1, [&] { return std::max(left->GetColor().a, right->GetColor().a) > 0.4f; }));
    Picture("range-turret-firing");
    PutAgent({8.4f, 0, 17.7f});
    // Gives the switch half a second to act on the agent standing there.
    Watch(0.5f, [] { return false; });
    EXPECT_FALSE(turret->IsTurrelWork());
    EXPECT_FALSE(cart->Active());
    const Vec3 stopped = cart->GetTransform().Position();
    // Back within about 0.7 of the first spot, where the turret did hit. Further off, the lack of
    // shots would prove only that the agent was out of reach.
    PutAgent({11.7f, 0, 18.6f});
    const int before = blows;
    Watch(2, [] { return false; });
    EXPECT_EQ(blows, before) << "no more shots once the power is cut";
    EXPECT_NEAR(glm::distance(cart->GetTransform().Position(), stopped), 0, 1e-4f) << "the cart stands still";
    Picture("range-turret-off");
}

TEST_F(RangeGuardWing, TheCorridorCameraRaisesTheAlarmAndEveryLampLights) {
    Open();
    // In the corridor, in the camera's sweep: the spot finds the agent, turns red, and a second later the alarm goes.
    PutAgent({10.2f, 0, 18.3f});
    ASSERT_TRUE(Watch(6, [] { return AlertEnabler::instance->SirenPlaying(); })) << "the camera never raised the alarm";
    // The lamps need not be lit in the same frame: each is watched in turn for up to a second.
    for (const Ref<AlertLight>& lamp : FindComponents<AlertLight>()) EXPECT_TRUE(Watch(1, [&] { return lamp->Lit(); }));
    Picture("range-wing-alarm");
}

TEST_F(RangeGuardWing, OnTheAlarmTheDeserterRunsForItsHatchAndIsGoneAliveAndTheHatchCloses) {
    Open();
    const Ref<JohnnyFSM> deserter = Guard("Deserter");
    const Ref<SceneObject> hatchObject = Named("Wing").FindChild("WingHatch");
    ASSERT_TRUE(hatchObject);
    // Kept from the start, so that the same transform can be asked at the end whether its object
    // has been switched off.
    const Ref<Transform> hatch = &hatchObject->GetTransform();
    PutAgent({10.2f, 0, 18.3f});
    ASSERT_TRUE(Watch(6, [] { return AlertEnabler::instance->SirenPlaying(); }));
    // The agent has done its part once the siren plays, and is moved about 17 units away from the
    // corridor.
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
    // The guard is disabled by now; this tells an escape from a kill.
    EXPECT_FALSE(deserter->GetDamageable()->Died());
    EXPECT_LT(Length(deserter->GetTransform().Position() - hatch->Position()), 6) << "it went down the hatch";
    EXPECT_TRUE(Watch(2, [&] { return !hatch->GetObject().IsActive(); })) << "and the hatch closed behind it";
}

TEST_F(RangeGuardWing, TheCorridorLasersBurnTheAgentUntilTheFloorSwitchBelowThemCutsTheirPower) {
    Open();
    const Ref<LasersTrap> lasers = Named("Wing").FindChild("CorridorLasers")->GetComponent<LasersTrap>();
    // Lets the trap run for a moment before it is asked whether it is live.
    Watch(0.5f, [] { return false; });
    ASSERT_TRUE(lasers->Live());
    const float health = stats->Health();
    PutAgent({4.5f, 0, 18.5f});
    ASSERT_TRUE(Watch(1, [&] { return stats->Health() < health; })) << "the beams never burnt the agent";
    if (std::getenv("TOPFLOOR_PICTURE_DIR")) {
        // Beside the beams, once the view has opened.
        PutAgent({3.3f, 0, 18.3f});
        Watch(1.5f, [] { return false; });
        Picture("range-lasers");
    }
    PutAgent({4.5f, 0, 15.3f});
    ASSERT_TRUE(Watch(1, [&] { return !lasers->Live(); })) << "the switch never cut the power";
    // Noted after the power is cut, since the beams have already cost the agent health. The agent
    // then returns to the very spot that burnt it, and health that nothing touches stays exactly
    // equal.
    const float after = stats->Health();
    PutAgent({4.5f, 0, 18.5f});
    Watch(1.5f, [] { return false; });
    EXPECT_EQ(stats->Health(), after) << "the corridor is safe";
}

TEST_F(RangeGuardWing, ASwordsmanInTheRiflemansViewIsHurtThenShotDeadOnce) {
    // With a sword the agent cannot fight back from across the room.
    Open("ronin");
    PutAgent(Guard("Rifleman")->GetTransform().Position() + Vec3(0, 0, -4.5f));
    // The empty check must come first, because back() on an empty vector is undefined.
    ASSERT_TRUE(Watch(20, [this] { return !agentEvents.empty() && agentEvents.back() == "death"; }))
        << "the agent still stands, at health " << stats->Health() << Report();
    EXPECT_GE(heard.Count(Place::Shoot_Enemy), 1);
    ASSERT_GE(agentEvents.size(), 2u);
    EXPECT_EQ(agentEvents.front(), "damage") << "hurt before it falls";
    EXPECT_EQ(std::count(agentEvents.begin(), agentEvents.end(), "death"), 1);
    EXPECT_FALSE(GameConnector::Player()->IsEnabled()) << "the body no longer takes orders";
    // The body stays where it was shot. Any later damage would be appended after the death and
    // change the last entry.
    Watch(2, [] { return false; });
    EXPECT_EQ(agentEvents.back(), "death") << "nothing hurts a body that has died";
}

TEST_F(RangeGuardWing, TheHeavyGuardTakesItsHitsOneByOneAndDiesOnceOnTheLast) {
    Open();
    const Ref<JohnnyFSM> heavy = Guard("Heavy");
    std::vector<std::string> events;
    // Hooked up before the agent is moved within range, so that the first hit is not missed.
    Record(heavy->GetDamageable(), events);
    // Behind the heavy guard's back, close enough for the agent's own weapon.
    PutAgent(heavy->GetTransform().Position() - Vec3(1.4f, 0, 0));
    ASSERT_TRUE(Watch(20, [&] { return heavy->GetDamageable()->Died(); })) << "the heavy guard still stands";
    // Three hits make three entries, because the killing one raises only "death" and no "damage"
    // of its own.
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
    // The agent being hurt shows that the two are really fighting before the shield is judged.
    ASSERT_TRUE(Watch(8, [this] { return !agentEvents.empty(); })) << "the shield guard never fired";
    ASSERT_TRUE(Watch(3, [this] { return heard.Count(Place::Shoot_Pistol) >= 2; })) << "the agent never fired back";
    // Gives the last pistol shot time to arrive before the health is compared.
    Watch(0.5f, [] { return false; });
    EXPECT_FLOAT_EQ(hitPoints->Health(), full) << "every shot from the front glanced off";
    EXPECT_FALSE(hitPoints->Died());
}

TEST_F(RangeGuardWing, TheGrenadierLobsAGrenadeThatLiesWithItsCircleAndCountdownThenBurstsOnTheAgent) {
    Open("ronin");
    OnlyGuard("Grenadier");
    const Ref<JohnnyFSM> grenadier = Guard("Grenadier");
    // Used twice: to stand the agent 3.2 in front of the thrower, and to find the sidestep.
    // (forward.z, 0, -forward.x) is at right angles to it, so a forward of (0, 0, 1) moves the
    // agent 1.3 along x.
    const Vec3 forward = grenadier->GetTransform().Forward();
    PutAgent(grenadier->GetTransform().Position() + forward * 3.2f);
    Ref<GrenadeBoss> thrown;
    ASSERT_TRUE(Watch(8,
                      [&] {
                          for (const Ref<GrenadeBoss>& grenade : FindComponents<GrenadeBoss>()) {
                              // A grenade can exist before it is thrown, so only a launched one
                              // counts.
                              if (grenade->Launched()) thrown = grenade;
                          }
                          return static_cast<bool>(thrown);
                      }))
        << "no grenade was thrown" << Report();
    // Sampling at 1 gives the end of the flight. It is read before the agent steps aside, while
    // the agent still stands where the throw was aimed.
    const Vec3 aim = thrown->FlightPath()->SamplePath(1);
    EXPECT_NEAR(aim.y, GameConnector::Player()->GetTransform().Position().y + 0.04f, 1e-3f)
        << "aimed at the floor it stands on";
    // A step aside, as a player would: the grenade comes down beside the agent instead of on it.
    PutAgent(GameConnector::Player()->GetTransform().Position() + Vec3(forward.z, 0, -forward.x) * 1.3f);
    ASSERT_TRUE(Watch(3, [&] { return thrown->Landed(); })) << "it never came down";
    EXPECT_TRUE(thrown->CircleGO()->IsActive()) << "its blast circle lies round it";
    EXPECT_FALSE(FindComponents<UITimer>().empty()) << "a countdown over it";
    Watch(0.5f, [] { return false; });
    Picture("range-wing-grenade");
    const int before = blows;
    // The reference turns empty when the grenade's object is destroyed, which is how the test
    // learns that it has burst. The blows were noted just before, so only hits from here on count.
    ASSERT_TRUE(Watch(3, [&] { return !thrown; }));
    Watch(0.1f, [] { return false; });
    EXPECT_GE(heard.Count(Place::ExplosionGrenadeBoss), 1);
    EXPECT_GT(blows, before) << "the blast reached the agent a step away";
    EXPECT_FALSE(grenadier->GetDamageable()->Died()) << "the thrower stood outside its own blast";
}

TEST_F(RangeGuardWing, TheStreamSprayerSweepsItsPoisonOverTheAgentAndThePoisonTicksOn) {
    Open("ronin");
    OnlyGuard("StreamSprayer");
    const Ref<JohnnyFSM> sprayer = Guard("StreamSprayer");
    PutAgent(sprayer->GetTransform().Position() + sprayer->GetTransform().Forward() * 3.f);
    ASSERT_TRUE(Watch(6, [] { return Carried<ToxicCharacterModifier>() != nullptr; }))
        << "the stream never reached the agent" << Report();
    // The touch raises direct damage and the poison raises the other kind, so the two are told
    // apart by blows and ticks.
    EXPECT_GE(blows, 1) << "the first touch of the stream is a blow";
    ASSERT_TRUE(Watch(2, [this] { return ticks >= 2; })) << "the poison ticks";
    Watch(0.8f, [] { return false; });
    Picture("range-wing-poison");
    // Out of the stream's reach, the poison wears off.
    PutAgent(sprayer->GetTransform().Position() - sprayer->GetTransform().Forward() * 6.f);
    EXPECT_TRUE(Watch(6, [] { return Carried<ToxicCharacterModifier>() == nullptr; })) << "the poison never wore off";
}

TEST_F(RangeGuardWing, TheRunnerSprintsAtTheAgentItSawAndPunchesItWhenItCatchesUp) {
    Open("ronin");
    OnlyGuard("Runner");
    const Ref<JohnnyFSM> runner = Guard("Runner");
    const Vec3 start = runner->GetTransform().Position();
    PutAgent(start + runner->GetTransform().Forward() * 5.f);
    // Noted before the chase, so the distance is measured to where the agent was put. The runner
    // starts 5 away and must end within 2.5, so it has to cover at least half the way.
    const Vec3 agentAt = GameConnector::Player()->GetTransform().Position();
    // The runner's death also ends the wait; the check on blows below then fails at once instead
    // of after the full time.
    ASSERT_TRUE(Watch(6, [this, &runner] { return blows >= 1 || runner->GetDamageable()->Died(); }))
        << "the runner never reached the agent" << Report();
    EXPECT_LT(Length(runner->GetTransform().Position() - agentAt), 2.5f) << "it ran the way across to the agent";
    EXPECT_GE(blows, 1) << "and punched";
}

TEST_F(RangeGuardWing, TheIceBossFreezesTheAgentStackByStackAndTheFrostMeltsAway) {
    Open("ronin");
    const Ref<BossBaseFSM> boss = PutBoss("boss_ice", {6.9f, 0, 25.5f}, 180);
    PutAgent({6.9f, 0, 22.6f});
    Watch(0.6f, [] { return false; });
    boss->StartFight();
    ASSERT_TRUE(Watch(8, [] { return Carried<FreezeCharacterModifier>() != nullptr; }))
        << "the frost never reached the agent" << Report();
    // Holding the effect itself lets the test follow its stack. Its end is checked through Carried
    // instead, because this pointer stays valid after the agent has lost it.
    const auto freeze = Carried<FreezeCharacterModifier>();
    ASSERT_TRUE(Watch(4, [&] { return freeze->Stack() >= 3; })) << "the stacks pile up in the stream";
    EXPECT_LT(GameConnector::Player()->ForwardSpeedMultiplier(), 0.5f);
    EXPECT_TRUE(freeze->VfxInstance()->IsPlaying());
    Picture("range-boss-ice-frost");
    // Switching the boss off ends its stream, which would otherwise go on renewing the frost.
    boss->GetObject().SetActive(false);
    EXPECT_TRUE(Watch(6, [] { return Carried<FreezeCharacterModifier>() == nullptr; })) << "the frost never melted";
    EXPECT_FLOAT_EQ(GameConnector::Player()->ForwardSpeedMultiplier(), 1);
}

TEST_F(RangeGuardWing, TheToxicBossPoisonsWithItsStreamAndItsPuddlesShareThePoison) {
    Open("ronin");
    const Ref<BossBaseFSM> boss = PutBoss("boss_toxic", {6.9f, 0, 25.5f}, 180);
    PutAgent({6.9f, 0, 22.6f});
    Watch(0.6f, [] { return false; });
    boss->StartFight();
    ASSERT_TRUE(Watch(8, [] { return Carried<ToxicCharacterModifier>() != nullptr; }))
        << "the stream never reached the agent" << Report();
    ASSERT_TRUE(Watch(2, [this] { return ticks >= 2; }));
    Picture("range-boss-toxic-poison");
    // Walking with its trail on, it leaves a puddle every step's length, each carrying the stream's own poison.
    const Ref<BossToxicTrail> trail = boss->GetComponent<BossToxicTrail>();
    ASSERT_TRUE(trail);
    trail->isSpawning = true;
    // The boss is moved by hand: 60 steps of 0.06 make 3.6 units along -x, enough for the three
    // puddles expected below. Step is called directly, so no sounds are listened for here.
    for (int frame = 0; frame < 60; ++frame) {
        boss->GetTransform().SetPosition(boss->GetTransform().Position() + Vec3(-0.06f, 0, 0));
        Step();
    }
    const std::vector<Ref<ToxicZone>> puddles = FindComponents<ToxicZone>();
    EXPECT_GE(puddles.size(), 3u);
    // The comparison is by pointer: each puddle must carry the very effect the agent has, not an
    // equal copy.
    for (const Ref<ToxicZone>& puddle : puddles)
        EXPECT_EQ(puddle->AppliedModifier(), Carried<ToxicCharacterModifier>());
}

TEST_F(RangeGuardWing, TheGrenadierBossThrowsAtTheAgentOnceItsFightBegins) {
    Open("ronin");
    const Ref<BossBaseFSM> boss = PutBoss("boss_grenadier", {6.9f, 0, 25.5f}, 180);
    PutAgent({6.9f, 0, 22.6f});
    Watch(2, [] { return false; });
    // One GrenadeBoss may already exist without having been thrown, so the limit is one and not
    // zero.
    EXPECT_TRUE(FindComponents<GrenadeBoss>().size() <= 1u) << "nothing thrown before the fight";
    boss->StartFight();
    ASSERT_TRUE(Watch(8, [this] { return blows >= 1; })) << "no grenade hurt the agent" << Report();
    EXPECT_GE(heard.Count(Place::ExplosionGrenadeBoss), 1);
}

} // namespace
} // namespace topfloor
