/*
 * Checks 3D physics as game code meets it: resting bodies, ray and overlap queries, contact and
 * trigger reports, layers and ignored pairs. Each test loads a scene from YAML text, advances it
 * with Play or Step, then reads transforms, query results or the counts kept by a small behaviour
 * attached to the objects. The fixture registers that behaviour first, because the scene texts
 * name it. Several queries follow a change with no step between, since they must see the change at
 * once.
 */
#include "engine/math/RandomSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// Counts the contact reports that reach its object, and keeps the last collision.
class ContactCounter : public Behaviour {
public:
    int enters = 0, stays = 0, exits = 0;
    int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    // Names from collision and trigger enters share this list, in order of arrival.
    std::vector<std::string> entered;
    // Overwritten on enter and on stay but not on exit, so after two objects part it still
    // describes their last touch.
    Collision last;

private:
    void OnCollisionEnter(const Collision& collision) override {
        ++enters;
        last = collision;
        entered.push_back(collision.GetObject().Name());
    }
    void OnCollisionStay(const Collision& collision) override {
        ++stays;
        last = collision;
    }
    void OnCollisionExit(const Collision&) override { ++exits; }
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnters;
        entered.push_back(other.Name());
    }
    void OnTriggerStay(Collider&) override { ++triggerStays; }
    void OnTriggerExit(Collider&) override { ++triggerExits; }
};

class PhysicsWorldTest : public EngineTest {
protected:
    PhysicsWorldTest() { Register<ContactCounter>(); }

    // The slab is 1 thick and centred at -0.5, so its top is at y = 0 and a unit crate rests with
    // its centre at 0.5. Braces are single here because the text is passed to fmt::format as an
    // argument; the format strings around it must double theirs.
    static constexpr const char* floor = "{name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}";
};

TEST_F(PhysicsWorldTest, ADroppedBoxComesToRestOnTheFloor) {
    LoadScene(
        fmt::format("[{}, {{name: Crate, at: [0, 3, 0], turn: [10, 20, 5], Rigidbody: {{}}, BoxCollider: {{}}, "
                    "ContactCounter: {{}}}}]",
                    floor));
    Play(4);
    const Ref<Transform> crate = Get("Crate");
    // The sum of absolute dot products below is 1 only when one of the crate's axes is vertical.
    // Balanced on an edge at 45 degrees, it would be about 1.41.
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.03f);
    // It lies flat on a face.
    EXPECT_NEAR(std::abs(Dot(crate->Up(), axis::up)) + std::abs(Dot(crate->Right(), axis::up)) +
                    std::abs(Dot(crate->Forward(), axis::up)),
                1, 0.02f);
    EXPECT_LT(Length(Get<Rigidbody>("Crate")->Velocity()), 0.05f);

    const Ref<ContactCounter> counter = Get<ContactCounter>("Crate");
    // The tilted crate may lose and regain contact as it tumbles, so more than one enter is
    // accepted.
    EXPECT_GE(counter->enters, 1);
    EXPECT_GT(counter->stays, 50);
    EXPECT_EQ(counter->last.GetObject().Name(), "Floor");
    ASSERT_GT(counter->last.ContactCount(), 0);
    EXPECT_THAT(counter->last.GetContact(0).normal, IsNear(axis::up, 0.01f));
    // The collision describes the other side, and the floor has no Rigidbody.
    EXPECT_FALSE(counter->last.rigidbody.IsSet());
}

