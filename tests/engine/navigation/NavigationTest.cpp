/*
 * Bakes boxes or scene content into the engine's one NavMesh and then asks that mesh for paths and
 * nearest points, or lets an agent walk on it. The fixture bakes a default floor and wall before
 * each test. Tests that need another layout fill a builder of their own, whose Bake replaces the
 * default mesh, while the queries go on through the same mesh reference.
 */
#include <chrono>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A floor of 20 by 20 with its top at 0, and a wall across its middle that leaves a gap at each end.
class Navigating : public EngineTest {
protected:
    // The floor reaches from -10 to 10 and the wall from x = -7 to 7, so each gap is 3 wide before
    // the walker's radius is taken off.
    Navigating() {
        builder.AddBox({0, -0.5f, 0}, {20, 1, 20});
        builder.AddBox({0, 1, 0}, {14, 2, 0.5f});
        EXPECT_TRUE(builder.Bake());
    }

    NavMesh& mesh = Use<NavMesh>();
    NavMeshBuilder builder;
};

TEST_F(Navigating, APathGoesRoundAWall) {
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({1, 0, -5}, {1, 0, 5}, NavMesh::allAreas, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    // A straight line has two corners, so a third proves a detour.
    ASSERT_GT(path.corners.size(), 2u);
    EXPECT_THAT(path.corners.front(), IsNear({1, 0, -5}, 0.15f));
    EXPECT_THAT(path.corners.back(), IsNear({1, 0, 5}, 0.15f));
    // The wall ends at x = 7, and the walker keeps its radius from it.
    for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) EXPECT_GT(std::abs(path.corners[i].x), 7.2f);
    // The shortest way round touches the wall's end at x = 7, z = 0. From x = 1 that is 6 across
    // and 5 along, about 7.81 for each half, so no real path can be shorter than 15.62.
    EXPECT_GT(path.Length(), 2 * std::hypot(6.f, 5.f));
}

TEST_F(Navigating, TheNearestPointLiesOnTheFloorOrNowhere) {
    const NavMeshHit above = mesh.SamplePosition({3, 1, 3}, 2);
    EXPECT_TRUE(above.hit);
    EXPECT_THAT(above.position, IsNear({3, 0, 3}, 0.12f));
    // The distance runs from the point asked about, height included, so here it is about 1 and not
    // the small sideways shift.
    EXPECT_NEAR(above.distance, Distance(above.position, Vec3(3, 1, 3)), 1e-4f);

    const NavMeshHit inWall = mesh.SamplePosition({0, 0.5f, 0}, 3);
    EXPECT_TRUE(inWall.hit);
    // The wall is only 0.25 thick on each side of z = 0; the rest of the gap is the radius kept
    // clear when baking.
    EXPECT_GT(std::abs(inWall.position.z), 0.5f);

    const NavMeshHit far = mesh.SamplePosition({40, 0, 0}, 5);
    EXPECT_FALSE(far.hit);
    // The floor ends at x = 10, which is 30 away and beyond the reach of 5. A miss hands back the
    // point asked about unchanged.
    EXPECT_THAT(far.position, IsNear({40, 0, 0}));
}

