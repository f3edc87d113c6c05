/*
 * Reads the remote configuration without ever letting a bad file stop the game. Read fetches the
 * text and passes it to Parse, which starts from the defaults and overwrites just the parts that
 * are present and of the right kind. A fault therefore costs only the part it lies in, unless the
 * text as a whole is not a JSON object.
 */
#include "sdk/RemoteConfig.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace topfloor {
namespace {

using Json = nlohmann::json;

/// The member `key` of `part`, when it is there and of the kind that `fits` accepts; otherwise a warning.
const Json* Member(const Json& part, const std::string& where, const char* key, bool (Json::*fits)() const,
                   const char* kind, const std::string& name) {
    const auto found = part.find(key);
    // Every part is optional, so absence is passed over in silence; only a member of the wrong
    // kind is logged.
    if (found == part.end()) return nullptr;
    if (((*found).*fits)()) return &*found;
    Log::Warning("{}: {}{} is not {}, so its default stays", name, where, key, kind);
    return nullptr;
}

// Leaves `value` alone unless a real boolean is found: "banner": 1 logs a warning and the banner
// keeps its default.
void ReadSwitch(const Json& ads, const char* key, bool& value, const std::string& name) {
    if (const Json* found = Member(ads, "ads.", key, &Json::is_boolean, "true or false", name))
        value = found->get<bool>();
}

} // namespace

RemoteConfig RemoteConfig::Read(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    std::error_code problem;
    // Only a file that is surely absent counts as normal. When the check itself fails, the code
    // goes on to the read and ends in the warning.
    if (!std::filesystem::exists(file, problem) && !problem) {
        Log::Info("there is no {}, so the remote configuration keeps its defaults", file.string());
        return {};
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty buffer sets the fail bit, so an empty file also ends in the warning below
    // instead of reaching the parser.
    if (std::filesystem::is_regular_file(file, problem) && stream && text << stream.rdbuf() && !stream.bad()) {
        return Parse(text.str(), name);
    }
    Log::Warning("{} cannot be read, so the remote configuration keeps its defaults", file.string());
    return {};
}

RemoteConfig RemoteConfig::Parse(const std::string& text, const std::string& name) {
    RemoteConfig config;
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& fault) {
        // The library's message names the line and column of the fault, or the number that overflowed, after a tag
        // of its own.
        std::string_view message = fault.what();
        // Cuts everything up to and including the first "] ". The view points into the exception's
        // own text, so it must not be kept beyond this block.
        if (const std::size_t tag = message.find("] "); tag != std::string_view::npos) message.remove_prefix(tag + 2);
        Log::Warning("{} is damaged, so the remote configuration keeps its defaults: {}", name, message);
        return config;
    }
    if (!root.is_object()) {
        Log::Warning("{} holds no object, so the remote configuration keeps its defaults", name);
        return config;
    }

    if (const Json* settings = Member(root, "", "game_settings", &Json::is_object, "an object", name)) {
        config.gameSettings = *settings;
    }
    if (const Json* ads = Member(root, "", "ads", &Json::is_object, "an object", name)) {
        ReadSwitch(*ads, "banner", config.banner, name);
        ReadSwitch(*ads, "interstitial", config.interstitial, name);
        ReadSwitch(*ads, "rewarded", config.rewarded, name);
    }
    if (const Json* consent = Member(root, "", "consent", &Json::is_object, "an object", name)) {
        // Looked up directly rather than through Member, because null is a proper answer here: it
        // means not known and earns no warning.
        const auto applies = consent->find("gdpr_applies");
        if (applies != consent->end() && applies->is_boolean()) {
            config.gdprApplies = applies->get<bool>();
        } else if (applies != consent->end() && !applies->is_null()) {
            Log::Warning("{}: consent.gdpr_applies is not true, false or null, so it stays unknown", name);
        }
    }
    return config;
}

} // namespace topfloor
