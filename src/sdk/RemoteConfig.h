#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace topfloor {

/// What the publisher's remote configuration holds, as read from remote-config.json in the data directory:
///
///     {"game_settings": {"meta_mode": 1},
///      "ads": {"banner": true, "interstitial": true, "rewarded": false},
///      "consent": {"gdpr_applies": true}}
///
/// Every part is optional. A part that is missing or of the wrong kind keeps its default.
struct RemoteConfig {
    /// The game's own tuning, an object whose keys only the game knows.
    nlohmann::json gameSettings = nlohmann::json::object();
    bool banner = false;
    bool interstitial = false;
    bool rewarded = true;
    /// Whether the privacy regulation applies to the player; none while that is not known.
    std::optional<bool> gdprApplies{};

    /// Reads the file. When it is missing, damaged or holds a part of the wrong kind, it says so in the log, where the
    /// fault lies, and goes on with the defaults for what it could not read.
    static RemoteConfig Read(const std::filesystem::path& file);
    /// The same from a text; `name` stands for the file in the log.
    static RemoteConfig Parse(const std::string& text, const std::string& name);
};

} // namespace topfloor
