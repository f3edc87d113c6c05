/*
 * Plays short scenes with guards from the game's templates against the real agent, and checks what
 * a player would notice: sight, shots, searches, alarms, armour and loot. A test loads its guards,
 * places the agent by hand, then lets time run for a fixed span or until a condition holds. Where
 * the agent should play no part, it is moved far off to (-20, 0, -20), since a guard that saw it
 * would fight instead. Conditions awaited are checked as the play goes on, so they can also gather
 * peaks and minima on the way.
 */
#include "ai/EnemyCollection.h"
#include "ai/GuardFixture.h"
#include "ai/alarm/AlertCamera.h"
#include "ai/alarm/AlertEnabler.h"
#include "ai/alarm/AlertLight.h"
#include "ai/guards/GoldenJohnnyFSM.h"
#include "ai/guards/JohnnyFSM.h"
#include "ai/guards/MultipleHealthJohnnyFSM.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "ai/senses/WanderingModFSM.h"
#include "ai/shooting/ProjectileWeapons.h"
#include "combat/Damageable.h"
#include "combat/enemy/Projectile.h"
#include "combat/player/AgentFixture.h"
#include "combat/trails/UnitTrail.h"
#include "economy/money/CoinDrop.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

using GuardStories = GuardFixture;

TEST_F(GuardStories, AConeStopsAtAWallAndTurnsRedBeforeTheRifleShootsTheAgentDead) {
    // A turn of -90 faces along negative x, from x = 6 straight at the agent in the origin.
    LoadGuards("{template: enemies/rifleman, name: Shooter, at: [6, 0, 0], turn: -90, Damageable: {health: 1000}}");
    const Ref<ConeTargetingFSM> cone = Get<ConeTargetingFSM>("Shooter");
    const Ref<MeshRenderer> coneLook = Get<MeshRenderer>("Cone");
    Play(0.5f);
    EXPECT_TRUE(cone->HasTarget()) << "the agent stands 6 ahead in the open";

    // Behind the wall the agent is out of sight, and the drawn cone stops at the wall's face.
    agent->GetTransform().SetPosition({-1, 0, 5});
    // From x = 4.5 the wall's middle is 1.5 ahead, but it is 0.3 thick, so its near face lies at x
    // = 3.15, only 1.35 ahead. The limit of 1.4 below leaves 0.05 for rounding.
    Get("Shooter")->SetPosition({4.5f, 0, 5});
    Play(0.5f);
    EXPECT_FALSE(cone->HasTarget());
    float farthest = 0;
    for (const Vec3& vertex : Get<MeshFilter>("Cone")->SharedMesh()->Vertices())
        farthest = std::max(farthest, vertex.z);
    EXPECT_LT(farthest, 1.4f) << "no ray passes the wall 1.5 ahead";
    EXPECT_EQ(coneLook->SharedMaterials()[0]->Name(), "cone_calm");

    // Back in the open it is seen, the cone turns red, and only then do the bullets come, until the agent dies.
    agent->GetTransform().SetPosition({0, 0, 0});
    Get("Shooter")->SetPosition({6, 0, 0});
    bool redBeforeShot = false;
    // The colour is stored only while no bullet exists. When the first bullet appears, the flag
    // still holds the colour from the check before it, so a cone turning red together with the
    // shot would not pass.
    ASSERT_TRUE(PlayUntil([&] {
        const bool red = coneLook->SharedMaterials()[0]->Name() == "cone_aggro";
        if (Helper::Find<BulletProjectile>().empty()) redBeforeShot = red;
        return !Helper::Find<BulletProjectile>().empty();
    }));
    EXPECT_TRUE(redBeforeShot);
    int deaths = 0;
    // Counts instead of setting a flag, so that a death reported twice at once fails the check for
    // exactly one.
    stats->EventDeath += {unbound, [&] { ++deaths; }};
    EXPECT_TRUE(PlayUntil([&] { return deaths > 0; }, 40)) << "health left " << stats->Health();
    EXPECT_EQ(deaths, 1);
}

