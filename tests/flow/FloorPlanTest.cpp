#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "flow/FloorPlan.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two rooms of one-metre cells, one above the other in the plan, split by a wall ten cells long with an opening two
/// cells wide at its left end and a door as wide at its right. The outer wall nearest the start has a window and a low
/// wall in it.
constexpr std::string_view twoRooms = R"(################
#..............#
#..---.........#
#..##########DD#
#..............#
#..............#
####====########)";

class FloorPlanning : public EngineTest {
protected:
    FloorPlanning() { Register<FloorPlan>(); }

    void Load(std::string_view plan, std::string_view extra = "") {
        std::string indented;
        for (char character : plan) {
            indented += character;
            if (character == '\n') indented += "      ";
        }
        LoadScene(fmt::format(R"(- name: Level
  FloorPlan:
    cellSize: 1
    legend: {{"#": Wall, ".": Floor, "-": LowWall, "=": Glass, D: Door, _: Nothing}}{}
    plan: |
      {}
)",
                              extra, indented));
        Step(2);
    }

    static std::vector<Ref<BoxCollider>> CollidersOf(std::string_view part) {
        return Named("Level").FindChild(part)->GetComponents<BoxCollider>();
    }
};

TEST_F(FloorPlanning, WallsStopShotsAndSightWhereTheyStandAndGapsLetThemThrough) {
    Load(twoRooms);
    const LayerMask walls = LayerMask::Only("Walls");
    struct Case {
        const char* what;
        Vec3 from;
        float length;
        bool blocksShots, blocksSight;
    };
    // Rays along +z, at shot height 1.2 and sight height 0.25. Cell (column, row) has its centre at (c + 0.5, r + 0.5).
    const Case cases[] = {
        {"the long wall", {6.5f, 0, 2.5f}, 2, true, true}, {"the opening at its end", {1.5f, 0, 2.5f}, 2, false, false},
        {"the door", {13.5f, 0, 2.5f}, 2, false, false},   {"the low wall", {3.5f, 0, 5.5f}, -1, false, true},
        {"the window", {5.5f, 0, 1.5f}, -2, true, true},   {"the floor of the room", {8.5f, 0, 4.5f}, 1, false, false},
    };
    for (const Case& ray : cases) {
        const Vec3 direction{0, 0, ray.length > 0 ? 1.f : -1.f};
        const float length = std::abs(ray.length);
        EXPECT_EQ(Physics::Raycast(ray.from + Vec3(0, 1.2f, 0), direction, length, walls), ray.blocksShots) << ray.what;
        EXPECT_EQ(Physics::Raycast(ray.from + Vec3(0, 0.25f, 0), direction, length, walls), ray.blocksSight)
            << ray.what;
    }

    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast({8.5f, 1, 4.5f}, {0, -1, 0}, ground, 3, LayerMask::Only("Floor")));
    EXPECT_NEAR(ground.point.y, 0, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({8.5f, 1, 8.5f}, {0, -1, 0}, 3)) << "nothing beyond the plan's edge";
}

TEST_F(FloorPlanning, CollidersAndMeshesAreMergedAlongRunsAndStatic) {
    Load(twoRooms);
    // The long wall of ten cells is one box; so are the rows of the outer walls and each column of the sides.
    const std::vector<Ref<BoxCollider>> walls = CollidersOf("Walls");
    EXPECT_EQ(walls.size(), 8u) << "top, long wall, low wall, bottom left, window, bottom right, two sides";
    const auto longWall = std::ranges::find_if(walls, [](const Ref<BoxCollider>& box) {
        return std::abs(box->Center().z - 3.5f) < 1e-3f && box->Size().x > 1;
    });
    ASSERT_NE(longWall, walls.end());
    EXPECT_THAT((*longWall)->Size(), IsNear({10, 1.6f, 0.3f}));
    EXPECT_THAT((*longWall)->Center(), IsNear({8, 0.8f, 3.5f}));

    const std::vector<Ref<BoxCollider>> floor = CollidersOf("Floor");
    ASSERT_EQ(floor.size(), 1u) << "the whole storey is one rectangle";
    EXPECT_THAT(floor[0]->Size(), IsNear({16, 0.5f, 7}));

    const std::vector<Ref<MeshRenderer>> drawn = Named("Level").GetComponentsInChildren<MeshRenderer>();
    EXPECT_EQ(drawn.size(), 3u) << "floor, walls and glass";
    for (const Ref<MeshRenderer>& renderer : drawn) EXPECT_TRUE(renderer->GetObject().IsStatic());
    EXPECT_EQ(Named("Floor").Layer(), Layers::Index("Floor"));
    EXPECT_EQ(Named("Walls").Layer(), Layers::Index("Walls"));
}

