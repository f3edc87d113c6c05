/*
 * Checks how an Event calls its listeners while subscriptions change, when it is moved or copied,
 * and when a listener throws. Ear writes what it hears into one string, from which the order and
 * number of calls can be read.
 */
#include "support/EngineTest.h"

namespace topfloor {
namespace {

struct Ear : Behaviour {
    void Hear(int loudness) { heard += std::to_string(loudness); }
    void Twitch() { heard += "t"; }

    std::string heard;
};

struct SharpEar : Ear {};

using Events = EngineTest;

TEST_F(Events, ARaiseCallsThoseWhoListenedWhenItBegan) {
    const Ref<Ear> ear = Spawn<Ear>();
    Event<int> noise;
    noise += {ear, [&] {
                  noise -= {ear, &Ear::Hear};
                  noise += {ear, &Ear::Twitch};
              }};
    noise += {ear, &Ear::Hear};
    // This raise still calls Hear, though the listener before it has just removed it, and passes
    // over the newly added Twitch. The next one calls Twitch, hence "1t".
    noise(1);
    noise(2);
    EXPECT_EQ(ear->heard, "1t");
}

TEST_F(Events, RemovalTakesOneSubscriptionOfThatMethodOfThatObject) {
    const Ref<SharpEar> left = Spawn<SharpEar>();
    const Ref<Ear> right = Spawn<Ear>();
    Event<int> noise;
    for (int twice = 0; twice < 2; ++twice) noise += {left, &SharpEar::Hear};
    noise += {left, &Ear::Twitch};
    noise += {right, &Ear::Hear};
    // Matches through the base class and takes away one of left's two Hear entries, leaving "7"
    // and "t".
    noise -= {Ref<Ear>(left), &Ear::Hear};
    noise(7);
    EXPECT_EQ(left->heard, "7t");
    EXPECT_EQ(right->heard, "7");
}

TEST_F(Events, ListenersFollowAnEventThatMovesButNotItsCopies) {
    const Ref<Ear> ear = Spawn<Ear>();
    std::vector<Event<int>> noises(1);
    noises[0] += {ear, &Ear::Hear};
    // Growing the vector moves the first event; the 99 new ones are copies without listeners, so
    // only raise 0 is heard.
    noises.resize(100, noises[0]);
    for (int i = 0; i < 100; ++i) noises[i](i);
    EXPECT_EQ(ear->heard, "0");
}

TEST_F(Events, AListenerThatThrowsDoesNotSilenceTheNext) {
    const Ref<Ear> ear = Spawn<Ear>();
    Event<int> noise;
    noise += {ear, [] { throw std::runtime_error("deaf"); }};
    noise += {ear, &Ear::Hear};
    noise(3);
    EXPECT_EQ(ear->heard, "3");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("deaf (in untitled:/Spawned, Ear)"));
}

} // namespace
} // namespace topfloor