TEST_F(GuardStories, AGuardThatLosesTheAgentSearchesRoundTheCornerAndReturnsToItsPost) {
    LoadGuards("{template: enemies/rifleman, name: Searcher, at: [0, 0, 5], turn: 90, Damageable: {health: 1000}}");
    // The agent stands 2 ahead of the guard and on its side of the wall, so the guard is already
    // shooting when the chase begins.
    agent->GetTransform().SetPosition({2, 0, 5});
    Play(0.3f);
    ASSERT_EQ(Guard("Searcher")->Current(), Guard("Searcher")->GetShooting());

    // The agent slips behind the wall: the guard turns, walks round its end to where it saw the agent last, looks
    // about, and walks back.
    agent->GetTransform().SetPosition({4.5f, 0, 5});
    // Two steps are enough for the guard to lose sight and start its search, and short enough that
    // the place it remembers is still the one behind the wall.
    Step(2);
    const Ref<WanderingModFSM> search = Get<WanderingModFSM>("Searcher");
    ASSERT_EQ(Guard("Searcher")->Current(), Guard("Searcher")->GetHearing());
    EXPECT_THAT(search->HeardPos(), IsNear(Vec3(4.5f, 0, 5)));
    EXPECT_TRUE(Named("Marker").IsActiveSelf()) << "a question mark over its head";
    // The remembered place stays as it was. With the agent gone from there, the guard finds nobody
    // on arriving and the search can run to its end.
    agent->GetTransform().SetPosition({-20, 0, -20});
    float nearest = 100;
    ASSERT_TRUE(PlayUntil(
        [&] {
            // The closest approach has to be collected during the walk, because by the time the
            // movement is current again the guard is back at its post. Starting at 100 lets the
            // first distance replace it.
            nearest = std::min(nearest, Length(Get("Searcher")->Position() - Vec3(4.5f, 0, 5)));
            return Guard("Searcher")->Current() == Guard("Searcher")->GetMovement();
        },
        40));
    EXPECT_LT(nearest, 2.5f) << "it went round the wall";
    EXPECT_LT(Length(Get("Searcher")->Position() - Vec3(0, 0, 5)), 0.5f) << "and came back to its post";
    EXPECT_NEAR(Get("Searcher")->EulerAngles().y, 90, 2);
}

TEST_F(GuardStories, ASearchTakesANewNoiseOnlyOnItsWayAndAnAlarmJoinsItUntilItsFirstWaitIsOver) {
    LoadGuards("{template: enemies/rifleman, name: Searcher, at: [0, 0, -10], Damageable: {health: 1000}}");
    agent->GetTransform().SetPosition({-20, 0, -20});
    const Ref<JohnnyFSM> guard = Guard("Searcher");
    const Ref<WanderingModFSM> search = Get<WanderingModFSM>("Searcher");
    using State = WanderingModFSM::WanderingState;
    const auto walking = [&] { return search->State() == State::Move; };

    // Turning to a noise behind it, the guard only hears on for longer.
    guard->HearGuranteed({0, 0, -14});
    ASSERT_EQ(search->State(), State::Rotate);
    // During the turn to a plain noise the target is fixed: this second noise leaves the first
    // position in place.
    search->Hear({4, 0, -10});
    EXPECT_THAT(search->HeardPos(), IsNear({0, 0, -14}));

    // On its way there, a new noise turns it to that one.
    ASSERT_TRUE(PlayUntil(walking, 3));
    // The same call as before now has another effect, because the state is Move: the target is
    // replaced and the guard starts turning afresh.
    search->Hear({-4, 0, -10});
    EXPECT_EQ(search->State(), State::Rotate);
    EXPECT_THAT(search->HeardPos(), IsNear({-4, 0, -10}));

    // The alarm while it turns to a noise it heard: it turns to the alarm instead, and no random walk replaces that.
    guard->Alert({5, 0, -5});
    // The guard was still turning, so the alarm's position replaces the noise's. Compare the last
    // case below, where the guard is already walking and keeps its target.
    EXPECT_TRUE(search->IsAlerted());
    EXPECT_THAT(search->HeardPos(), IsNear({5, 0, -5}));

    // A noise during the alarm's search starts a search of the noise's own.
    search->Hear({-3, 0, -12});
    // No time has passed since the alarm, yet the noise is taken at once, unlike one heard while
    // turning to a plain noise. The alerted mark goes with the old search.
    EXPECT_FALSE(search->IsAlerted());
    EXPECT_THAT(search->HeardPos(), IsNear({-3, 0, -12}));

    // The alarm while it walks to that noise keeps it walking there.
    ASSERT_TRUE(PlayUntil(walking, 3));
    guard->Alert({5, 0, -5});
    // Being alerted and having the alarm's position as target are separate things: here the mark
    // is set while the guard walks on to the noise.
    EXPECT_TRUE(search->IsAlerted());
    EXPECT_EQ(search->State(), State::Move);
    EXPECT_THAT(search->HeardPos(), IsNear({-3, 0, -12}));
}