TEST_F(PhysicsWorldTest, ARayHitsTheNearestColliderAtTheRightPointAndNormal) {
    LoadScene(R"([
        {name: Near, at: [0, 0, 5], BoxCollider: {size: [2, 2, 2]}},
        {name: Far, at: [0, 0, 9], SphereCollider: {radius: 1}},
        {name: Turned, at: [6, 0, 0], turn: 45, BoxCollider: {size: [2, 2, 2]}},
        {name: Ball, at: [-6, 0, 0], Rigidbody: {useGravity: false}, CapsuleCollider: {radius: 0.5, height: 3}}
    ])");
    // Near is 2 deep around z = 5, so its face is at 4. The direction's length of 10 must not
    // scale the distance.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 10}, hit));
    EXPECT_EQ(hit.collider->Name(), "Near");
    EXPECT_THAT(hit.point, IsNear({0, 0, 4}));
    EXPECT_THAT(hit.normal, IsNear(axis::back));
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_FALSE(hit.rigidbody.IsSet());

    // The box turned 45 degrees meets the ray with an edge, at its half diagonal.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, axis::right, hit));
    EXPECT_EQ(hit.collider->Name(), "Turned");
    EXPECT_NEAR(hit.distance, 6 - std::sqrt(2.f), 1e-3f);

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, axis::left, hit));
    EXPECT_EQ(hit.collider->Name(), "Ball");
    // Round shapes are met to within a few millimetres.
    EXPECT_NEAR(hit.distance, 5.5f, 5e-3f);
    // Compares the component itself, not just a name: the hit must carry the very body that the
    // collider belongs to.
    EXPECT_EQ(hit.rigidbody.Target(), Get<Rigidbody>("Ball").Target());

    // Results come nearest first. The sphere at 9 with radius 1 is met at 8, although Near stands
    // in front of it.
    const std::vector<RaycastHit> all = Physics::RaycastAll({0, 0, 0}, axis::forward, 20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->Name(), "Near");
    EXPECT_EQ(all[1].collider->Name(), "Far");
    EXPECT_NEAR(all[1].distance, 8, 5e-3f);

    // Stops 0.1 short of the face at 4, so the length limit has to cut the ray off.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, axis::forward, 3.9f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, axis::up));
}

} // namespace
} // namespace topfloor

