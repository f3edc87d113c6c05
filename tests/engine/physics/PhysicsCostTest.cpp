#include <chrono>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class PhysicsScale : public EngineTest {
protected:
    /// A room of 200 static boxes with 20 upright capsules falling among them, placed by the engine's random numbers.
    void Furnish() {
        std::string yaml = "[{name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}";
        for (int box = 0; box < 200; ++box) {
            const Vec3 at(Random::Range(-25.f, 25.f), Random::Range(0.f, 2.f), Random::Range(-25.f, 25.f));
            yaml += fmt::format(", {{name: Box{}, at: [{}, {}, {}], turn: {}, BoxCollider: {{size: [1, 2, 1]}}}}", box,
                                at.x, at.y, at.z, Random::Range(0.f, 90.f));
        }
        for (int capsule = 0; capsule < 20; ++capsule) {
            yaml += fmt::format(", {{name: Capsule{}, at: [{}, 4, {}], Rigidbody: {{}}, CapsuleCollider: {{}}}}",
                                capsule, Random::Range(-20.f, 20.f), Random::Range(-20.f, 20.f));
        }
        LoadScene(yaml + "]");
    }

    std::vector<Vec3> EndState() {
        std::vector<Vec3> poses;
        for (int capsule = 0; capsule < 20; ++capsule) {
            const Ref<Transform> transform = Get(fmt::format("Capsule{}", capsule));
            poses.push_back(transform->Position());
            poses.push_back(transform->EulerAngles());
        }
        return poses;
    }
};

TEST_F(PhysicsScale, TheSameSeedGivesTheSameEndState) {
    const auto run = [&](std::uint64_t seed) {
        Restart([&](LaunchSettings& settings) { settings.seed = seed; });
        Furnish();
        for (int capsule = 0; capsule < 20; ++capsule) {
            Get<Rigidbody>(fmt::format("Capsule{}", capsule))
                ->AddTorque(Random::InsideUnitSphere() * 5.f, ForceMode::Impulse);
        }
        Play(3);
        return EndState();
    };
    const std::vector<Vec3> first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

/// Prints what 600 rays of 8 m and one step cost among 200 static boxes and 20 moving capsules.
TEST_F(PhysicsScale, RaysAndAStepAmongTwoHundredBoxesCostLittle) {
    Furnish();
    Play(0.5f);
    RandomSource source(3);
    std::vector<std::pair<Vec3, Vec3>> rays;
    for (int ray = 0; ray < 600; ++ray) {
        rays.emplace_back(Vec3(source.Range(-25.f, 25.f), source.Range(0.2f, 2.f), source.Range(-25.f, 25.f)),
                          source.OnUnitSphere());
    }
    using Clock = std::chrono::steady_clock;
    constexpr int rounds = 20;
    double rayTotal = 0, stepTotal = 0;
    int hits = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        for (const auto& [origin, direction] : rays) hits += Physics::Raycast(origin, direction, 8);
        const auto raysDone = Clock::now();
        Physics::DefaultScene().Simulate(Time::fixedDelta);
        const auto stepped = Clock::now();
        rayTotal += std::chrono::duration<double, std::milli>(raysDone - start).count();
        stepTotal += std::chrono::duration<double, std::milli>(stepped - raysDone).count();
    }
    const double perRound = (rayTotal + stepTotal) / rounds;
    std::cout << fmt::format(
        "600 rays of 8 m: {:.3f} ms ({:.2f} us a ray, {:.0f}% hit); one step: {:.3f} ms; "
        "together {:.3f} ms\n",
        rayTotal / rounds, rayTotal / rounds / 600 * 1000, 100.0 * hits / (600 * rounds), stepTotal / rounds, perRound);
    EXPECT_GT(hits, 0);

    // Guards that each move and then look cost no more than guards that look after all have moved.
    std::vector<Ref<Transform>> movers;
    for (int capsule = 0; capsule < 20; ++capsule) movers.push_back(Get(fmt::format("Capsule{}", capsule)));
    const auto interleavedStart = Clock::now();
    for (int ray = 0; ray < 600; ++ray) {
        movers[ray % movers.size()]->Move({0.001f, 0, 0});
        Physics::Raycast(rays[ray].first, rays[ray].second, 8);
    }
    const double interleaved = std::chrono::duration<double, std::milli>(Clock::now() - interleavedStart).count();
    std::cout << fmt::format("600 rays, each after a body was moved: {:.3f} ms\n", interleaved);
#ifndef __SANITIZE_ADDRESS__
    // Far above what it takes, so that only a fault that makes it many times slower fails here. Under the sanitizers
    // the figures say nothing about the game.
    EXPECT_LT(interleaved, 30);
    EXPECT_LT(perRound, 30);
#endif
}

} // namespace
} // namespace topfloor
