/*
 * Keeps the preferences in memory and batches their writes to PrefsFile. A change sets a due time;
 * once it has passed, the Saving step hands a copy of the values to another thread, while an
 * urgent request is written on the spot. One write runs at a time, and Conclude takes in its
 * outcome before the next begins.
 */
#include "engine/storage/PrefsStore.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataDirectory.h"

namespace topfloor {
namespace {

/// Long enough to gather a burst of changes, such as coins coming in, and to leave the disk half a second.
constexpr float gatherSeconds = 0.5f;

} // namespace

PrefsStore::PrefsStore(std::unique_ptr<Disk> disk)
    : file(DataDirectory::File("prefs.json"), std::move(disk)), values(file.Load()) {
    // The last write needs the time, which must therefore outlive this.
    Use<Time>();
    Use<Scenes>().EventSceneLoaded += {unbound, [this] { SaveThisFrame(); }};
    // Focus coming back does not cancel a save already asked for.
    Use<Application>().EventFocusChanged += {unbound, [this](bool focused) { urgent |= !focused; }};
}

PrefsStore::~PrefsStore() {
    WriteNow();
}

const PrefValue* PrefsStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    if (const PrefValue* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    NoteChange();
}

void PrefsStore::Erase(std::string_view key) {
    if (values.erase(std::string(key)) > 0) NoteChange();
}

void PrefsStore::Clear() {
    values.clear();
    NoteChange();
}

void PrefsStore::NoteChange() {
    // Later changes do not push the time back: those made at 10.0 and 10.3 are both written from
    // 10.5 on.
    if (!due) due = Time::Unscaled() + gatherSeconds;
}

void PrefsStore::Step(Phase phase) {
    if (phase != Phase::Saving) return;
    if (std::exchange(urgent, false)) return WriteNow();

    if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Conclude(writing.get());
    if (writing.valid() || !due || Time::Unscaled() < *due) return;
    // Cleared before the write starts, so that changes made during it set a new time.
    due.reset();
    writing = std::async(std::launch::async, [this, snapshot = values] { return file.Store(snapshot); });
}

void PrefsStore::WriteNow() {
    // Waiting comes first: if that write failed, Conclude sets due again and the next line retries
    // at once.
    if (writing.valid()) Conclude(writing.get());
    if (std::exchange(due, std::nullopt)) Conclude(file.Store(values));
}

void PrefsStore::Conclude(const PrefsFile::Outcome& outcome) {
    if (!outcome.saved) NoteChange();
    // Only the first of several failures in a row is logged.
    const bool wasTroubled = std::exchange(troubled, !outcome.problem.empty());
    if (troubled && !wasTroubled) Log::Warning("saving failed, and will be tried again: {}", outcome.problem);
}

} // namespace topfloor