TEST_F(GuardStories, ASearchMeasuresItsWalkAlongTheFloorRoundWalls) {
    LoadGuards("{template: enemies/rifleman, name: Searcher, at: [0, 0, 5]}");
    const Ref<WanderingModFSM> search = Get<WanderingModFSM>("Searcher");
    EXPECT_NEAR(search->GetDistance({0, 0, 1}), 4, 0.2f) << "straight across the open floor";
    // The straight line is only 4.5. Round the end at (3, 0, 2) it is about 4.2 + 3.4 = 7.6, and
    // the other end is equally far, so 6.5 rules out a path through the wall while allowing for
    // corners cut or rounded.
    EXPECT_GT(search->GetDistance({4.5f, 0, 5}), 6.5f) << "behind the wall, round its end";

    NavMeshPath path;
    // The corners give 3 + 4 = 7, but the status is not yet Complete, so the first call must
    // return 0 in spite of them.
    path.corners = {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}};
    EXPECT_EQ(WanderingModFSM::GetPathLength(path), 0) << "an invalid path has no length";
    path.status = PathStatus::Complete;
    EXPECT_FLOAT_EQ(WanderingModFSM::GetPathLength(path), 7);
    // The status stays Complete here, so this zero comes from having no second corner to measure
    // to.
    path.corners.resize(1);
    EXPECT_EQ(WanderingModFSM::GetPathLength(path), 0) << "nor has a single corner";
}

TEST_F(GuardStories, AFoundCorpseSetsOffTheLampsAndTheSiren) {
    // The finder looks along positive x at the victim 4 ahead. The far guard looks away from the
    // scene, so it can learn of the body only through the alarm.
    LoadGuards(R"({template: enemies/rifleman, name: Finder, at: [-10, 0, 10], turn: 90},
        {template: enemies/rifleman, name: Victim, at: [-6, 0, 10], turn: 90, LootOnDeath: {lootAmount: 0}},
        {template: enemies/guard, name: Deaf, at: [-14, 0, 10]},
        {template: enemies/rifleman, name: Far, at: [-15, 0, 25], turn: 0},
        {template: enemies/alarm_lamp, name: Lamp, at: [-8, 2.2, 12]})");
    agent->GetTransform().SetPosition({-20, 0, -20});
    const Ref<AlertLight> lamp = Get<AlertLight>("Lamp");
    EXPECT_FALSE(lamp->Lit());
    Guard("Victim")->GetHit(5, {0, 0, 2});
    // Nothing here raises the alarm by hand: the lamp lights only because a guard comes upon the
    // body.
    ASSERT_TRUE(PlayUntil([&] { return lamp->Lit(); }, 10));
    EXPECT_TRUE(EnemyCollection::instance->IsBodySeen(Guard("Victim")));
    EXPECT_TRUE(Get<WanderingModFSM>("Far")->IsAlerted()) << "every guard that hears takes part";
    EXPECT_EQ(Get<EnemyFSM>("Deaf")->Current(), Get<EnemyFSM>("Deaf")->GetMovement()) << "one without ears goes on";
    EXPECT_TRUE(AlertEnabler::instance->SirenPlaying());
    // The fixture sets the alarm time to 10 seconds, so 11 carry the scene past its end.
    Play(11);
    EXPECT_FALSE(lamp->Lit()) << "the alarm ends after its time";
    EXPECT_FALSE(AlertEnabler::instance->SirenPlaying());
}

TEST_F(GuardStories, AHeavyGuardReelsFromHitsItSurvivesLosesItsHelmetOnceAndSearchesWhereItStood) {
    LoadGuards("{template: enemies/heavy, name: Heavy, at: [-6, 0, 12], turn: 180}");
    agent->GetTransform().SetPosition({-20, 0, -20});
    const Ref<HeavyJohnnyFSM> heavy = Get<HeavyJohnnyFSM>("Heavy");
    const Ref<Transform> helmet = Get("Helmet");
    int damages = 0, kills = 0;
    EnemyCollection::instance->EventEnemyDamage += {unbound, [&](EnemyFSM&) { ++damages; }};
    EnemyCollection::instance->EventEnemyKill += {unbound, [&](EnemyFSM&) { ++kills; }};

    // Three hits of 1 are dealt in this test. The first two are survived and counted as damage,
    // the third is counted as a kill alone, which gives 2 and 1 at the end.
    heavy->GetHit(1, {0, 3, 4});
    EXPECT_EQ(damages, 1);
    EXPECT_EQ(heavy->Current(), heavy->GetComponent<BossPhasesModFSM>());
    EXPECT_FALSE(helmet->Parent()) << "knocked off";
    // Read before any time passes, so it is the place of the hit and not where the reeling carries
    // the guard. The search must later aim here.
    const Vec3 stoodAt = Get("Heavy")->Position();
    Play(0.3f);
    const Vec3 helmetAfterFirst = helmet->Position();
    EXPECT_GT(Length(helmetAfterFirst - (stoodAt + Vec3(0, 1.8f, 0))), 0.2f) << "and flying";
    ASSERT_TRUE(PlayUntil([&] { return heavy->Current() == heavy->GetHearing(); }, 3));
    EXPECT_THAT(Get<WanderingModFSM>("Heavy")->HeardPos(), IsNear(stoodAt, 0.05f)) << "it searches where it stood";
    EXPECT_TRUE(Get<MeshRenderer>("Cone")->IsEnabled()) << "with its cone back";

    heavy->GetHit(1, {0, 3, 4});
    heavy->GetHit(1, {0, 3, 4});
    EXPECT_EQ(damages, 2);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(heavy->IsEnabled());
}