namespace topfloor {
namespace {

/// Still boxes are met by rays without the physics library's search; the same boxes carried by bodies are met by it.
/// Both must agree, across boxes long and short, turned and not, from inside the field and from far outside it.
TEST_F(PhysicsWorldTest, RaysMeetStillBoxesAsTheyMeetTheSameBoxesOnBodies) {
    struct Box {
        Vec3 at, size;
        float turn;
    };
    // A fixed seed gives the same boxes and rays on every run. Both are drawn once and used for
    // both scenes, so any difference comes from how the boxes are carried.
    RandomSource source(5);
    // Box0 stands apart at x = 20, beyond the rest of the field. The checks at the end of the test
    // depend on that and on its thickness of 0.2.
    std::vector<Box> boxes{{{20, 1, 0}, {0.2f, 2, 4}, 0},
                           {{0, 1, 0}, {14, 2, 0.2f}, 0},
                           {{3, 1, 4}, {0.2f, 2, 9}, 0},
                           {{-4, 0.5f, 3}, {3, 1, 0.6f}, 30}};
    for (int i = 0; i < 40; ++i) {
        boxes.push_back({{source.Range(-9.f, 9.f), source.Range(0.2f, 1.5f), source.Range(-9.f, 9.f)},
                         {source.Range(0.1f, 3.f), source.Range(0.2f, 2.f), source.Range(0.1f, 3.f)},
                         i % 3 == 0 ? source.Range(0.f, 90.f) : 0.f});
    }
    // Loads the same boxes, either bare or with kinematic bodies, which do not fall and so keep
    // the same poses. The comma left after the last entry is allowed in a YAML flow sequence.
    const auto field = [&](bool onBodies) {
        std::string yaml = "[";
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& box = boxes[i];
            yaml += fmt::format("{{name: Box{}, at: [{}, {}, {}], turn: {}, {}BoxCollider: {{size: [{}, {}, {}]}}}},",
                                i, box.at.x, box.at.y, box.at.z, box.turn,
                                onBodies ? "Rigidbody: {isKinematic: true}, " : "", box.size.x, box.size.y, box.size.z);
        }
        LoadScene(yaml + "]");
        Step();
    };
    // Each ray is aimed at a point well inside a box, so that no corner, which the library rounds, decides a hit.
    std::vector<std::pair<Vec3, Vec3>> rays;
    for (int i = 0; i < 400; ++i) {
        const Box& box = boxes[static_cast<std::size_t>(source.Range(0, static_cast<int>(boxes.size()) - 1))];
        // Every fourth ray starts 40 from the origin, outside the whole field; the others start
        // among the boxes.
        const Vec3 from = i % 4 == 0
                              ? source.OnUnitSphere() * 40.f
                              : Vec3(source.Range(-12.f, 12.f), source.Range(0.f, 2.f), source.Range(-12.f, 12.f));
        rays.emplace_back(from, box.at - from);
    }
    // Holds the name as a string, not the collider, because the next scene is loaded before the
    // two sets of results are compared.
    struct Seen {
        std::string name;
        float distance;
        Vec3 normal;
    };
    // Returns the list of hits for each ray, in ray order, and checks on the way that the
    // single-hit query agrees with the first entry of the full list. `exact` adds the test of each
    // point against the face, which suits only the still boxes, as carried ones are met slightly
    // short of it.
    const auto cast = [&](bool exact) {
        std::vector<std::vector<Seen>> seen;
        for (const auto& [from, way] : rays) {
            auto& row = seen.emplace_back();
            for (const RaycastHit& hit : Physics::RaycastAll(from, way, 60)) {
                row.push_back({hit.collider->Name(), hit.distance, hit.normal});
                // Comes after the push, so the row is filled in both modes.
                if (!exact) continue;
                // Exactly on the face: outside just before it, inside just after.
                EXPECT_FALSE(hit.collider->ContainsPoint(hit.point + hit.normal * 1e-3f));
                EXPECT_TRUE(hit.collider->ContainsPoint(hit.point - hit.normal * 1e-3f));
            }
            RaycastHit nearest;
            EXPECT_EQ(Physics::Raycast(from, way, nearest, 60), !row.empty());
            if (!row.empty()) {
                EXPECT_EQ(nearest.collider->Name(), row.front().name);
            }
        }
        return seen;
    };
    field(false);
    const auto still = cast(true);
    field(true);
    const auto carried = cast(false);
    int hits = 0;
    for (std::size_t ray = 0; ray < rays.size(); ++ray) {
        // Stops the test on a mismatch, because the loop below indexes both rows with the same k.
        ASSERT_EQ(still[ray].size(), carried[ray].size()) << "ray " << ray;
        const Vec3 way = Normalized(rays[ray].second);
        for (std::size_t k = 0; k < still[ray].size(); ++k, ++hits) {
            const Seen& hit = still[ray][k];
            EXPECT_EQ(hit.name, carried[ray][k].name) << "ray " << ray;
            // The library stops short of the face, by a few centimetres along its normal on a long ray; the grid meets
            // it exactly.
            const float squarely = std::abs(Dot(way, hit.normal));
            // Multiplying by the cosine turns a gap along the ray into a gap along the normal. A
            // face met 0.02 early at a cosine of 0.1 shifts the distance by 0.2, and 0.2 times 0.1
            // is 0.02 again, within the tolerance even for grazing rays.
            EXPECT_NEAR(hit.distance * squarely, carried[ray][k].distance * squarely, 0.05f) << "ray " << ray;
        }
    }
    // Keeps the comparison from passing on empty lists: the 400 rays must average more than one
    // hit each.
    EXPECT_GT(hits, 400);