TEST_F(Navigating, AnAgentKnowsItsRemainingDistanceAtOnceAndArrivesAndStops) {
    const Ref<NavMeshAgent> agent = Spawn<NavMeshAgent>([](NavMeshAgent& added) {
        added.GetTransform().SetPosition({1, 0, -5});
        added.SetSpeed(4);
    });
    NavMeshPath path;
    agent->CalculatePath({1, 0, 5}, path);
    ASSERT_TRUE(agent->SetDestination({1, 0, 5}));
    // No frame has run since the destination was set, so the path must be found within the call
    // itself.
    EXPECT_NEAR(agent->RemainingDistance(), path.Length(), 0.05f);
    EXPECT_TRUE(agent->HasPath());

    // At speed 4 the length divided by 4 is the least time needed; the 2 seconds on top leave room
    // for speeding up, slowing down and corners.
    EXPECT_TRUE(PlayUntil([&] { return agent->RemainingDistance() < 0.01f; }, path.Length() / 4 + 2));
    Step();
    // The mesh lies a little above the floor, and the walker's feet stand on the floor itself.
    EXPECT_THAT(agent->GetTransform().Position(), IsNear({1, 0, 5}, 0.1f));
    EXPECT_NEAR(agent->GetTransform().Position().y, 0, 0.02f);
    EXPECT_THAT(agent->Velocity(), IsNear({}));
    // It turned to face its last leg.
    EXPECT_GT(
        Dot(agent->GetTransform().Forward(), Normalized(path.corners.back() - path.corners[path.corners.size() - 2])),
        0.9f);
    // An agent that has arrived must not creep or jitter, so a further second may not change its
    // position.
    const Vec3 rest = agent->GetTransform().Position();
    Play(1);
    EXPECT_THAT(agent->GetTransform().Position(), IsNear(rest));
}

