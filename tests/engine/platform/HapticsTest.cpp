/*
 * Records the strength of the pulses Haptics raises and checks them as styles play, replace one
 * another and are switched off. The fixture subscribes before the test body runs, so pulses also
 * catches a beat sent at once.
 */
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class HapticsTest : public EngineTest {
protected:
    HapticsTest() {
        Haptics& haptics = Use<Haptics>();
        listener = Spawn<Behaviour>();
        haptics.EventPulse += {listener, [this](const Haptics::Pulse& pulse) { pulses.push_back(pulse.strength); }};
    }

    Ref<Behaviour> listener;
    std::vector<float> pulses;
};

TEST_F(HapticsTest, AStylePlaysItsBeatsOnRealTimeEvenWhilePaused) {
    const std::size_t beats = Haptics::Pattern(HapticType::Failure).size();
    ASSERT_GT(beats, 1u);
    // Scaled time stands still from here, so the later beats can arrive only by real time.
    Time::SetScale(0);
    Haptics::Play(HapticType::Failure);
    EXPECT_EQ(pulses.size(), 1u) << "the first beat goes out at once";
    Play(1);
    EXPECT_EQ(pulses.size(), beats);

    pulses.clear();
    Haptics::Play(HapticType::Failure);
    Haptics::Play(HapticType::Selection);
    Play(1);
    EXPECT_THAT(pulses, testing::ElementsAre(Haptics::Pattern(HapticType::Failure)[0].strength,
                                             Haptics::Pattern(HapticType::Selection)[0].strength))
        << "a new style replaces the one playing";
}

TEST_F(HapticsTest, SwitchedOffPlaysNothingAndStopsWhatPlays) {
    Haptics::Play(HapticType::Warning);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticType::HeavyImpact);
    Play(1);
    // The one pulse is Warning's first beat. The HeavyImpact played while off isn't saved up
    // either, as the count then goes from 1 to 2.
    EXPECT_EQ(pulses.size(), 1u);
    Haptics::SetEnabled(true);
    Haptics::Play(HapticType::HeavyImpact);
    EXPECT_EQ(pulses.size(), 2u);
}

} // namespace
} // namespace topfloor