    // A box taken away, or moved, is no longer where it stood.
    field(false);
    RaycastHit hit;
    // From x = 15 the rest of the field lies behind the ray, leaving Box0 as the one box it can
    // meet. Its near face is at 20 - 0.1 = 19.9, hence 4.9.
    ASSERT_TRUE(Physics::Raycast({15, 1, 0}, axis::right, hit, 10));
    EXPECT_EQ(hit.collider->Name(), "Box0");
    EXPECT_NEAR(hit.distance, 4.9f, 1e-4f);
    Named("Box0").SetActive(false);
    // No step has run since the switch, so a ray must notice at once that the box is gone.
    EXPECT_FALSE(Physics::Raycast({15, 1, 0}, axis::right, hit, 10));
    Named("Box0").SetActive(true);
    Get("Box0")->SetPosition({17, 1, 0});
    ASSERT_TRUE(Physics::Raycast({15, 1, 0}, axis::right, hit, 10));
    // The face is now at 16.9, and 16.9 - 15 = 1.9. The old place at 19.9 is still within the
    // ray's reach of 10, so a stale entry could be found if the box were not also seen at its new
    // one.
    EXPECT_NEAR(hit.distance, 1.9f, 1e-4f);
    // Kept still for a while, it joins the grid where it now stands, and leaves it again when it moves.
    Play(1.5f);
    ASSERT_TRUE(Physics::Raycast({15, 1, 0}, axis::right, hit, 10, LayerMask::Only("Default")));
    EXPECT_NEAR(hit.distance, 1.9f, 1e-4f);
    Get("Box0")->SetPosition({18, 1, 0});
    ASSERT_TRUE(Physics::Raycast({15, 1, 0}, axis::right, hit, 10));
    EXPECT_NEAR(hit.distance, 2.9f, 1e-4f);
    // Once only still boxes remain, rays leave the library alone; something else that comes is met again.
    Play(1.5f);
    ASSERT_TRUE(Physics::Raycast({15, 1, 0}, axis::right, hit, 10));
    const Ref<SceneObject> ball = SceneObject::Create("Ball");
    ball->GetTransform().SetPosition({16, 1, 0});
    // The sphere's near side is at 16 - 0.3 = 15.7, in front of the box at 18, so it must win with
    // a distance of 0.7. The wider tolerance is for its round shape.
    ball->AddComponent<SphereCollider>([](SphereCollider& sphere) { sphere.SetRadius(0.3f); });
    ASSERT_TRUE(Physics::Raycast({15, 1, 0}, axis::right, hit, 10));
    EXPECT_EQ(hit.collider->Name(), "Ball");
    EXPECT_NEAR(hit.distance, 0.7f, 5e-3f);
}

TEST_F(PhysicsWorldTest, ContactsBeginGoOnAndEndOnceEach) {
    LoadScene(fmt::format(R"([{},
        {{name: Crate, at: [0, 1, 0], Rigidbody: {{}}, BoxCollider: {{}}, ContactCounter: {{}}}},
        {{name: Zone, at: [5, 0.5, 0], BoxCollider: {{isTrigger: true, size: [2, 2, 2]}}, ContactCounter: {{}}}}
    ])",
                          floor));
    const Ref<ContactCounter> crate = Get<ContactCounter>("Crate");
    // The shared floor text carries no counter, so one is added here before time runs and the
    // first contact is made.
    const Ref<ContactCounter> floorCounter = Named("Floor").AddComponent<ContactCounter>();
    const Ref<ContactCounter> zone = Get<ContactCounter>("Zone");
    Play(1);
    EXPECT_EQ(crate->enters, 1);
    EXPECT_EQ(floorCounter->enters, 1);
    EXPECT_GT(crate->stays, 10);
    // Stays are reported to both sides in pairs, so the two counts match exactly however many
    // steps ran.
    EXPECT_EQ(crate->stays, floorCounter->stays);
    // Each side sees the other's push: the floor pushes the crate up.
    EXPECT_GT(crate->last.impulse.y, 0);
    EXPECT_THAT(crate->last.GetContact(0).normal, IsNear(axis::up, 0.01f));
    EXPECT_EQ(crate->last.GetContact(0).thisCollider->Name(), "Crate");

    // Lifted clear, it leaves the floor once; carried into the zone, it enters it once and stays.
    const Ref<Rigidbody> body = Get<Rigidbody>("Crate");
    // Kinematic, the crate hangs where it is put instead of falling back. At 0.6 its underside is
    // at 0.1, clear of the floor, and it lies wholly within the zone, which spans 4 to 6 in x.
    body->SetKinematic(true);
    Get("Crate")->SetPosition({5, 0.6f, 0});
    Play(0.5f);
    EXPECT_EQ(crate->exits, 1);
    EXPECT_EQ(floorCounter->exits, 1);
    EXPECT_EQ(zone->triggerEnters, 1);
    EXPECT_EQ(crate->triggerEnters, 1);
    EXPECT_GT(zone->triggerStays, 10);
    // The zone reaches down to -0.5, into the floor, yet the list holds the crate alone: two
    // colliders without bodies do not report each other here.
    EXPECT_EQ(zone->entered, std::vector<std::string>{"Crate"});

    // Switching the crate's collider off ends the zone's contact, and the crate hears no more.
    Get<BoxCollider>("Crate")->SetEnabled(false);
    Step(2);
    EXPECT_EQ(zone->triggerExits, 1);
    EXPECT_EQ(crate->triggerExits, 0);
    // Read after the two steps that deliver the exit, so the comparison covers only the steps that
    // follow.
    const int staysBefore = crate->triggerStays;
    Step(5);
    EXPECT_EQ(crate->triggerStays, staysBefore);
    EXPECT_EQ(crate->enters, 1);
}