TEST_F(Navigating, AStoppedAgentHoldsUntilResumedAndAWarpForgetsThePath) {
    const Ref<NavMeshAgent> agent = Spawn<NavMeshAgent>([](NavMeshAgent& added) {
        added.GetTransform().SetPosition({-5, 0, -5});
        added.SetStoppingDistance(1);
    });
    agent->SetDestination({-5, 0, -1});
    agent->Stop();
    Play(1);
    EXPECT_THAT(agent->GetTransform().Position(), IsNear({-5, 0, -5}, 0.12f));
    // Stopping keeps the path: from z = -5 to z = -1 there are still 4 to go, and Resume needs no
    // new destination.
    EXPECT_NEAR(agent->RemainingDistance(), 4, 0.1f);
    agent->Resume();
    Play(4);
    // With a stopping distance of 1 the agent comes to rest 1 short, and the remaining distance
    // does not fall to 0.
    EXPECT_NEAR(agent->RemainingDistance(), 1, 0.05f);

    // The target hangs 1.5 above the floor, and the warp sets the agent down on the mesh below it.
    EXPECT_TRUE(agent->Warp({6, 1.5f, 6}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_THAT(agent->GetTransform().Position(), IsNear({6, 0, 6}, 0.02f));
}

TEST_F(Navigating, AnAreaMaskKeepsAWalkerOffTheOtherAreas) {
    NavMeshBuilder split;
    split.AddBox({-5, -0.5f, 0}, {10, 1, 10});
    // The last argument puts this half in area 1; the other half stays in area 0. They meet at x =
    // 0, so a mask of 1 << 0 allows only the left half.
    split.AddBox({5, -0.5f, 0}, {10, 1, 10}, {}, 1);
    ASSERT_TRUE(split.Bake());
    NavMeshPath path;
    // The goal lies 8 inside the forbidden half, too far to be moved to allowed ground, so there
    // is no path at all.
    EXPECT_FALSE(mesh.CalculatePath({-8, 0, 0}, {8, 0, 0}, 1 << 0, path));
    ASSERT_TRUE(mesh.CalculatePath({-8, 0, 0}, {1, 0, 0}, 1 << 0, path));
    // The goal at x = 1 is close enough to be moved to the nearest allowed point, which is at the
    // border.
    EXPECT_LT(path.corners.back().x, 0.05f);
    ASSERT_TRUE(mesh.CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::allAreas, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
}

TEST_F(Navigating, TheStaticMeshesOfASceneBakeIntoTheMesh) {
    // A square of floor, wound clockwise as seen from above, once as it is and once mirrored.
    const Ref<Mesh> square = CreateAsset<Mesh>();
    square->SetVertices({{-4, 0, -4}, {-4, 0, 4}, {4, 0, 4}, {4, 0, -4}});
    square->SetTriangles({0, 1, 2, 0, 2, 3});
    // A negative scale turns the winding round. A builder that ignored this would take the
    // mirrored floor for a ceiling and find nothing to walk on.
    for (const float mirror : {1.f, -1.f}) {
        // Loading an empty scene removes the floor of the previous round, so each pass bakes just
        // its own.
        LoadScene("[]");
        const auto floor = [&](bool promised, Vec3 at) {
            const Ref<SceneObject> object = SceneObject::Create("Floor");
            object->SetStatic(promised);
            object->GetTransform().SetPosition(at);
            object->GetTransform().SetLocalScale({mirror, 1, 1});
            object->AddComponent<MeshFilter>([&](MeshFilter& filter) { filter.SetSharedMesh(square); });
            object->AddComponent<MeshRenderer>();
            return object;
        };
        const Ref<SceneObject> kept = floor(true, {0, 2, 0});
        // This floor is not marked static, so the bake must leave it out.
        floor(false, {20, 2, 0});
        NavMeshBuilder fromScene;
        fromScene.AddStaticMeshes(*kept->GetScene());
        ASSERT_TRUE(fromScene.Bake()) << mirror;
        EXPECT_TRUE(mesh.SamplePosition({0, 2, 0}, 0.5f).hit) << mirror;
        EXPECT_FALSE(mesh.SamplePosition({20, 2, 0}, 0.5f).hit) << mirror;
    }
}

TEST_F(Navigating, TheStaticCollidersOfASceneBakeIntoTheMesh) {
    // A floor and a wall across it; a trigger, a body that moves and a switched-off box stand in the way and do not
    // count.
    LoadScene(R"(
        - {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [10, 1, 10]}}
        - {name: Wall, at: [0, 1, 0], BoxCollider: {size: [10, 2, 0.5]}}
        - {name: Sensor, at: [3, 1, 3], BoxCollider: {size: 2, isTrigger: true}}
        - {name: Crate, at: [-3, 0.5, 3], BoxCollider: {size: 1}, Rigidbody: {}}
        - {name: Gone, at: [3, 0.5, -3], BoxCollider: {size: 1, enabled: false}}
    )");
    Step();
    NavMeshBuilder fromScene;
    fromScene.AddStaticColliders(*Named("Floor").GetScene());
    ASSERT_TRUE(fromScene.Bake());
    // These are the places of the sensor, the crate and the box that is switched off. Had one of
    // them been baked in, the nearest point would be pushed out past its side and miss the
    // tolerance.
    for (const Vec3& open : {Vec3(3, 0, 3), Vec3(-3, 0, 3), Vec3(3, 0, -3)}) {
        EXPECT_THAT(mesh.SamplePosition(open, 0.3f).position, IsNear(open, 0.15f)) << open.x << " " << open.z;
    }
    NavMeshPath path;
    EXPECT_TRUE(mesh.CalculatePath({0, 0, -3}, {0, 0, 3}, NavMesh::allAreas, path));
    // The wall is as wide as the floor and leaves no gap. The call still succeeds, with a path
    // that ends on the near side, so callers must look at the status to know whether the goal is
    // reached.
    EXPECT_EQ(path.status, PathStatus::Partial);
}

TEST_F(Navigating, ALevelBakesQuickly) {
    // An office floor of 40 by 40 with a grid of walls and pillars.
    NavMeshBuilder level;
    level.AddBox({0, -0.5f, 0}, {40, 1, 40});
    for (int i = -3; i <= 3; ++i) {
        level.AddBox({i * 6.f, 1, -10}, {4, 2, 0.3f});
        level.AddBox({i * 6.f, 1, 10}, {0.3f, 2, 6});
        // With the floor, 14 walls and 49 pillars, the bake takes in 64 boxes.
        for (int j = -3; j <= 3; ++j) level.AddBox({i * 6.f + 3, 1, j * 6.f + 3}, {0.6f, 2, 0.6f});
    }
    // The clock starts after the boxes are added, so only the bake is measured.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(level.Bake());
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("bake_ms", std::to_string(milliseconds));
    EXPECT_LT(milliseconds, 200);
}

} // namespace
} // namespace topfloor
