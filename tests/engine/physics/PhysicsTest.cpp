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
    std::vector<std::string> entered;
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

    static constexpr const char* floor = "{name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}";
};

TEST_F(PhysicsWorldTest, ADroppedBoxComesToRestOnTheFloor) {
    LoadScene(
        fmt::format("[{}, {{name: Crate, at: [0, 3, 0], turn: [10, 20, 5], Rigidbody: {{}}, BoxCollider: {{}}, "
                    "ContactCounter: {{}}}}]",
                    floor));
    Play(4);
    const Ref<Transform> crate = Get("Crate");
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.03f);
    // It lies flat on a face.
    EXPECT_NEAR(std::abs(Dot(crate->Up(), axis::up)) + std::abs(Dot(crate->Right(), axis::up)) +
                    std::abs(Dot(crate->Forward(), axis::up)),
                1, 0.02f);
    EXPECT_LT(Length(Get<Rigidbody>("Crate")->Velocity()), 0.05f);

    const Ref<ContactCounter> counter = Get<ContactCounter>("Crate");
    EXPECT_GE(counter->enters, 1);
    EXPECT_GT(counter->stays, 50);
    EXPECT_EQ(counter->last.GetObject().Name(), "Floor");
    ASSERT_GT(counter->last.ContactCount(), 0);
    EXPECT_THAT(counter->last.GetContact(0).normal, IsNear(axis::up, 0.01f));
    EXPECT_FALSE(counter->last.rigidbody.IsSet());
}

TEST_F(PhysicsWorldTest, ARayHitsTheNearestColliderAtTheRightPointAndNormal) {
    LoadScene(R"([
        {name: Near, at: [0, 0, 5], BoxCollider: {size: [2, 2, 2]}},
        {name: Far, at: [0, 0, 9], SphereCollider: {radius: 1}},
        {name: Turned, at: [6, 0, 0], turn: 45, BoxCollider: {size: [2, 2, 2]}},
        {name: Ball, at: [-6, 0, 0], Rigidbody: {useGravity: false}, CapsuleCollider: {radius: 0.5, height: 3}}
    ])");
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
    EXPECT_EQ(hit.rigidbody.Target(), Get<Rigidbody>("Ball").Target());

    const std::vector<RaycastHit> all = Physics::RaycastAll({0, 0, 0}, axis::forward, 20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->Name(), "Near");
    EXPECT_EQ(all[1].collider->Name(), "Far");
    EXPECT_NEAR(all[1].distance, 8, 5e-3f);

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, axis::forward, 3.9f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, axis::up));
}

} // namespace
} // namespace topfloor