TEST_F(FloorPlanning, ACopyOfAPlanBuildsAsTheOriginalDoes) {
    Write("templates/test/storey.yaml", R"(name: Storey
FloorPlan:
  cellSize: 1
  legend: {"#": Wall, ".": Floor}
  plan: |
    #####
    #...#
    #...#
    #...#
    #####)");
    LoadScene("[{name: Empty}]");
    const Ref<SceneObject> copy = Instantiate(LoadTemplate("test/storey"));
    Step();
    ASSERT_TRUE(copy->FindChild("Walls"));
    EXPECT_EQ(copy->FindChild("Walls")->GetComponents<BoxCollider>().size(), 4u);
    EXPECT_TRUE(Use<NavMesh>().HasData());
}

TEST_F(FloorPlanning, TheWalkableMeshLeadsRoundWallsAndNotThroughThem) {
    Load(twoRooms);
    NavMeshPath path;
    ASSERT_TRUE(Use<NavMesh>().CalculatePath({6.5f, 0, 1.5f}, {6.5f, 0, 5.5f}, NavMesh::allAreas, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    EXPECT_THAT(path.corners.back(), IsNear({6.5f, 0, 5.5f}, 0.15f));
    EXPECT_GT(path.Length(), 6.f) << "round an end of the long wall, not straight through it";

    // The same rooms with the opening and the door walled up.
    std::string sealed(twoRooms);
    const std::size_t middle = sealed.find("#..##########DD#");
    sealed.replace(middle, 16, "################");
    Load(sealed);
    ASSERT_TRUE(Use<NavMesh>().HasData());
    Use<NavMesh>().CalculatePath({6.5f, 0, 1.5f}, {6.5f, 0, 5.5f}, NavMesh::allAreas, path);
    EXPECT_NE(path.status, PathStatus::Complete);
}

TEST_F(FloorPlanning, TheSampleOfficeCanBeWalkedFromTheStartElevatorToTheExit) {
    Scenes::Load("levels/office_1");
    engine->ApplySceneRequests();
    Step(2);
    NavMeshPath path;
    ASSERT_TRUE(Use<NavMesh>().CalculatePath({6.6f, 0, 1}, {6.6f, 0, 21}, NavMesh::allAreas, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    EXPECT_GT(path.Length(), 24.f) << "by the corridors, which wind";
    // The reception desk keeps walkers off, though it comes after the plan in the file; the floor before it does not.
    EXPECT_FALSE(Use<NavMesh>().SamplePosition({6.6f, 0, 4.6f}, 0.2f).hit);
    EXPECT_TRUE(Use<NavMesh>().SamplePosition({6.6f, 0, 3.4f}, 0.2f).hit);
}

TEST_F(FloorPlanning, AFaultInThePlanNamesTheFileTheLineAndTheKey) {
    struct Case {
        std::string plan;
        std::string extra;
        std::string expected;
    };
    // The plan's first row stands on line 6 of the file.
    const Case cases[] = {
        {"####\n#.x#\n####", "", ".yaml:7: plan: 'x' in column 3 of row 2 is not in the legend"},
        {"####\n#..#\n###", "", ".yaml:8: plan: row 3 is 3 cells wide, but the first row is 4"},
        {"####", "\n    dress: {floors: []}", "FloorPlan: the dress needs a floor pattern"},
        {"#", "\n    wallHeight: 0", "FloorPlan: wall heights must be above 0"},
    };
    for (const Case& fault : cases) {
        Load(fault.plan, fault.extra);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fault.expected))) << fault.plan;
    }

    LoadScene(R"(- name: Level
  FloorPlan:
    legend: {"##": Wall}
    plan: "#")");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".yaml:3: ##: a legend key must be a single character")));
}

} // namespace
} // namespace topfloor