TEST_F(GuardStories, AShieldGuardShrugsOffHitsFromTheFrontAndItsRifleHitsAtOnce) {
    LoadGuards("{template: enemies/shield, name: Shielded, at: [0, 0, 4], turn: 180}");
    const Ref<JohnnyFSM> guard = Guard("Shielded");
    const Ref<Damageable> hitPoints = Get<Damageable>("Shielded");
    // A hit's direction points back at whoever dealt it: from in front it glances off; from behind it lands.
    hitPoints->DoDamage(1, {0, 0, -1}, {0, 0, 1});
    // The guard faces the agent along negative z, and the hit's direction is negative z too, so it
    // came from the front and takes nothing off.
    EXPECT_TRUE(guard->IsEnabled());
    EXPECT_FLOAT_EQ(hitPoints->Health(), 1);

    // The rifle needs no bullet to fly: the agent loses health the moment the shot is fired.
    const float before = stats->Health();
    // Waits for the loss of health itself, as there is no projectile to look for.
    ASSERT_TRUE(PlayUntil([&] { return stats->Health() < before; }, 5));
    EXPECT_EQ(guard->Current(), guard->GetShooting());
    Play(0.5f);
    EXPECT_THAT(Get("Shield")->LocalPosition(), IsNear(Vec3(0.05f, 0.95f, 0.5f), 0.01f)) << "raised to fight";
    EXPECT_NEAR(Get("Trace")->WorldScale().y, 15, 0.01f) << "with no wall ahead its tracer runs its full 15";

    // The same damage of 1, now from behind, uses up the single hit point that the front hit left
    // untouched.
    hitPoints->DoDamage(1, {0, 0, 1}, {0, 0, -1});
    EXPECT_FALSE(guard->IsEnabled());
}

TEST_F(GuardStories, AShotgunsPelletsLeaveTheMuzzleTogetherAndFlyOnToTheAgent) {
    LoadGuards("{template: enemies/blaster, name: Blaster, at: [0, 0, 4], turn: 180, Damageable: {health: 1000}}");
    const float before = stats->Health();
    std::size_t together = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
            // Keeps the largest number seen at one time, because pellets may already be gone when
            // the agent's health drops.
            together = std::max(together, Helper::Find<BulletProjectile>().size());
            return stats->Health() < before;
        },
        6))
        << "no pellet reached the agent";
    EXPECT_GE(together, 2u) << "a volley's pellets fly side by side, not bursting on one another";
}

