/*
 * Checks what a vision cone and a circle on the floor pick as targets, and what shape the drawn
 * cone mesh takes. LoadRoom fills in the scene text, loads it and steps once; that step already
 * uses up the cone's first search, so the later Step calls count on from there. Targeting tests
 * move units with Put and then ask about a point directly or wait some frames for a target. Mesh
 * tests call Init with reach and width before RedrawFieldOfView, then read the vertices, triangles
 * and UVs.
 */
#include <cmath>

#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "ai/senses/FieldOfView.h"
#include "ai/senses/ProjectorTargetingFSM.h"
#include "combat/Damageable.h"
#include "combat/Register.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A guard at the origin that faces +z with a cone 8 long and 60 wide, a hostage-role and an agent-role unit parked
/// out of sight, 4 ahead a wall across the right and a low box across the left.
constexpr const char* room = R"([
    {name: Units, UnitsManager: {}},
    {name: Tuning, DataManager: {
        movementSO: {dataArray: [{MovementModData: {id: Guard}}, {MovementModData: {id: Lamp}}]},
        targetingSO: {dataArray: [
        {ConeTargetingData: {id: Guard, VisionDistance: 8, VisionAng: 60}},
        {ProjectorTargetingData: {id: Lamp, CircleRadius: 2}}]}}},
    {name: Wall, layer: Walls, at: [2, 1, 4], BoxCollider: {size: [3, 2, 0.2]}},
    {name: Low, layer: Walls, at: [-2, 0.1, 4], BoxCollider: {size: [3, 0.2, 0.2]}},
    {name: Guard, CountingEnemy: {id: Guard}, DiaryMovement: {}, Damageable: {health: 1},
     ConeTargetingFSM: {targetsRole: [Player, Hostage], wallsMask: [Walls]}CHILDREN},
    {name: Agent, at: [0, 0, -30], PlainUnit: {role: Player}},
    {name: Hostage, at: [0, 0, -40], PlainUnit: {role: Hostage}}])";

