#include "ai/EnemyCollection.h"
#include "ai/alarm/AlertEnabler.h"
#include "ai/alarm/AlertLight.h"
#include "combat/player/AgentFixture.h"

namespace topfloor {
namespace {

/// A level's alarm of 10 s with two lamps and the game's sound.
class Alarm : public AgentFixture {
protected:
    Alarm() {
        LoadAgent(R"(,
            {name: Level, EnemyCollection: {}, AlertEnabler: {alertTime: 10}},
            {template: economy/audio},
            {template: enemies/alarm_lamp, name: LampA, at: [2, 2, 2]},
            {template: enemies/alarm_lamp, name: LampB, at: [-2, 2, 2]})");
        alarm = AlertEnabler::instance;
    }

    static bool AllLit(bool lit) {
        return Get<AlertLight>("LampA")->Lit() == lit && Get<AlertLight>("LampB")->Lit() == lit;
    }

    Ref<AlertEnabler> alarm;
};

TEST_F(Alarm, ANewAlarmRestartsTheFullTimeUnderOneSiren) {
    alarm->Alert({0, 0, 0});
    EXPECT_FALSE(AllLit(true)) << "each lamp lights after a moment of its own";
    Play(0.95f);
    EXPECT_TRUE(AllLit(true));
    EXPECT_TRUE(alarm->SirenPlaying());

    Play(4);
    alarm->Alert({0, 0, 0});
    Play(9);
    EXPECT_TRUE(AllLit(true)) << "14 s after the first alarm, 9 after the second";
    EXPECT_TRUE(alarm->SirenPlaying());
    Play(2.2f);
    EXPECT_TRUE(AllLit(false));
    EXPECT_FALSE(alarm->SirenPlaying());
}

TEST_F(Alarm, ASilentAlarmStaysUntilSwitchedOffAndALevelWithoutOneRaisesNothing) {
    alarm->SetHasSound(false);
    alarm->Alert({0, 0, 0});
    Play(30);
    EXPECT_TRUE(AllLit(true));
    EXPECT_FALSE(alarm->SirenPlaying());
    alarm->DisableAlert();
    Play(0.95f);
    EXPECT_TRUE(AllLit(false));

    alarm->SetHasAlert(false);
    alarm->Alert({0, 0, 0});
    Play(1);
    EXPECT_TRUE(AllLit(false));
}

} // namespace
} // namespace topfloor