TEST_F(GuardStories, ACameraThatKeepsTheAgentInItsSpotSendsTheGuardsNearItAndRaisesTheAlarm) {
    LoadGuards(R"({template: enemies/security_camera, name: Camera, at: [-10, 0, 10]},
        {template: enemies/rifleman, name: Near, at: [-12, 0, 10], turn: 180, LootOnDeath: {lootAmount: 0}},
        {template: enemies/rifleman, name: Far, at: [-10, 0, 30], turn: 180},
        {template: enemies/alarm_lamp, name: Lamp, at: [-8, 2.2, 12]})");
    agent->GetTransform().SetPosition({-20, 0, -20});
    // Half a second with the agent away lets the camera run before the spot's position is read.
    // The agent is then put on the floor exactly below that reading.
    Play(0.5f);
    const Ref<AlertCamera> camera = Get<AlertCamera>("Camera");
    const Vec3 spot = Get("Spot")->Position();
    agent->GetTransform().SetPosition({spot.x, 0, spot.z});
    // With the 0.3 seconds further down this brackets the delay: no siren after 0.9 seconds, siren
    // on after 1.2.
    Play(0.9f);
    EXPECT_TRUE(camera->IsPlayerInside());
    EXPECT_FALSE(AlertEnabler::instance->SirenPlaying()) << "not before its delay";
    EXPECT_THAT(Get("Spot")->Position(), IsNear(spot, 1e-4f)) << "the spot holds still on the agent";
    Play(0.3f);
    // The two guards are told in different ways: the near one searches without being alerted,
    // while the far one is reached by the alarm. A change that alarms both alike would fail here.
    EXPECT_EQ(Guard("Near")->Current(), Guard("Near")->GetHearing());
    EXPECT_FALSE(Get<WanderingModFSM>("Near")->IsAlerted()) << "sent to the agent, not alarmed";
    EXPECT_TRUE(Get<WanderingModFSM>("Far")->IsAlerted());
    EXPECT_TRUE(AlertEnabler::instance->SirenPlaying());
    EXPECT_TRUE(PlayUntil([&] { return Get<AlertLight>("Lamp")->Lit(); }, 1));

    // Jammed, the spot goes dark and the camera sees nothing.
    camera->JamOff();
    // JamOff switches the camera off and JamOn switches it back on; the names speak of the
    // camera's state, not of the jamming.
    EXPECT_FALSE(Get<SpriteRenderer>("Spot")->IsEnabled());
    EXPECT_FALSE(Named("Tally").IsActiveSelf());
    camera->JamOn();
    EXPECT_TRUE(Get<SpriteRenderer>("Spot")->IsEnabled());
}

TEST_F(GuardStories, TheGoldenGuardLeavesFootprintsOnItsRoundThatShrinkAwayWhenItDies) {
    LoadGuards("{template: enemies/golden_guard, name: Golden, at: [-10, 0, 10]}");
    agent->GetTransform().SetPosition({-20, 0, -20});
    const Ref<StepsTrail> trail = Get<StepsTrail>("Footsteps");
    // Still inside the golden guard's opening wait of three seconds, so no step has been taken.
    // The seven seconds that follow cover the walk.
    Play(2.5f);
    EXPECT_TRUE(trail->Steps().empty()) << "nothing during its wait";
    Play(7);
    const std::size_t prints = trail->Steps().size();
    ASSERT_GE(prints, 4u);
    // The list runs from oldest to newest, and the feet alternate, beginning with the left.
    EXPECT_EQ(trail->Steps()[0]->Name(), "FootprintL");
    EXPECT_EQ(trail->Steps()[1]->Name(), "FootprintR");
    for (const Ref<SceneObject>& step : trail->Steps()) EXPECT_LT(step->GetTransform().Position().y, 0.05f);
    // The shrinking runs back along the trail. After 0.3 seconds the last print is smaller while
    // the first is still full size, and after 1.3 seconds all are at zero, though they remain in
    // the list.
    Get<GoldenJohnnyFSM>("Golden")->GetHit(5, {0, 0, 1});
    Play(0.3f);
    EXPECT_LT(trail->Steps().back()->GetTransform().LocalScale().x, 1) << "the newest shrinks first";
    EXPECT_FLOAT_EQ(trail->Steps().front()->GetTransform().LocalScale().x, 1);
    Play(1);
    for (const Ref<SceneObject>& step : trail->Steps()) EXPECT_NEAR(step->GetTransform().LocalScale().x, 0, 1e-4f);
}

TEST_F(GuardStories, AGemHoarderShedsMoreCoinsWithEveryHitAndATrailOfThemAsItRuns) {
    LoadGuards("{template: enemies/hoarder, name: Hoarder, at: [-10, 0, 10]}");
    agent->GetTransform().SetPosition({-20, 0, -20});
    // Counts the coins of the whole scene, so each check subtracts an earlier count to get only
    // the new ones.
    const auto coins = [] { return Helper::Find<CoinDrop>().size(); };
    const std::size_t before = coins();
    Get<GemHoarderFSM>("Hoarder")->GetHit(1, {0, 0, 1});
    Play(1.5f);
    const std::size_t afterFirst = coins();
    // Two shaken out of the sack, and four dropped on the run.
    EXPECT_EQ(afterFirst - before, 2u + 4u);
    // Time is kept short so that mostly the sack's coins are counted. The first hit shook out 2,
    // this one at least 4, and a lower bound is used because a coin dropped on the run may join
    // them.
    Get<GemHoarderFSM>("Hoarder")->GetHit(1, {0, 0, 1});
    Play(0.2f);
    EXPECT_GE(coins() - afterFirst, 4u) << "twice as many out of the sack";
    EXPECT_FALSE(Get<GemHoarderFSM>("Hoarder")->GetShooting()) << "it never fights";
}

} // namespace
} // namespace topfloor