class Vision : public EngineTest {
protected:
    Vision() {
        // Scene text refers to components by class name, so the real classes and the test ones are
        // registered before a test loads its scene.
        RegisterFramework(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        Register<CountingEnemy, DiaryMovement, PlainUnit>();
    }

    /// The room, with children for the guard and more objects.
    void LoadRoom(const std::string& children = "", const std::string& extra = "") {
        std::string yaml = room;
        // The marker is 8 characters long and sits just inside the guard's closing brace, so it
        // turns into either nothing or a further children field.
        yaml.replace(yaml.find("CHILDREN"), 8, children.empty() ? "" : ", children: [" + children + "]");
        // Takes off the list's closing bracket so that more objects can follow; the next line puts
        // it back. The room text must therefore end in exactly that character.
        yaml.pop_back();
        LoadScene(yaml + (extra.empty() ? "" : ", " + extra) + "]");
        Step();
    }

    static Ref<ConeTargetingFSM> Cone() { return Get<ConeTargetingFSM>("Guard"); }
    static void Put(std::string_view name, Vec3 at) { Get(name)->SetPosition(at); }
};

TEST_F(Vision, TheConeSeesWithinItsReachAndWidthBelowTheElevationLimitAndNotThroughWalls) {
    LoadRoom();
    const float half = glm::radians(30.0f);
    // The reach is inclusive, as 8 is seen, while half the width is exclusive. The edge points lie
    // on the left: 5 out at 30 degrees is z = 4.33 and 2.5 to the side, which on the right would
    // be behind the wall spanning x 0.5 to 3.5. The elevation limit works upwards only, and the
    // point 30 below shows that depth does not count towards the reach of 8 either.
    const struct {
        const char* what;
        Vec3 at;
        bool seen;
    } cases[] = {
        {"ahead", {0, 0, 3}, true},
        {"at exactly the reach", {0, 0, 8}, true},
        {"past the reach", {0, 0, 8.05f}, false},
        {"just inside the edge", {-std::sin(half - 0.01f) * 5, 0, std::cos(half - 0.01f) * 5}, true},
        {"at exactly half the width", {-std::sin(half) * 5, 0, std::cos(half) * 5}, false},
        {"behind", {0, 0, -2}, false},
        {"40 degrees up", {0, std::tan(glm::radians(39.9f)) * 3, 3}, true},
        {"41 degrees up", {0, std::tan(glm::radians(41.0f)) * 3, 3}, false},
        {"far below", {0, -30, 3}, true},
        {"at the eye", {0, 0, 0}, false},
        {"behind the wall", {2, 0, 6}, false},
        {"behind an obstacle under the sight line", {-2, 0, 6}, true},
    };
    for (const auto& each : cases) EXPECT_EQ(Cone()->InShootRange(each.at), each.seen) << each.what;
}

TEST_F(Vision, ATargetlessConeSearchesEveryThirdFrameAndPrefersTheAgent) {
    LoadRoom();
    EXPECT_FALSE(Cone()->HasTarget());
    // The first search ran on the first frame; the next ones come on every third.
    Put("Hostage", {-1, 0, 5});
    // LoadRoom ran frame 1, so this step and the next are frames 2 and 3, and the third one, frame
    // 4, searches.
    Step();
    EXPECT_FALSE(Cone()->HasTarget());
    Step();
    EXPECT_FALSE(Cone()->HasTarget());
    Step();
    ASSERT_TRUE(Cone()->HasTarget());
    EXPECT_EQ(Cone()->GetTarget(), Get<PlainUnit>("Hostage"));

    // The agent steps into view behind the hostage: it is taken on the very next frame, though farther off.
    Put("Agent", {-1, 0, 7});
    // The hostage is about 5.1 away and the agent about 7.1, so role outranks distance.
    Step();
    EXPECT_EQ(Cone()->GetTarget(), Get<PlainUnit>("Agent"));

    // Behind the wall it is lost at once; the frame that drops it leaves the counter, and the hostage is found again
    // by the search three frames later.
    Put("Agent", {2, 0, 6});
    // Asked before any step: HasTarget already notices that the line of sight is gone.
    EXPECT_FALSE(Cone()->HasTarget());
    // Four steps in all: the first drops the agent, and the next three bring the counter round to
    // a search.
    Step(3);
    EXPECT_FALSE(Cone()->GetTarget());
    Step();
    EXPECT_EQ(Cone()->GetTarget(), Get<PlainUnit>("Hostage"));

    // A unit that leaves the registry is dropped.
    Get<PlainUnit>("Hostage")->GetHit(1, Vec3(0));
    EXPECT_FALSE(Cone()->HasTarget());
    // With no target, the distance is still the VisionDistance of the guard's tuning record.
    EXPECT_FLOAT_EQ(Cone()->GetDistance(), 8);
}

TEST_F(Vision, TheFloorCircleKeepsWhoStandsStrictlyInsideAndPrefersTheAgent) {
    LoadRoom("", R"({name: Spot, at: [20, 0, 0]},
        {name: Lamp, at: [20, 3, 0], CountingEnemy: {id: Lamp}, DiaryMovement: {}, Damageable: {health: 1},
         ProjectorTargetingFSM: {targetsRole: [Player, Hostage], circleTransform: Spot}})");
    const Ref<ProjectorTargetingFSM> lamp = Get<ProjectorTargetingFSM>("Lamp");
    EXPECT_FLOAT_EQ(lamp->GetDistance(), 2) << "a projector sees as far as its circle reaches";
    // Distances count from Spot at x = 20, not from the lamp above it. The hostage at 0.5 and the
    // agent at 1.5 are both inside the radius of 2, and the agent wins though it is farther from
    // the centre.
    Put("Hostage", {20.5f, 0, 0});
    Put("Agent", {21.5f, 0, 0});
    Step();
    EXPECT_EQ(lamp->GetTarget(), Get<PlainUnit>("Agent"));
    // 22 - 20 is exactly the radius, and the comparison is strict.
    Put("Agent", {22, 0, 0});
    EXPECT_FALSE(lamp->WithinProjector(Get<PlainUnit>("Agent"))) << "on the edge is outside";
    Put("Agent", {23, 0, 0});
    Step(2);
    EXPECT_EQ(lamp->GetTarget(), Get<PlainUnit>("Hostage"));
}

/// A cone of 40 degrees at one ray a degree, 6 long, from 1 above the floor.
constexpr const char* coneObject = R"(
    {name: Cone, at: [0, 1, 0], MeshFilter: {}, MeshRenderer: {},
     FieldOfView: {obstacleMask: [Walls], meshResolution: 1, edgeResolveIterations: 4, edgeDstThreshold: 0.5,
                   viewMeshFilter: Cone}})";

