/*
 * Loads a scene with the hostage queue and the start cabin, then checks what the cabin's spawner
 * brings in and how a queue's count and sexes pass through Prefs into the next cabin. The tests
 * that spawn call Open first, which loads the scene and fetches the spawner. Saving writes a count
 * and a string of sexes; restoring takes two steps in order, spawning by the stored count and then
 * LoadSexes on the hostages that came out. The stored values outlive a second Open within a test,
 * and the round trip rests on that.
 */
#include "ai/GuardFixture.h"
#include "ai/hostages/HostageElevatorSpawner.h"
#include "ai/hostages/HostagesSaveLoadFunctions.h"
#include "ai/hostages/QueuePositionsCalculator.h"
#include "engine/storage/Prefs.h"

namespace topfloor {
namespace {

using Sex = HostageAI::Sex;
using Saves = HostagesSaveLoadFunctions;

/// The real agent with the queue and the real start cabin, whose spawner brings carried hostages in.
class HostageCarry : public GuardFixture {
protected:
    void Open() {
        LoadGuards(R"({name: Queue, QueuePositionsCalculator: {runQueueInterval: 10, idleQueueInterval: 5}},
                      {template: level/elevator_start, at: [0, 0, -3]})");
        // Fetched after each load, so a test that opens twice works with the spawner of the cabin
        // it has just loaded.
        spawner = HostageElevatorSpawner::instance;
    }

    static std::vector<Sex> SexesOf(const std::vector<Ref<HostageAI>>& queue) {
        std::vector<Sex> sexes;
        for (const Ref<HostageAI>& hostage : queue) sexes.push_back(hostage->GetSex());
        return sexes;
    }

    Ref<HostageElevatorSpawner> spawner;
};

TEST_F(HostageCarry, TheStartCabinBringsTheCarriedHostagesAtTheirPlacesNamedByIndex) {
    Open();
    EXPECT_TRUE(spawner->SpawnHostages(0).empty());
    const std::vector<Ref<HostageAI>> queue = spawner->SpawnHostages(3);
    ASSERT_EQ(queue.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(queue[i]->GetObject().Name(), "Hostage num " + std::to_string(i));
        EXPECT_EQ(queue[i]->GetIndex(), i);
        EXPECT_TRUE(UnitsManager::instance->Contains(*queue[i]));
    }
    // The place is looked up after these two seconds, so hostage and place are compared at the
    // same moment.
    Play(2);
    const Vec3 place = Get("P1")->Position();
    EXPECT_NEAR(queue[1]->Position().x, place.x, 0.05f);
    EXPECT_NEAR(queue[1]->Position().y, 0, 0.05f) << "it has risen with the cabin";
    EXPECT_EQ(queue[1]->State(), HostageAI::HostageState::Arrived) << "it waits for the queue to have room";
    EXPECT_EQ(queue[1]->Role(), UnitRole::None);
}

TEST_F(HostageCarry, AQueueIsSavedAsItsCountAndSexesAndTheNextCabinRestoresThem) {
    Open();
    std::vector<Ref<HostageAI>> queue = spawner->SpawnHostages(2);
    // The sexes are fixed by hand to make the saved string predictable: one letter a hostage in
    // queue order, so F and then M.
    queue[0]->SetSex(Sex::Female);
    queue[1]->SetSex(Sex::Male);
    Saves::SaveState(queue);
    EXPECT_EQ(Prefs::GetString(Saves::sexesKey), "FM");
    EXPECT_EQ(Prefs::GetInt(Saves::amountKey), 2);

    Open();
    // Three hostages meet a string of two letters, so index 2 has no letter to read.
    const std::vector<Ref<HostageAI>> next = spawner->SpawnHostages(Saves::GetHostagesAmount() + 1);
    // Read before LoadSexes runs, since it is the spawner's own choice that has to survive.
    const Sex drawn = next[2]->GetSex();
    Saves::LoadSexes(next);
    EXPECT_EQ(next[0]->GetSex(), Sex::Female);
    EXPECT_EQ(next[1]->GetSex(), Sex::Male);
    EXPECT_EQ(next[2]->GetSex(), drawn) << "one more than was kept keeps its own";
}

TEST_F(HostageCarry, ADamagedSaveStillStartsTheLevelWithASensibleCabin) {
    struct Case {
        int amount;
        std::string sexes;
        std::size_t spawned;
    };
    const std::vector<Case> cases = {
        {-3, "MF", 0},             // a negative count brings nobody
        {1000, "MMMMMMMMMMMM", 5}, // no more than the cabin's five places
        {2, "X?", 2},              // unknown characters leave each to its own
    };
    for (const Case& c : cases) {
        Open();
        // Written straight to Prefs, because SaveState derives count and string from one queue and
        // could not store such pairs.
        Prefs::SetInt(Saves::amountKey, c.amount);
        Prefs::SetString(Saves::sexesKey, c.sexes);
        // Only the upper bound is checked here; for -3 it is the spawner's empty queue, checked
        // below, that settles the case.
        EXPECT_LE(Saves::GetHostagesAmount(), QueuePositionsCalculator::maxQueue);
        std::vector<Ref<HostageAI>> queue;
        ASSERT_NO_THROW(queue = spawner->SpawnHostages(Saves::GetHostagesAmount())) << c.amount;
        ASSERT_NO_THROW(Saves::LoadSexes(queue)) << c.sexes;
        EXPECT_EQ(queue.size(), c.spawned) << c.amount;
        // With "X?" neither hostage gets a sex from the save, so after this step each must have
        // one of its own.
        Step();
        for (const Ref<HostageAI>& hostage : queue) EXPECT_NE(hostage->GetSex(), Sex::Unassigned);
    }
}

TEST_F(HostageCarry, SexesTranslateBothWaysAndAnythingElseIsRefused) {
    EXPECT_EQ(Saves::FromSexToChar(Sex::Male), 'M');
    EXPECT_EQ(Saves::FromSexToChar(Sex::Female), 'F');
    EXPECT_EQ(Saves::FromCharToSex('M'), Sex::Male);
    EXPECT_EQ(Saves::FromCharToSex('F'), Sex::Female);
    // The two directions fail with different exception types, and a small m is refused because the
    // match is case-sensitive.
    EXPECT_THROW(Saves::FromSexToChar(Sex::Unassigned), std::out_of_range);
    EXPECT_THROW(Saves::FromCharToSex('m'), std::invalid_argument);
}

} // namespace
} // namespace topfloor
