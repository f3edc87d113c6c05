/*
 * Moves an agent who owns the jammer between two probe devices and checks after each move that a
 * probe is dark just while it lies within the 4 m radius.
 */
#include "combat/enemy/IJammerable.h"
#include "combat/perks/JammerPerk.h"
#include "combat/player/AgentFixture.h"
#include "economy/PlayerInventory.h"

namespace topfloor {
namespace {

/// A device that only remembers whether it is switched on.
class JamProbe : public Behaviour, public IJammerable {
public:
    static void Describe(Fields<JamProbe>&) {}
    // JamOn brings the device back to work and JamOff darkens it, so the jammer has to call JamOff
    // when the agent comes near.
    void JamOn() override { on = true; }
    void JamOff() override { on = false; }
    // Starts on, so a dark probe proves that JamOff was called.
    bool on = true;
};

class JammerPerkTest : public AgentFixture {
protected:
    JammerPerkTest() { Register<JamProbe>(); }
};

TEST_F(JammerPerkTest, DevicesGoDarkWithinTheRadiusAndComeBackBeyondIt) {
    wardrobeFields = ", PlayerInventory: {perksHolder: Perks}";
    LoadAgent(R"(, {name: GameConnector, GameConnector: {}},
                  {name: Perks, children: [{name: Jammer, JammerPerk: {id: jammer, detectRadius: 4}}]},
                  {name: Near, at: [3, 0.02, 0], JamProbe: {}},
                  {name: Far, at: [-5, 0.02, 0], JamProbe: {}})");
    const Ref<JamProbe> near = Get<JamProbe>("Near");
    const Ref<JamProbe> far = Get<JamProbe>("Far");
    Step(2);
    EXPECT_FALSE(near->on);
    EXPECT_TRUE(far->on);

    // Distances to the near and far device are 4.5 and 3.5 m in the first case, then 3.9 and 4.1,
    // 1 and 7, 7 and 1. The first two cases lie close to the radius on either side.
    struct Case {
        float x;
        bool nearOn, farOn;
    };
    // The near device stands at x = 3, the far one at x = -5; the agent walks between them.
    for (const Case& step :
         {Case{-1.5f, true, false}, Case{-0.9f, false, true}, Case{2, false, true}, Case{-4, true, false}}) {
        agent->GetTransform().SetPosition(Vec3(step.x, 0.02f, 0));
        Step();
        EXPECT_EQ(near->on, step.nearOn) << "agent at " << step.x;
        EXPECT_EQ(far->on, step.farOn) << "agent at " << step.x;
    }
}

} // namespace
} // namespace topfloor
