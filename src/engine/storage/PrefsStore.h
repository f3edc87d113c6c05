#pragma once

#include <future>

#include "engine/core/Service.h"
#include "engine/storage/PrefsFile.h"

namespace topfloor {

/// Holds the preferences and decides when they are written. The game goes through Prefs.
///
/// An ordinary change is written shortly after, on another thread. An explicit save, a scene load, the loss of focus
/// and the end of the game wait for the disk.
class PrefsStore : public Service {
public:
    explicit PrefsStore(std::unique_ptr<Disk> disk = std::make_unique<Disk>());
    ~PrefsStore() override;

    const PrefValues& Values() const { return values; }
    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    void Erase(std::string_view key);
    void Clear();
    void SaveThisFrame() { urgent = true; }

private:
    void Step(Phase phase) override;
    void NoteChange();
    void WriteNow();
    void Conclude(const PrefsFile::Outcome& outcome);

    PrefsFile file;
    PrefValues values;
    /// The real time at which to write; none while nothing is unsaved.
    std::optional<float> due;
    bool urgent = false;
    bool troubled = false;
    /// The write that is under way. The file is its alone until it ends.
    std::future<PrefsFile::Outcome> writing;
};

} // namespace topfloor
