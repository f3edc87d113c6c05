/*
 * Runs particle systems written as YAML scenes, frame by frame, and checks how many particles
 * live, where they are and when a system ends. Most tests load one system through the fixture's
 * Load, let time pass with Step or Play and read the particles back. The shape and quad tests
 * switch off playOnAwake and call Emit instead, so the number of particles is exact and they can
 * be checked before any time passes.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleQuads.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    /// One system named Fx, written as content would write it.
    Ref<ParticleSystem> Load(const std::string& fields, const std::string& children = "") {
        // The fields land inside flow braces, so they are written as pairs with commas between
        // them; children, when given, must be a whole YAML list.
        LoadScene("[{name: Fx, ParticleSystem: {" + fields + "}" + (children.empty() ? "" : ", children: " + children) +
                  "}]");
        return Get<ParticleSystem>("Fx");
    }
};

TEST_F(ParticleSystemTest, ABurstEmitsItsCountAtItsTimeAndParticlesDieAtTheirLifetime) {
    const Ref<ParticleSystem> fx = Load(
        "looping: false, duration: 2, startLifetime: 0.3, emission: {rate: 0, bursts: "
        "[{time: 0.5, count: 12}, {time: 1, count: 4, cycles: 3, interval: 0.1}]}");
    // The counts fit frames of a sixtieth of a second: 29 frames are 0.483 seconds, just short of
    // the burst at 0.5, and 31 are 0.517, just past it.
    Step(29);
    EXPECT_EQ(fx->ParticleCount(), 0);
    Step(2);
    EXPECT_EQ(fx->ParticleCount(), 12);
    // Now at 47 frames, 0.783 seconds. Born at 0.5 with a lifetime of 0.3, the particles go at
    // 0.8, which the next 3 frames pass.
    Step(16);
    EXPECT_EQ(fx->ParticleCount(), 12) << "a particle lives its lifetime";
    Step(3);
    EXPECT_EQ(fx->ParticleCount(), 0) << "and no longer";

    // Frame 61 is just past 1 second, the first cycle of the second burst. The next two checks
    // fall just past 1.1 and 1.2.
    Step(11);
    EXPECT_EQ(fx->ParticleCount(), 4);
    Step(6);
    EXPECT_EQ(fx->ParticleCount(), 8) << "a burst repeats at its interval";
    Step(6);
    EXPECT_EQ(fx->ParticleCount(), 12);
    // At about 1.42 seconds the cycles from 1.0 and 1.1 have died and the one from 1.2 lives until
    // 1.5. A fourth cycle at 1.3 would make the count 8.
    Step(12);
    EXPECT_EQ(fx->ParticleCount(), 4) << "as many times as its cycles say, and no fourth time";
    EXPECT_TRUE(fx->IsPlaying());
    Play(2);
    EXPECT_FALSE(fx->IsPlaying()) << "a cycle that does not loop ends with its last particle";
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingLetsOutAtItsRateAndRepeatsItsBurstsEachCycle) {
    const Ref<ParticleSystem> fx =
        Load("duration: 0.5, startLifetime: 10, emission: {rate: 20, bursts: [{time: 0, count: 5}]}");
    Play(1.2f);
    // Bursts at 0, 0.5 and 1.0, and 20 a second for 1.2 seconds.
    EXPECT_NEAR(fx->ParticleCount(), 15 + 24, 1);
    EXPECT_TRUE(fx->IsPlaying());
    // The playback time wraps at the duration: 1.2 less two cycles of 0.5 leaves 0.2.
    EXPECT_NEAR(fx->PlaybackTime(), 0.2f, 0.02f);

    fx->maxParticles = 50;
    Play(2);
    // With a lifetime of 10 nothing dies here. Without the limit, 39 particles would grow by 40
    // from the rate and 20 from four more bursts, to about 99.
    EXPECT_EQ(fx->ParticleCount(), 50);
}

TEST_F(ParticleSystemTest, AStoppedSystemEndsAsItsStopActionSays) {
    const std::string fields = "startLifetime: 0.2, emission: {rate: 50}, stopAction: ";
    LoadScene("[{name: Destroyed, ParticleSystem: {" + fields + "Destroy}}, {name: Disabled, ParticleSystem: {" +
              fields + "Disable}}, {name: Called, ParticleSystem: {" + fields +
              "Callback}}, {name: Kept, "
              "ParticleSystem: {" +
              fields + "None}}]");
    const Ref<ParticleSystem> destroyed = Get<ParticleSystem>("Destroyed");
    const Ref<ParticleSystem> disabled = Get<ParticleSystem>("Disabled");
    const Ref<ParticleSystem> called = Get<ParticleSystem>("Called");
    const Ref<ParticleSystem> kept = Get<ParticleSystem>("Kept");
    int stops = 0;
    // The handler is added together with the object it belongs to, and counts through a reference
    // to the local variable.
    called->EventStopped += {called, [&stops] { ++stops; }};
    Play(1);
    for (const auto& fx : {destroyed, disabled, called, kept}) {
        ASSERT_GT(fx->ParticleCount(), 0);
        fx->Stop();
        // Stop ends the letting out, not the particles, so a system can be alive without playing.
        // The stop action waits for the last particle.
        EXPECT_FALSE(fx->IsPlaying()) << "stopped at once";
    }
    Step();
    EXPECT_TRUE(destroyed) << "not while its particles live";
    Play(0.3f);
    // A Ref to a destroyed object tests false, which is how the test sees that the action ran.
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(disabled->GetObject().IsActive());
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(kept->GetObject().IsActive());
    EXPECT_FALSE(kept->IsAlive());

    called->Play();
    // Clearing leaves no particle to wait for, but the action still comes with the next frame and
    // not inside Stop. The count rises to 2 because the system was played again in between.
    called->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(called->ParticleCount(), 0);
    Step();
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, ControlsReachTheSystemsBelow) {
    // Sparks sets no emission of its own and runs at the default rate. Both systems wait for Play,
    // so whatever Sparks does comes from a call on its parent.
    const Ref<ParticleSystem> fx = Load("playOnAwake: false, startLifetime: 5, emission: {rate: 10}",
                                        "[{name: Sparks, ParticleSystem: {playOnAwake: false, startLifetime: 5}}]");
    const Ref<ParticleSystem> sparks = Get<ParticleSystem>("Sparks");
    Play(0.5f);
    EXPECT_FALSE(fx->IsAlive());

    fx->Play();
    Play(0.5f);
    EXPECT_GT(sparks->ParticleCount(), 0);
    EXPECT_GT(fx->ParticleCount(), 0);

    fx->Pause();
    // The position is copied here, since it is compared after more frames have run.
    const Vec3 before = sparks->Particles()[0].position;
    const int count = sparks->ParticleCount();
    Play(0.5f);
    EXPECT_TRUE(sparks->IsPaused());
    EXPECT_EQ(sparks->Particles()[0].position, before);
    EXPECT_EQ(sparks->ParticleCount(), count);
    fx->Play();
    Step();
    EXPECT_NE(sparks->Particles()[0].position, before);

    // Passing false keeps the call to this one system. Clear below takes no argument and reaches
    // the child as well.
    fx->Stop(false);
    EXPECT_TRUE(sparks->IsPlaying());
    fx->Clear();
    EXPECT_EQ(fx->ParticleCount() + sparks->ParticleCount(), 0);
    EXPECT_TRUE(fx->IsAlive()) << "the one below still plays";
    fx->Emit(3);
    EXPECT_EQ(fx->ParticleCount(), 3) << "stopped or not";

    std::array<Particle, 2> few;
    // Three particles live but the array holds two; the result is the number written, not the
    // number alive.
    EXPECT_EQ(fx->GetParticles(few), 2);
    // Six seconds outlast the lifetime of 5, so a single call ages all three particles past their
    // end.
    fx->Simulate(6);
    EXPECT_EQ(fx->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ShapesLetParticlesOutWhereTheySay) {
    struct Case {
        std::string shape;
        std::function<bool(const Particle&)> holds;
    };
    // A direction lies within 30 degrees of +z when its dot product with +z is at least cos 30,
    // about 0.866.
    const float cosine = std::cos(Radians(30));
    const std::vector<Case> cases = {
        {"{type: Point}", [](const Particle& p) { return p.position == Vec3() && p.velocity == Vec3(0, 0, 2); }},
        {"{type: Sphere, radius: 0.5}", [](const Particle& p) { return Length(p.position) <= 0.5f + 1e-4f; }},
        {"{type: Hemisphere, radius: 0.5}",
         [](const Particle& p) { return Length(p.position) <= 0.5f + 1e-4f && p.velocity.z >= 0; }},
        {"{type: Cone, radius: 0.2, angle: 30}",
         [cosine](const Particle& p) {
             // Particles start on the flat disc at the cone's base, so z is exactly 0 while the
             // direction spreads.
             return p.position.z == 0 && Length(p.position) <= 0.2f + 1e-4f &&
                    Dot(Normalized(p.velocity), Vec3(0, 0, 1)) >= cosine - 1e-4f;
         }},
        {"{type: Box, boxSize: [2, 1, 0]}",
         [](const Particle& p) {
             // The box size is the full extent: 2 by 1 means up to 1 and 0.5 from the centre, and
             // a size of 0 makes it flat.
             return std::abs(p.position.x) <= 1 && std::abs(p.position.y) <= 0.5f && p.position.z == 0;
         }},
        {"{type: Circle, radius: 1}",
         [](const Particle& p) { return p.position.z == 0 && p.velocity.z == 0 && Length(p.position) <= 1 + 1e-4f; }},
    };
    for (const Case& test : cases) {
        const Ref<ParticleSystem> fx = Load("playOnAwake: false, startSpeed: 2, shape: " + test.shape);
        // No frame runs before the check, so positions and velocities are those of the moment of
        // birth. 200 particles give a bad sample a good chance to show.
        fx->Emit(200);
        for (const Particle& particle : fx->Particles()) {
            ASSERT_TRUE(test.holds(particle)) << test.shape;
            ASSERT_NEAR(Length(particle.velocity), 2, 1e-3f) << test.shape;
        }
    }
}

TEST_F(ParticleSystemTest, ParticlesMoveAndChangeOverTheirLife) {
    const Ref<ParticleSystem> fx = Load(
        "playOnAwake: false, startSpeed: 0, startLifetime: 1, startSize: 2, gravityModifier: 1, simulationSpace: "
        "World, shape: {type: Point}, colorOverLifetime: [[0, ffffffff], [1, ffffff00]], sizeOverLifetime: [[0, 1], "
        "[1, 0]]");
    fx->GetTransform().SetPosition({3, 0, 0});
    fx->Emit(1);
    // Moved after the particle was let out, to show that in world space it does not come along.
    fx->GetTransform().SetPosition({-3, 0, 0});
    // Half of a lifetime of 1: alpha and the size factor are both at 0.5, so the size is 2 * 0.5 =
    // 1. Gravity gives a speed of 4.9 and a fall of about 1.23.
    Play(0.5f);
    const Particle particle = fx->Particles()[0];
    EXPECT_NEAR(particle.position.x, 3, 1e-4f) << "it stays where it was let out";
    EXPECT_NEAR(particle.velocity.y, -9.81f * 0.5f, 0.05f);
    EXPECT_LT(particle.position.y, -1);
    EXPECT_NEAR(particle.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(particle.size, 1, 0.04f);

    fx->simulationSpace = ParticleSpace::Local;
    fx->gravityModifier = 0;
    fx->Clear();
    fx->Emit(1);
    fx->GetTransform().SetPosition({5, 0, 0});
    // In local space the stored position stays near zero, and WorldPosition adds the object's
    // place at the time of asking.
    EXPECT_THAT(fx->WorldPosition(fx->Particles()[0]), IsNear({5, 0, 0})) << "it moves with its object";
}

TEST_F(ParticleSystemTest, SimulationSpeedAndUnscaledTimeSetThePace) {
    const Ref<ParticleSystem> fx =
        Load("startLifetime: 1, simulationSpeed: 2, emission: {rate: 0, bursts: [{count: 1}]}");
    Step();
    ASSERT_EQ(fx->ParticleCount(), 1);
    // At double speed the lifetime of 1 is over after 0.5 seconds of game time.
    Play(0.55f);
    EXPECT_EQ(fx->ParticleCount(), 0);

    // A scale of 0 freezes game time as a paused game would; only the system on unscaled time goes
    // on.
    Time::SetScale(0);
    LoadScene(
        "[{name: Menu, ParticleSystem: {useUnscaledTime: true, emission: {rate: 10}}}, {name: World, "
        "ParticleSystem: {emission: {rate: 10}}}]");
    const Ref<ParticleSystem> menu = Get<ParticleSystem>("Menu");
    const Ref<ParticleSystem> world = Get<ParticleSystem>("World");
    Play(1);
    EXPECT_GT(menu->ParticleCount(), 5);
    EXPECT_EQ(world->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndLeavesTheGamesDrawsAlone) {
    const auto run = [this](bool withParticles) {
        if (withParticles) Load("startLifetime: 5, startSpeed: [1, 4], shape: {type: Sphere}, emission: {rate: 30}");
        // Both branches load an object named Fx and play for a second, so the particles are the
        // only difference between the runs.
        if (!withParticles) LoadScene("[{name: Fx}]");
        Play(1);
        // Drawn after the particles have run: had they used the game's own random source, this
        // value would differ in the run without them.
        std::vector<float> seen{Random::Value()};
        if (withParticles) {
            for (const Particle& particle : Get<ParticleSystem>("Fx")->Particles()) seen.push_back(particle.position.x);
        }
        return seen;
    };
    const std::vector<float> first = run(true);
    Restart();
    EXPECT_EQ(run(true), first);
    Restart();
    EXPECT_EQ(run(false).front(), first.front());
}

TEST_F(ParticleSystemTest, QuadsFaceTheCameraFarthestFirstAndWindClockwise) {
    const Ref<ParticleSystem> fx = Load(
        "playOnAwake: false, startSpeed: 0, startSize: 2, startColor: ff0000, simulationSpace: World, "
        "shape: {type: Point}");
    // The nearer particle is let out first, so the order of birth is the opposite of the drawing
    // order and only sorting by distance can pass.
    fx->Emit(1);
    fx->GetTransform().SetPosition({0, 0, 10});
    fx->Emit(1);
    fx->GetTransform().SetPosition({0, 0, 0});

    // A camera 5 behind the system, looking along +z.
    ParticleQuads quads;
    // After the system come the camera's position, its right and its up; the quads are laid out
    // along those two directions.
    quads.Build(*fx, {0, 0, -5}, {1, 0, 0}, {0, 1, 0});
    // Each particle takes 4 corners and 2 triangles of 3 indices.
    ASSERT_EQ(quads.vertices.size(), 8u);
    ASSERT_EQ(quads.triangles.size(), 12u);
    // A size of 2 puts the corners 1 from the centre. Farthest first lets nearer particles blend
    // over those behind them.
    EXPECT_THAT(quads.vertices[0], IsNear({-1, -1, 10})) << "the farther one comes first";
    EXPECT_THAT(quads.vertices[4], IsNear({-1, -1, 0}));
    EXPECT_EQ(quads.colors[0].r, 1);
    EXPECT_EQ(quads.colors[0].g, 0);

    // Seen from the camera, the first triangle turns clockwise: bottom left, top left, top right.
    const auto onScreen = [](Vec3 point) { return Vec2(point.x, point.y); };
    const Vec2 a = onScreen(quads.vertices[quads.triangles[0]]);
    const Vec2 b = onScreen(quads.vertices[quads.triangles[1]]);
    const Vec2 c = onScreen(quads.vertices[quads.triangles[2]]);
    // With y pointing up, a negative cross product means clockwise. For (-1, -1), (-1, 1) and (1,
    // 1) it is 0 * 2 - 2 * 2 = -4.
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    EXPECT_LT(cross, 0);
}

TEST_F(ParticleSystemTest, AnEffectTemplatePlaysWhereItIsPlacedAndRemovesItselfWhenDone) {
    Write("templates/test/hit_burst.yaml", R"(
        ParticleSystem: {looping: false, duration: 0.2, startLifetime: 0.3, simulationSpace: World, stopAction: Destroy,
                         emission: {rate: 0, bursts: [{count: 10}]}, shape: {type: Sphere, radius: 0.1}}
        children:
          - name: Smoke
            ParticleSystem: {looping: false, duration: 0.2, startLifetime: 0.5, emission: {rate: 0, bursts: [{count: 4}]}}
    )");
    LoadScene("");
    const Ref<SceneObject> mould = LoadTemplate("test/hit_burst");
    EXPECT_FALSE(mould->GetComponent<ParticleSystem>()->IsPlaying()) << "a template sleeps";

    // Only the copy is placed and plays. The particles live in world space, so the check below
    // measures from the place given here.
    const Ref<ParticleSystem> burst = Instantiate(mould->GetComponent<ParticleSystem>(), {.position = Vec3(4, 0, 0)});
    Step();
    ASSERT_EQ(burst->ParticleCount(), 10);
    for (const Particle& particle : burst->Particles()) EXPECT_NEAR(Length(particle.position - Vec3(4, 0, 0)), 0, 0.2f);
    // About 0.42 seconds in: past the burst's lifetime of 0.3 but not the smoke's 0.5, so the stop
    // action must wait for the child too.
    Play(0.4f);
    EXPECT_TRUE(burst) << "the burst is done, but its object stays while the smoke below lives";
    // Passing false asks about this system alone, without the child that still lives.
    EXPECT_FALSE(burst->IsAlive(false));
    Play(0.3f);
    EXPECT_FALSE(burst);
}

} // namespace
} // namespace topfloor
