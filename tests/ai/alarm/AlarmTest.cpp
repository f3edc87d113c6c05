/*
 * Plays the level's alarm with its lamps and siren, and the routes that security cameras' spots
 * walk. The alarm tests raise and stop the alarm through the shared AlertEnabler, then let time
 * pass before reading the lamps, because these follow with a delay. The camera test samples each
 * spot's target point on every frame and compares the order of the changes with the route.
 */
#include <map>
#include <string>

#include "ai/EnemyCollection.h"
#include "ai/alarm/AlertCamera.h"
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

    // AllLit(false) holds only when both lamps are dark; with one lit and one dark, both forms
    // return false.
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
    // This reaches 11.2 s after the second alarm: its 10 s plus 1.2 s for the lamps to go out one
    // by one. Had the second alarm not restarted the time, they would have gone dark about 5 s
    // after it.
    Play(2.2f);
    EXPECT_TRUE(AllLit(false));
    EXPECT_FALSE(alarm->SirenPlaying());
}

TEST_F(Alarm, ASilentAlarmStaysUntilSwitchedOffAndALevelWithoutOneRaisesNothing) {
    alarm->SetHasSound(false);
    alarm->Alert({0, 0, 0});
    // Three times the alertTime of 10, so a timed alarm would have ended long before.
    Play(30);
    EXPECT_TRUE(AllLit(true));
    EXPECT_FALSE(alarm->SirenPlaying());
    alarm->DisableAlert();
    Play(0.95f);
    EXPECT_TRUE(AllLit(false));

    // The lamps are dark by now, so finding them dark again after a full second shows that this
    // alarm lit nothing.
    alarm->SetHasAlert(false);
    alarm->Alert({0, 0, 0});
    Play(1);
    EXPECT_TRUE(AllLit(false));
}

/// Two cameras whose spots follow three points 2 apart at 4 a second, one to and fro, one round.
class CameraRoutes : public AgentFixture {
protected:
    CameraRoutes() {
        LoadAgent(R"(,
            {name: RouteA, children: [{name: P0, at: [-2, 0, 13]}, {name: P1, at: [0, 0, 13]}, {name: P2, at: [2, 0, 13]}]},
            {name: RouteB, children: [{name: P0, at: [18, 0, 13]}, {name: P1, at: [20, 0, 13]}, {name: P2, at: [22, 0, 13]}]},
            {template: enemies/security_camera, name: ToAndFro, at: [0, 0, 10],
             AlertCamera: {movePattern: Points, moveSpeed: 4, pointsParent: RouteA}},
            {template: enemies/security_camera, name: Round, at: [20, 0, 10],
             AlertCamera: {movePattern: PointsCycled, moveSpeed: 4, pointsParent: RouteB}})");
    }

    /// The points that each camera's spot heads for over the seconds, each once as it changes.
    std::map<std::string, std::vector<int>> Heads(float seconds) {
        std::map<std::string, std::vector<int>> heads;
        const auto note = [&](const char* camera) {
            std::vector<int>& seen = heads[camera];
            const int now = Get<AlertCamera>(camera)->TargetPoint();
            // Only repeats in a row are dropped, so a point that the spot returns to is listed
            // again.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        };
        for (int frame = 0; frame <= static_cast<int>(seconds * 60); ++frame) {
            if (frame > 0) Step();
            note("ToAndFro");
            note("Round");
        }
        return heads;
    }
};

TEST_F(CameraRoutes, ASpotWalksItsPointsToAndFroOrRoundAndRound) {
    // Each leg takes about half a second; the spots start on their middle points.
    std::map<std::string, std::vector<int>> heads = Heads(2.75f);
    // Points 2 apart at speed 4 take 0.5 s a leg, so the targets change at 0.5, 1, 1.5, 2 and 2.5
    // s, and 2.75 s stops midway through the sixth leg. On the round route the leg from the last
    // point to the first is 4 long and takes 1 s, from 1.5 to 2.5 s, which leaves five entries.
    EXPECT_THAT(heads["ToAndFro"], ::testing::ElementsAre(0, 1, 2, 1, 0, 1));
    EXPECT_THAT(heads["Round"], ::testing::ElementsAre(0, 1, 2, 0, 1)) << "the way back to the first is twice as long";
}

} // namespace
} // namespace topfloor
