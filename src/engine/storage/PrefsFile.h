#pragma once

#include <map>
#include <memory>
#include <variant>

#include "engine/storage/Disk.h"

namespace topfloor {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The file behind the preference store, and its backup.
class PrefsFile {
public:
    struct Outcome {
        bool saved = true;
        /// What went wrong, which may be the backup alone.
        std::string problem;
    };

    PrefsFile(std::filesystem::path file, std::unique_ptr<Disk> disk);

    /// Reads the file. A damaged one is set aside, and the backup takes its place.
    PrefValues Load();
    /// Replaces the file, and keeps the version before as the backup. It may run on another thread.
    Outcome Store(const PrefValues& values);

private:
    std::filesystem::path SetAside() const;

    std::filesystem::path file;
    std::filesystem::path backup;
    std::unique_ptr<Disk> disk;
    /// The last version known to be whole, so that a damaged file can never become the backup.
    std::string lastText;
};

} // namespace topfloor
