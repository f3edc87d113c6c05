/*
 * Checks 2D contacts and ray queries on one small scene: a ball above a ground slab, with a
 * trigger box to one side. The fixture registers the counting behaviour before it loads the scene
 * text that names it. The first test plays time forward and reads the counters; the second casts
 * its rays without playing, so there the ball still hangs at its starting height of 2.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class Contacts2D : public Behaviour {
public:
    int enters = 0, stays = 0, exits = 0, triggerEnters = 0, triggerExits = 0;
    Collision2D first;

private:
    void OnCollisionEnter2D(const Collision2D& collision) override {
        // The count before the increment picks out the first report, so later landings leave
        // `first` as it was.
        if (enters++ == 0) first = collision;
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D&) override { ++exits; }
    void OnTriggerEnter2D(Collider2D&) override { ++triggerEnters; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerExits; }
};

class Physics2DTest : public EngineTest {
protected:
    Physics2DTest() {
        Register<Contacts2D>();
        LoadScene(R"([
            {name: Ground, at: [0, -0.5, 0], BoxCollider2D: {size: [20, 1]}, Contacts2D: {}},
            {name: Ball, at: [0, 2, 0], Rigidbody2D: {}, CircleCollider2D: {radius: 0.5}, Contacts2D: {}},
            {name: Sensor, at: [5, 0.5, 0], BoxCollider2D: {isTrigger: true, size: [2, 1]}}
        ])");
    }
};

TEST_F(Physics2DTest, ABallLandsWithOneContactThatPushesItUp) {
    Play(2);
    EXPECT_NEAR(Get("Ball")->Position().y, 0.5f, 0.02f);
    const Ref<Contacts2D> ball = Get<Contacts2D>("Ball");
    EXPECT_EQ(ball->enters, 1);
    EXPECT_EQ(Get<Contacts2D>("Ground")->enters, 1);
    EXPECT_GT(ball->stays, 20);
    EXPECT_EQ(ball->first.GetObject().Name(), "Ground");
    ASSERT_GT(ball->first.ContactCount(), 0);
    const ContactPoint2D& contact = ball->first.GetContact(0);
    EXPECT_THAT(contact.normal, IsNear2({0, 1}));
    EXPECT_GT(contact.normalImpulse, 0);
    EXPECT_GT(ball->first.relativeVelocity.y, 1) << "seen from the falling ball, the ground comes up to meet it";

    // Carried off and into the sensor, it leaves the ground and enters the sensor, once each.
    Get<Rigidbody2D>("Ball")->SetGravityScale(0);
    // At 0.7 the ball of radius 0.5 spans 0.2 to 1.2, clear of the ground's top at 0 and inside
    // the sensor, which spans 0 to 1.
    Get("Ball")->SetPosition({5, 0.7f, 0});
    Play(0.5f);
    EXPECT_EQ(ball->exits, 1);
    EXPECT_EQ(ball->triggerEnters, 1);
}

TEST_F(Physics2DTest, RaysFindTheNearestColliderAndSkipTheOneTheyStartIn) {
    // The direction has length 2, yet the distance comes back as 2.5, from 5 down to the ball's
    // top: it is measured in world units, not in multiples of the direction.
    const RaycastHit2D hit = Physics2D::Raycast({0, 5}, {0, -2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Name(), "Ball");
    EXPECT_THAT(hit.point, IsNear2({0, 2.5f}));
    EXPECT_THAT(hit.normal, IsNear2({0, 1}));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);

    // The ray starts at the ball's centre, so only the ground is reported. Its top is 2 below the
    // start, and 2 of 10 gives the fraction 0.2.
    const std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0, 2}, {0, -1}, 10);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].collider->Name(), "Ground");
    EXPECT_NEAR(all[0].fraction, 0.2f, 1e-3f);

    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}, 10, LayerMask::Only("Walls")));
    Named("Ball").SetLayer(Layers::Index("Walls"));
    EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}, 10, LayerMask::Only("Walls")).collider->Name(), "Ball");
}

} // namespace
} // namespace topfloor
