#include <cmath>
#include <string>

#include "../../combat/player/AgentFixture.h"
#include "ai/EnemyCollection.h"
#include "ai/shooting/SprayShootModFSM.h"
#include "combat/modifiers/CharacterModifiersModule.h"
#include "combat/modifiers/ToxicCharacterModifier.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {
namespace {

/// The shipped stream sprayer facing the real agent, its stream's touches raised by the test.
class SprayStream : public AgentFixture {
protected:
    /// The sprayer `distance` ahead of the agent, facing it.
    void Begin(float distance = 30) {
        LoadAgent(R"(, {name: Connector, GameConnector: {}}, {name: Registry, EnemyCollection: {}},
            {template: enemies/data_manager},
            {template: enemies/stream_sprayer, name: Hose, at: [0, 0, )" +
                  std::to_string(distance) + R"(], turn: 180})");
        sprayer = Get<SprayShootModFSM>("Hose");
        stats->EventDamage += {unbound, [this](bool direct) { direct ? ++blows : ++others; }};
    }

    /// The stream touches the agent on each of `frames` frames.
    void Touch(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            sprayer->ParticlesOverlapEventHit();
            Step();
        }
    }

    Ref<SprayShootModFSM> sprayer;
    int blows = 0;
    int others = 0;
};

TEST_F(SprayStream, TheFirstTouchHurtsAndPoisonsAtOnceThenTheStreamHurtsAtItsRateWithoutABlowOncePoisoned) {
    Begin();
    ASSERT_TRUE(sprayer->Data());
    ASSERT_TRUE(sprayer->SprayModifier());
    const float health = stats->Health();
    sprayer->ParticlesOverlapEventHit();
    EXPECT_EQ(blows, 1) << "a blow at the first touch";
    EXPECT_LT(stats->Health(), health);
    EXPECT_TRUE(sprayer->SprayModifier()->Active()) << "and the poison";
    EXPECT_EQ(GameConnector::PlayerModifiers()->Modifiers().size(), 1u);
    auto* poison = dynamic_cast<ToxicCharacterModifier*>(sprayer->SprayModifier().get());
    ASSERT_TRUE(poison);
    EXPECT_FLOAT_EQ(poison->Damage(), sprayer->Data()->modifierDamage) << "poison as strong as the record says";

    // While poisoned, each pause of the stream brings an indirect hit on top of the poison's own ticks.
    Step();
    const int ticksBefore = others;
    Touch(RoundToInt(2 * sprayer->Data()->streamDamageRate / frameTime) + 2);
    EXPECT_EQ(blows, 1) << "no more blows once the stream's poison acts";
    EXPECT_GE(others - ticksBefore, 2 + 1) << "two stream hits and a tick of the poison, all without a blow";
    EXPECT_EQ(GameConnector::PlayerModifiers()->Modifiers().size(), 1u) << "the same poison, applied again";
}

TEST_F(SprayStream, TouchesMoreOftenThanTheRatesHurtAndPoisonNoMoreOftenThanThem) {
    Begin();
    // Without a status effect every hit is the stream's own blow.
    sprayer->SetSprayModifier(nullptr);
    const float rate = sprayer->Data()->streamDamageRate;
    Touch(RoundToInt(1 / frameTime));
    EXPECT_EQ(others, 0);
    EXPECT_NEAR(blows, 1 + 1 / rate, 1.01f) << "one blow a stream pause, however often it touches";
    EXPECT_TRUE(GameConnector::PlayerModifiers()->Modifiers().empty());
}

TEST_F(SprayStream, TheSweepSwingsAboutTheWayTheTargetWasFirstSeenAndLastsWhileItIsSeen) {
    Begin(3);
    ASSERT_TRUE(PlayUntil([&] { return sprayer->Inited(); }, 3)) << "the sprayer never began to spray";
    EXPECT_NEAR(std::fmod(sprayer->StartAngle() + 360, 360.f), 180, 1) << "centred on the agent straight ahead";
    const float span = sprayer->Data()->rotationSpan;
    // The agent steps a little aside, still in view: the centre stays, the guard only sweeps about it.
    agent->GetTransform().SetPosition({0.5f, 0.02f, 0});
    float lowest = 360, highest = 0;
    for (int frame = 0; frame < RoundToInt(2 * sprayer->Data()->rotationTime / frameTime); ++frame) {
        Step();
        const float yaw = Get("Hose")->EulerAngles().y;
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
        EXPECT_FALSE(sprayer->isFinished()) << "never done while it sees its target";
    }
    EXPECT_NEAR(std::fmod(sprayer->StartAngle() + 360, 360.f), 180, 1);
    EXPECT_NEAR(lowest, 180 - span, 1.5f) << "a full swing to one side";
    EXPECT_NEAR(highest, 180 + span, 1.5f) << "and to the other";
}

} // namespace
} // namespace topfloor
