/*
 * Checks that saved preferences survive restarts, failing disks, signals and damaged files.
 * Changes are made through Prefs, a separate thread writes them, and the tests read the files
 * themselves to see what arrived. FaultyDisk stands between the store and the real disk and can
 * fail or stall any call by its number. The save and its backup must each be whole at every
 * moment, whether old or new.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes in small pieces, and fails the calls that `failsAt` picks by their number.
class FaultyDisk : public Disk {
public:
    explicit FaultyDisk(std::function<bool(int)> failsAt) : failsAt(std::move(failsAt)) {}

private:
    // One counter serves all kinds of call, so a number picks a step of the whole save, whether it
    // opens, writes, syncs, closes or renames.
    bool Fails() {
        const bool fails = failsAt(calls++);
        if (fails) errno = ENOSPC;
        return fails;
    }

    int Open(const char* path, int flags) override { return Fails() ? -1 : Disk::Open(path, flags); }
    long Write(int file, std::string_view bytes) override {
        // Takes at most 16 bytes and returns the count, so a caller that does not go on after a
        // short write leaves a cut-off file.
        return Fails() ? -1 : Disk::Write(file, bytes.substr(0, 16));
    }
    int Sync(int file) override { return Fails() ? -1 : Disk::Sync(file); }
    // Closes the real file before failing, so that a pretended fault does not leak the descriptor.
    int Close(int file) override { return Disk::Close(file) != 0 || Fails() ? -1 : 0; }
    int Rename(const char* from, const char* to) override { return Fails() ? -1 : Disk::Rename(from, to); }

    std::function<bool(int)> failsAt;
    int calls = 0;
};

class Saving : public EngineTest {
protected:
    std::string OnDisk(const char* name = "prefs.json") const { return ReadFile(DataDirectory() / name).value_or(""); }
    void PutOnDisk(const char* name, const std::string& text) const { std::ofstream(DataDirectory() / name) << text; }

    /// Waits, without playing a frame, for the writing thread to get there.
    bool ReachesTheDisk(const std::string& text) const {
        // Gives up after 2000 waits of 5 ms, about ten seconds.
        for (int tries = 0; tries < 2000 && OnDisk().find(text) == std::string::npos; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return OnDisk().find(text) != std::string::npos;
    }
};

TEST_F(Saving, ValuesComeBackWithTheirTypes) {
    Prefs::SetInt("coins", -7);
    Prefs::SetFloat("health", 10);
    Prefs::SetFloat("armor", 0.1f);
    Prefs::SetString("name", "没有\n\"");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Prefs::GetInt("coins"), -7);
    EXPECT_EQ(Prefs::GetFloat("health"), 10);
    EXPECT_EQ(Prefs::GetFloat("armor"), 0.1f);
    EXPECT_EQ(Prefs::GetString("name"), "没有\n\"");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // A value reads back only as the type it was set with: even a whole float such as 10 gives the
    // default as an int.
    EXPECT_EQ(Prefs::GetInt("health", 3), 3);
    EXPECT_EQ(Prefs::GetString("coins", "none"), "none");
}

TEST_F(Saving, EntriesThatTheStoreCannotHoldReadAsTheirDefaults) {
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; 1e300 is beyond the range of a float.
    PutOnDisk("prefs.json", R"({"a": true, "b": [1], "c": 4294967297, "d": null, "e": 1e300, "kept": 5})");
    for (const char* key : {"a", "b", "c", "d"}) EXPECT_EQ(Prefs::GetInt(key, 9), 9) << key;
    EXPECT_EQ(Prefs::GetFloat("e", 9), 9);
    EXPECT_EQ(Prefs::GetInt("kept"), 5);
}

TEST_F(Saving, ImportantMomentsWriteAtTheEndOfTheirFrame) {
    const std::function<void()> moments[] = {Prefs::Save, [&] { LoadScene(""); }, [] { Application::SetFocus(false); }};
    int number = 0;
    for (const auto& moment : moments) {
        const std::string before = OnDisk();
        Prefs::SetInt("bought", ++number);
        moment();
        // The moment itself writes nothing. What is set later in the same frame, "paid", is
        // therefore saved together with "bought".
        EXPECT_EQ(OnDisk(), before);
        Prefs::SetInt("paid", number);
        Step();
        EXPECT_THAT(OnDisk(), AllOf(HasSubstr(fmt::format("\"bought\": {}", number)),
                                    HasSubstr(fmt::format("\"paid\": {}", number))));
        EXPECT_EQ(OnDisk("prefs.json.bak"), before);
    }
}

TEST_F(Saving, AnOrdinaryChangeIsWrittenWithinASecondWhileFramesGoOn) {
    std::promise<void> release;
    // Every disk call blocks until the promise is kept, so if a frame waited for the disk, Play
    // would hang. The future is shared because a std::function must be copyable.
    Services::Install<PrefsStore>(std::make_unique<FaultyDisk>([stalled = release.get_future().share()](int) {
        stalled.wait();
        return false;
    }));
    // With time standing still, the second until the write has to be counted in unscaled time.
    Time::SetScale(0);
    Prefs::SetInt("coins", 5);
    Play(1);
    EXPECT_EQ(OnDisk(), "");
    release.set_value();
    EXPECT_TRUE(ReachesTheDisk("\"coins\": 5"));
}

TEST_F(Saving, ATerminationSignalEndsTheLoopAndSaves) {
    Application::QuitOnSignals();
    Prefs::SetInt("coins", 5);
    // Raised before the loop runs, so the request must be remembered until Run looks for it.
    std::raise(SIGTERM);
    SystemClock clock;
    engine->Run(clock);
    engine.reset();
    EXPECT_THAT(OnDisk(), HasSubstr("\"coins\": 5"));
}

TEST_F(Saving, TheSaveIsWholeWhicheverStepFails) {
    const std::string oldSave = R"({"coins": 100, "weapon": "none"})";
    const std::string newSave = "{\n  \"coins\": 40,\n  \"weapon\": \"rifle\"\n}\n";
    // A lasting fault leaves on the disk what a crash at that step would.
    for (const bool lasting : {false, true}) {
        bool failed = true;
        // Tries a fault at step 0, 1, 2 and so on, and ends after the first run in which no call
        // failed, so it need not know how many steps a save has.
        for (int step = 0; std::exchange(failed, false); ++step) {
            SCOPED_TRACE(fmt::format("step {}, lasting {}", step, lasting));
            bool mended = false;
            PutOnDisk("prefs.json", oldSave);
            PutOnDisk("prefs.json.bak", "{}");
            Services::Install<PrefsStore>(std::make_unique<FaultyDisk>([&](int call) {
                const bool fails = !mended && (lasting ? call >= step : call == step);
                failed |= fails;
                return fails;
            }));

            Prefs::SetInt("coins", 40);
            Prefs::SetString("weapon", "rifle");
            for (int attempt = 0; attempt < 3; ++attempt) {
                Prefs::Save();
                Step();
                EXPECT_THAT(OnDisk(), AnyOf(oldSave, newSave));
                EXPECT_THAT(OnDisk("prefs.json.bak"), AnyOf("{}", oldSave));
            }
            // Three failed attempts give a single warning, not one each.
            EXPECT_EQ(TakeWarnings().size(), failed ? 1u : 0u);

            mended = true;
            Play(1);
            EXPECT_TRUE(ReachesTheDisk(newSave));
            Restart();
        }
    }
}

TEST_F(Saving, ADamagedFileIsSetAsideAndTheBackupUsed) {
    PutOnDisk("prefs.json.bak", R"({"coins": 3})");
    const std::pair<std::string, const char*> cases[] = {
        {R"({"coins": 4)", "prefs.json.damaged"}, {"", "prefs.json.damaged-2"}, {"[1]", "prefs.json.damaged-3"}};
    for (const auto& [damaged, aside] : cases) {
        // Restarted first and damaged afterwards, so that the new store meets the bad file at its
        // first read. The cases are a cut-off object, an empty file and valid JSON that is not an
        // object.
        Restart();
        PutOnDisk("prefs.json", damaged);
        EXPECT_EQ(Prefs::GetInt("coins"), 3);
        EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(aside), HasSubstr("the backup is used"))));
        EXPECT_EQ(ReadFile(DataDirectory() / aside), damaged);
        // The values from the backup are also written back to the main file.
        EXPECT_THAT(OnDisk(), HasSubstr("\"coins\": 3"));
    }

    Restart();
    PutOnDisk("prefs.json", "x");
    PutOnDisk("prefs.json.bak", "y");
    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("starts afresh")));
}

} // namespace
} // namespace topfloor