TEST_F(Vision, TheConeMeshStopsAtWallsAndFadesByDistance) {
    LoadScene("[{name: Guard, children: [" + std::string(coneObject) + "]}]");
    Step();
    const Ref<FieldOfView> cone = Get<FieldOfView>("Cone");
    cone->Init(6, 40);
    cone->RedrawFieldOfView();
    const Ref<Mesh> mesh = Get<MeshFilter>("Cone")->SharedMesh();
    EXPECT_EQ(mesh->Name(), "View Mesh");
    EXPECT_EQ(cone->PointCount(), 41) << "one point a ray, and no edges in the open";
    // The list is sized for the most points a cone may have, 3 a step: 3 * (3 * 40 - 1) = 357
    // indices, or 119 triangles, however few are in use.
    EXPECT_EQ(mesh->TriangleCount(), (9 * 40 - 3) / 3) << "the triangle list keeps its length";
    int faces = 0;
    // Unused triangles have 0 as their third index, so that index tells them apart: 39 are in use
    // here and the other 80 are not.
    for (std::size_t i = 0; i < mesh->Triangles().size(); i += 3) faces += mesh->Triangles()[i + 2] != 0;
    EXPECT_EQ(faces, 39);
    // The UV's x is the share of the reach at which a ray ended, so 1 means that nothing stopped
    // it.
    for (int k = 1; k <= 40; ++k) EXPECT_NEAR(mesh->UVs()[static_cast<std::size_t>(k)].x, 1, 1e-4f) << k;

    // A wall 3 ahead, across the right half: the rays there stop at it, and the edge gains refined points.
    LoadScene(R"([{name: Block, layer: Walls, at: [2, 1, 3], BoxCollider: {size: [4, 2, 0.2]}},
                   {name: Guard, children: [)" +
              std::string(coneObject) + "]}]");
    Step();
    const Ref<FieldOfView> walled = Get<FieldOfView>("Cone");
    walled->Init(6, 40);
    walled->RedrawFieldOfView();
    const Ref<Mesh> walledMesh = Get<MeshFilter>("Cone")->SharedMesh();
    EXPECT_GT(walled->PointCount(), 41);
    EXPECT_LE(walled->PointCount(), 3 * walled->StepCount());
    float nearest = 1;
    for (int k = 1; k < walled->PointCount(); ++k) {
        const Vec3 vertex = walledMesh->Vertices()[static_cast<std::size_t>(k)];
        const float fraction = walledMesh->UVs()[static_cast<std::size_t>(k)].x;
        EXPECT_NEAR(Length(vertex), fraction * 6, 1e-3f) << k;
        // The wall's left end is at x = 0, so vertices within 0.1 of it are left out. Its front
        // face is at z = 3 - 0.1 = 2.9, and the limit of 2.95 leaves a little room.
        if (vertex.x > 0.1f) {
            EXPECT_LT(vertex.z, 2.95f) << "no vertex beyond the wall, " << k;
        }
        nearest = std::min(nearest, fraction);
    }
    // The ray nearest to straight ahead meets the front face at 2.9, which is about 0.48 of the
    // reach.
    EXPECT_NEAR(nearest, 2.9f / 6, 0.01f);
}

TEST_F(Vision, AConeOfPillarsOrOfNoWidthStaysWithinItsArrays) {
    // Thirty thin pillars stand 1.33 degrees apart from -20 to about 18.6 degrees, by turns 5 and
    // 2 out. Neighbouring hits can thus differ by far more than the edge threshold of 0.5, which
    // calls for many refined points and puts the limit of 3 a step under pressure.
    std::string pillars = "[";
    for (int i = 0; i < 30; ++i) {
        const float a = glm::radians(-20.0f + 1.33f * static_cast<float>(i));
        pillars += "{layer: Walls, at: [" + std::to_string(std::sin(a) * (i % 2 ? 2 : 5)) + ", 1, " +
                   std::to_string(std::cos(a) * (i % 2 ? 2 : 5)) + "], BoxCollider: {size: 0.05}},";
    }
    LoadScene(pillars + "{name: Guard, children: [" + coneObject + "]}]");
    Step();
    const Ref<FieldOfView> cone = Get<FieldOfView>("Cone");
    cone->Init(6, 40);
    cone->RedrawFieldOfView();
    EXPECT_LE(cone->PointCount(), 3 * cone->StepCount());

    // At one ray a degree, 0.2 degrees comes to less than one step, so the minimum has to apply.
    cone->Init(6, 0.2f);
    EXPECT_EQ(cone->StepCount(), 1) << "a cone has at least one step";
    cone->RedrawFieldOfView();
    EXPECT_EQ(cone->PointCount(), 2);
}

TEST_F(Vision, AMovingConeRedrawsEveryFrameNearTheAgentOrWhileDistanceIsIgnored) {
    LoadRoom(coneObject);
    const Ref<FieldOfView> cone = Get<FieldOfView>("Cone");
    cone->Init(6, 40);
    // The agent is parked 30 behind the guard, so the flag is set to have the cone redrawn at any
    // distance.
    FieldOfView::ignorePlayerDistance = true;
    Put("Wall", {0, 1, 4});
    for (int frame = 0; frame < 4; ++frame) {
        Get("Guard")->SetEulerAngles({0, 10.0f * static_cast<float>(frame % 2), 0});
        Get("Wall")->SetPosition({0, 1, frame % 2 ? 3.0f : 4.0f});
        Step();
        // UV 20 belongs to a ray near the middle of the cone. The wall's front at 3.9 or 2.9 gives
        // about 0.65 or 0.49 of the reach and an open ray gives 1, so 0.8 separates the two
        // outcomes.
        const float nearest = Get<MeshFilter>("Cone")->SharedMesh()->UVs()[20].x;
        EXPECT_LT(nearest, 0.8f) << "redrawn with the wall in front, frame " << frame;
    }
    // The flag is static and would otherwise carry over into whichever test runs next in the same
    // process.
    FieldOfView::ignorePlayerDistance = false;
}

} // namespace
} // namespace topfloor
