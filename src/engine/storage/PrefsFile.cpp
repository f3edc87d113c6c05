/*
 * Turns preferences into JSON text and back, and keeps a main file with one backup. Load takes the
 * main file if it parses, and otherwise the backup, which it writes out as the new main file.
 * Store first puts the last good text into the backup and then replaces the main file. Both use
 * lastText without a lock, so their calls must not overlap.
 */
#include "engine/storage/PrefsFile.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace topfloor {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

std::optional<PrefValue> ToValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float() && std::isfinite(json.get<float>())) return json.get<float>();
    // An integer too big for int changes in the conversion and fails this test: 3000000000 is left
    // out, while 7 is kept.
    if (json.is_number_integer() && json.get<double>() == json.get<int>()) return json.get<int>();
    return std::nullopt;
}

/// None when the text is not one whole JSON object. An entry that the store cannot hold is left out.
std::optional<PrefValues> Parse(const std::optional<std::string>& text) {
    // With exceptions off, bad or absent text gives a discarded value, which is not an object.
    const Json json = Json::parse(text.value_or(""), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    PrefValues values;
    for (const auto& [key, entry] : json.items()) {
        if (const auto value = ToValue(entry)) values.emplace(key, *value);
    }
    return values;
}

/// The double that reads like the float: 0.1, not 0.10000000149011612.
double Readable(float value) {
    const std::string text = fmt::format("{}", value);
    double readable = value;
    std::from_chars(text.data(), text.data() + text.size(), readable);
    // The shorter double is used only if it turns back into exactly the same float.
    return static_cast<float>(readable) == value ? readable : value;
}

std::string Print(const PrefValues& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        if (const auto* whole = std::get_if<int>(&value)) json[key] = *whole;
        if (const auto* number = std::get_if<float>(&value)) json[key] = Readable(*number);
        if (const auto* text = std::get_if<std::string>(&value)) json[key] = *text;
    }
    // Broken UTF-8 in a text is replaced, where the default would throw. A float 1 prints as 1.0,
    // so it loads as a float again.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool IsThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

} // namespace

PrefsFile::PrefsFile(fs::path file, std::unique_ptr<Disk> disk)
    : file(std::move(file)), backup(this->file.string() + ".bak"), disk(std::move(disk)) {}

PrefValues PrefsFile::Load() {
    const std::optional<std::string> text = ReadFile(file);
    if (const auto values = Parse(text)) {
        lastText = *text;
        return *values;
    }

    const std::optional<PrefValues> earlier = Parse(ReadFile(backup));
    const std::string remedy = earlier ? "the backup is used" : "there is no sound backup, so the game starts afresh";
    if (IsThere(file)) {
        Log::Warning("{} is damaged and was set aside as {}; {}", file.string(), SetAside().filename().string(),
                     remedy);
    } else if (IsThere(backup)) {
        Log::Warning("{} is missing; {}", file.string(), remedy);
    }
    // Should this fail, the next launch comes the same way.
    if (earlier) Store(*earlier);
    return earlier.value_or(PrefValues());
}

fs::path PrefsFile::SetAside() const {
    fs::path aside = file.string() + ".damaged";
    // Earlier damaged files are kept: the names tried end in .damaged, .damaged-2, .damaged-3 and
    // so on.
    for (int number = 2; IsThere(aside); ++number) aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::error_code problem;
    fs::rename(file, aside, problem);
    if (problem) Log::Warning("{} could not be renamed: {}", file.string(), problem.message());
    return aside;
}

PrefsFile::Outcome PrefsFile::Store(const PrefValues& values) {
    const std::string text = Print(values);
    Outcome outcome;
    try {
        // Empty until a sound main file was loaded or stored, so restoring from the backup does
        // not touch the backup. Unchanged text would only make the two files equal.
        if (!lastText.empty() && lastText != text) disk->Replace(backup, lastText);
    } catch (const std::system_error& error) {
        // No reason to risk the player's progress as well.
        outcome.problem = error.what();
    }
    try {
        disk->Replace(file, text);
        lastText = text;
    } catch (const std::system_error& error) {
        // This overrides a backup problem noted above, since only a failure here means unsaved.
        outcome = {false, error.what()};
    }
    return outcome;
}

} // namespace topfloor