// The collider sits on a child while the Rigidbody sits on its parent. Both objects must get the
// report, the parent even with its counter disabled, and the child's contact still names the child
// as the collider touched.
TEST_F(PhysicsWorldTest, ContactsReachDisabledComponentsAndTheBodysObject) {
    LoadScene(fmt::format(R"([{},
        {{name: Body, at: [0, 1, 0], Rigidbody: {{}}, ContactCounter: {{}},
          children: [{{name: Shell, BoxCollider: {{}}, ContactCounter: {{}}}}]}}
    ])",
                          floor));
    Get<ContactCounter>("Body")->SetEnabled(false);
    Play(0.5f);
    EXPECT_EQ(Get<ContactCounter>("Body")->enters, 1);
    EXPECT_EQ(Get<ContactCounter>("Shell")->enters, 1);
    EXPECT_EQ(Get<ContactCounter>("Shell")->last.GetContact(0).thisCollider->Name(), "Shell");
}

TEST_F(PhysicsWorldTest, AFastTriggerMovedByItsTransformDoesNotPassThroughAWall) {
    LoadScene(R"([
        {name: Wall, at: [0, 0, 10], BoxCollider: {size: [4, 4, 0.2]}},
        {name: Bullet, BoxCollider: {isTrigger: true, size: [0.1, 0.1, 0.3]}, ContactCounter: {}}
    ])");
    const Ref<Transform> bullet = Get("Bullet");
    const Ref<ContactCounter> counter = Get<ContactCounter>("Bullet");
    // 120 m/s is 2 m a frame, ten times the wall's thickness; no pose of the bullet overlaps the wall.
    for (int frame = 0; frame < 10 && counter->triggerEnters == 0; ++frame) {
        // Steps of 2.1 take the centre from 8.4 to 10.5. The nose is then at 8.55 before the jump
        // and the tail at 10.35 after it, either side of a wall spanning 9.9 to 10.1, so only a
        // check of the path between poses can find it.
        bullet->Move({0, 0, 2.1f});
        Step();
    }
    EXPECT_EQ(counter->entered, std::vector<std::string>{"Wall"});
    // The bullet now stays put beyond the wall, so the contact made in passing has to end by
    // itself, once.
    Step(3);
    EXPECT_EQ(counter->triggerExits, 1);
}

