#include "../../combat/player/AgentFixture.h"
#include "ai/EnemyCollection.h"
#include "ai/shooting/GrenadesShootModFSM.h"
#include "combat/enemy/GrenadeBoss.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {
namespace {

/// The shipped grenadier, far behind the agent's back, where it never sees it.
class GrenadeThrower : public AgentFixture {
protected:
    void Begin() {
        LoadAgent(R"(, {name: Connector, GameConnector: {}}, {name: Registry, EnemyCollection: {}},
            {template: enemies/data_manager},
            {template: enemies/grenadier, name: Thrower, at: [0, 0, -25]})");
        thrower = Get<GrenadesShootModFSM>("Thrower");
    }

    /// Whether the grenade sits in the thrower's right hand.
    bool InHand(const Ref<GrenadeBoss>& grenade) const {
        const Ref<Transform> parent = grenade->GetTransform().Parent();
        return parent && parent->GetObject().Name() == "Hand.R" && parent->IsChildOf(thrower->GetTransform());
    }

    Ref<GrenadesShootModFSM> thrower;
};

TEST_F(GrenadeThrower, GrowsAGrenadeInItsHandUnfoughtAndKeepsItWhenThereIsNoTargetToThrowAt) {
    Begin();
    EXPECT_FALSE(thrower->Grenade()) << "the hand starts empty";
    Play(1.4f);
    EXPECT_FALSE(thrower->Grenade());
    Play(0.2f);
    const Ref<GrenadeBoss> held = thrower->Grenade();
    ASSERT_TRUE(held) << "grown within 1.5 s, without a fight";
    EXPECT_TRUE(InHand(held));
    Play(1);
    EXPECT_THAT(held->GetTransform().LocalScale(), IsNear(Vec3(1), 0.05f)) << "grown to its full size";

    thrower->Throw();
    Step();
    EXPECT_EQ(thrower->Grenade(), held);
    EXPECT_FALSE(held->Launched()) << "no target, no throw";
    EXPECT_TRUE(InHand(held));

    // Once its grenade is gone, another grows in its place.
    Destroy(Ref<SceneObject>(&held->GetObject()));
    Play(1.6f);
    ASSERT_TRUE(thrower->Grenade());
    EXPECT_NE(thrower->Grenade(), held);
}

} // namespace
} // namespace topfloor
