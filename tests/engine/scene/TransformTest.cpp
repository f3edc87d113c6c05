/*
 * Checks poses through parents, move notices, sibling order and refused input, all on two small
 * trees that the fixture loads: a turned and scaled Cabin and a tilted Agent with a Hand.
 */
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class Transforms : public EngineTest {
protected:
    Transforms() {
        LoadScene(R"(
            - {name: Cabin, at: [10, 0, 0], turn: 90, scale: 2, children: [{name: A}, {name: B}, {name: C}]}
            - {name: Agent, at: [1, 2, 3], turn: [10, 20, 30], children: [{name: Hand, at: [0, 0, 1]}]}
        )");
    }
};

TEST_F(Transforms, ANewParentKeepsTheWorldPoseAndThenCarriesTheChild) {
    const Ref<Transform> agent = Get("Agent");
    const Vec3 hand = Get("Hand")->Position();
    agent->SetParent(Get("Cabin"));
    EXPECT_THAT(agent->EulerAngles(), IsNear({10, 20, 30}));
    // Under a parent scaled by 2, a world scale of 1 needs a local one of 0.5.
    EXPECT_THAT(agent->LocalScale(), IsNear(Vec3(0.5f)));
    EXPECT_THAT(agent->InverseTransformPoint(hand), IsNear(axis::forward));

    Get("Cabin")->Move(axis::up);
    EXPECT_THAT(Get("Hand")->Position(), IsNear(hand + axis::up));
}

/// Counts the moves that reach it, as a collider takes note of them.
struct MoveWatcher : Behaviour {
    void Awake() override { WatchMoves(); }
    void OnMoved() override { ++moves; }
    int moves = 0;
};

TEST_F(Transforms, EveryMoveReachesItsWatchersWhetherOrNotAPoseWasReadBetween) {
    // Drawing reads the poses of what it draws and a run without it does not: that must not change what is told.
    Register<MoveWatcher>();
    const Ref<MoveWatcher> hand = Named("Hand").AddComponent<MoveWatcher>();
    const Ref<Transform> agent = Get("Agent");
    // Two moves with no read between them: a notice sent only when a clean pose becomes stale
    // would report one, not two.
    agent->SetLocalPosition({0, 0, 1});
    agent->SetLocalPosition({0, 0, 2});
    hand->GetTransform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(hand->moves, 3) << "two moves of the parent and one of its own, unread";
    EXPECT_THAT(hand->GetTransform().Position(), IsNear(agent->TransformPoint({0, 1, 0})));
    agent->SetLocalRotation(Quat(1, 0, 0, 0));
    agent->SetLocalPosition({0, 0, 3});
    EXPECT_EQ(hand->moves, 5) << "the same after a read";
    // With the turn undone, the hand's own (0, 1, 0) is simply added to the agent's (0, 0, 3).
    EXPECT_THAT(hand->GetTransform().Position(), IsNear({0, 1, 3}));
}

TEST_F(Transforms, SiblingsCanBeReordered) {
    const auto order = [] {
        return Get("Cabin")->Child(0).Name() + Get("Cabin")->Child(1).Name() + Get("Cabin")->Child(2).Name();
    };
    Get("C")->SetSiblingIndex(0);
    EXPECT_EQ(order(), "CAB");
    // An index past the end means the last place.
    Get("C")->SetSiblingIndex(99);
    EXPECT_EQ(order(), "ABC");
}

TEST_F(Transforms, NonsenseIsRefusedAndLeavesThePoseSound) {
    EXPECT_THROW(Get("Agent")->SetParent(Get("Hand")), std::invalid_argument);
    EXPECT_THROW(Get("Agent")->SetPosition(Vec3(std::nanf(""))), std::domain_error);
    // A scale of 0 puts every child at the Cabin's own position. No local position can reach (1,
    // 1, 1), and dividing by the scale must not leave infinities or NaN behind.
    Get("Cabin")->SetLocalScale(0);
    Get("A")->SetPosition({1, 1, 1});
    EXPECT_THAT(Get("A")->Position(), IsNear({10, 0, 0}));
    EXPECT_THAT(Get("Agent")->Position(), IsNear({1, 2, 3}));
}

} // namespace
} // namespace topfloor