TEST_F(PhysicsWorldTest, QueriesSeeTransformsMovedEarlierInTheFrameAndSkipWhatTheyStartIn) {
    LoadScene(R"([
        {name: Door, at: [0, 0, 5], BoxCollider: {size: [2, 2, 0.2]}},
        {name: Zone, at: [0, 0, 0], SphereCollider: {isTrigger: true, radius: 2}},
        {name: Box, at: [0, 0, 0], BoxCollider: {size: [1, 1, 1]}}
    ])");
    Step();
    RaycastHit hit;
    // The origin lies inside both the zone and the box, so the ray skips them and reports the
    // door.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, axis::forward, hit, 10));
    EXPECT_EQ(hit.collider->Name(), "Door");
    // Fails only if the ray reports something other than the door.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, axis::forward, hit, 10, LayerMask::All(), QueryTriggers::Ignore) &&
                 hit.collider->Name() != "Door");

    Get("Door")->SetPosition({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, axis::forward, hit, 10));
    // Moved without a step, the door must be found at its new place: 8 less half its thickness is
    // 7.9.
    EXPECT_NEAR(hit.distance, 7.9f, 1e-3f);

    // From outside, the trigger is hit like anything else.
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, axis::forward, hit, 10));
    // The zone's surface is at z = -2, 3 from the start. With triggers ignored, the next thing in
    // line is the box inside it.
    EXPECT_EQ(hit.collider->Name(), "Zone");
    EXPECT_NEAR(hit.distance, 3, 5e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, axis::forward, hit, 10, LayerMask::All(), QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider->Name(), "Box");

    // The sphere covers z from 0.3 to 1.3. It overlaps the box, which ends at 0.5, and the zone,
    // but not the door at 8. Triggers count by default.
    const std::vector<Ref<Collider>> near = Physics::OverlapSphere({0, 0, 0.8f}, 0.5f);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0]->Name(), "Zone");
    EXPECT_EQ(near[1]->Name(), "Box");
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0.8f}, 0.5f, LayerMask::Only("Walls")).empty());
}

TEST_F(PhysicsWorldTest, ReLayeringChangesWhatARaySeesAndWhatCollides) {
    // The settings must be written before Restart, which starts the engine again with them. The
    // position in `layers` gives the index: Floor is 1 and Ghosts is 2, as the last check of this
    // test relies on.
    Write("game.yaml", R"(
        scenes: []
        layers: [Default, Floor, Ghosts]
        physics: {ignore: {Ghosts: [Floor]}}
    )");
    Restart();
    Register<ContactCounter>();
    LoadScene(R"([
        {name: Floor, layer: Floor, at: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}},
        {name: Ghost, layer: Ghosts, at: [0, 1, 0], Rigidbody: {}, SphereCollider: {radius: 0.5}},
        {name: Crate, at: [3, 1, 0], Rigidbody: {}, BoxCollider: {}}
    ])");
    Play(1);
    EXPECT_LT(Get("Ghost")->Position().y, -1) << "a ghost falls through the floor";
    EXPECT_NEAR(Get("Crate")->Position().y, 0.5f, 0.03f);

    const LayerMask floorOnly = LayerMask::Only("Floor");
    EXPECT_TRUE(Physics::Raycast({3, 5, 0}, axis::down, 10, LayerMask::Only("Default")));
    Named("Crate").SetLayer(Layers::Index("Ghosts"));
    // The crate's top is at 1, only 4 below the start, so the ray of 4.5 would reach it. It misses
    // because the crate has left the Default layer.
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, axis::down, 4.5f, LayerMask::Only("Default")));
    EXPECT_TRUE(Physics::Raycast({3, 5, 0}, axis::down, 10, floorOnly));
    Play(1);
    // The crate was already at rest, so the change of layer must also take away the support of a
    // standing contact.
    EXPECT_LT(Get("Crate")->Position().y, -1) << "a crate made a ghost falls through too";

    Physics::IgnoreLayerCollision(Layers::Index("Ghosts"), Layers::Index("Floor"), false);
    // Asked with the layers in the opposite order from the call above, so the setting has to hold
    // for the pair both ways round.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 2));
}

TEST_F(PhysicsWorldTest, IgnoredPairsPassThroughEachOther) {
    LoadScene(fmt::format("[{}, {{name: Ball, at: [0, 1, 0], Rigidbody: {{}}, SphereCollider: {{}}}}]", floor));
    // Set before any time runs, so the pair never gets to touch. The check below swaps the
    // arguments, as the order must not matter.
    Physics::IgnoreCollision(*Get<SphereCollider>("Ball"), *Get<BoxCollider>("Floor"));
    EXPECT_TRUE(Physics::GetIgnoreCollision(*Get<BoxCollider>("Floor"), *Get<SphereCollider>("Ball")));
    Play(1);
    EXPECT_LT(Get("Ball")->Position().y, -1);
}

} // namespace
} // namespace topfloor
