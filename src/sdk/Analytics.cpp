/*
 * Turns the game's events into lines of a local log file. The static Track methods gather their
 * fields and pass them through Send, which joins them into JSON text and hands that to the one
 * Analytics service. Write adds the event's name and the frame, moves a full file aside and
 * appends the line. Open sets the stream and the byte count together, so the two must change
 * together elsewhere too.
 */
#include "sdk/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/DataDirectory.h"

namespace topfloor {
namespace {

using Json = nlohmann::json;

Json ToJson(const EventData& data) {
    Json object = Json::object();
    // Each value keeps its own JSON type: a text becomes a string, an integer is written without a
    // fraction, and a double that is not finite comes out as null when dumped.
    for (const auto& [key, value] : data) std::visit([&](const auto& held) { object[key] = held; }, value);
    return object;
}

using Fields = std::vector<std::pair<const char*, Json>>;

std::string Dump(const Json& value) {
    // A text that is not UTF-8 must not cost the whole line.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Writes the event with the members of `fields`, in the order in which they are given.
void Send(std::string_view event, const Fields& fields) {
    // Joined by hand because a Json object would sort its keys. A level of 3 and a score of 120
    // give "level":3,"score":120 without braces, as Write expects.
    std::string text;
    for (const auto& [key, value] : fields)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", Dump(key), Dump(value));
    Use<Analytics>().Write(event, text);
}

void SendChunk(std::string_view event, Fields fields, const std::optional<EventData>& data) {
    // Data that is present but empty is still reported, as "data":{}; only an absent record leaves
    // the key out.
    if (data) fields.emplace_back("data", ToJson(*data));
    Send(event, fields);
}

} // namespace

Analytics::Analytics() : path(DataDirectory::File("analytics.jsonl")) {
    Open();
}

void Analytics::Open() {
    std::error_code problem;
    // Taken from the disk, so that what earlier runs wrote counts towards the limit.
    size = std::filesystem::exists(path, problem) ? std::filesystem::file_size(path, problem) : 0;
    // A failed file_size returns the largest number there is, which would upset the sum in Write.
    if (problem) size = 0;
    file.close();
    // Closing a stream that is not open sets its fail bit, as does a failed write, so the state is
    // cleared before opening again.
    file.clear();
    file.open(path, std::ios::binary | std::ios::app);
}

void Analytics::Write(std::string_view event, std::string_view fields) {
    const std::string line = fmt::format("{{\"event\":{},\"frame\":{}{}{}}}\n", Dump(event), Time::Frame(),
                                         fields.empty() ? "" : ",", fields);
    // Checked before writing, so the line that would cross the limit begins the new file. An empty
    // file is never moved aside, even for a line longer than the limit.
    if (size > 0 && size + line.size() > rotationBytes) {
        // Closed first, as an open stream could go on writing into the moved file.
        file.close();
        std::error_code problem;
        std::filesystem::path aside = path;
        aside += ".1";
        std::filesystem::rename(path, aside, problem);
        if (problem) Log::Warning("{} could not be moved aside: {}", path.string(), problem.message());
        Open();
    }

    file << line;
    // Flushed for each event, so that the check below sees whether this very line went out and not
    // just into the buffer.
    file.flush();
    if (file) {
        size += line.size();
        failing = false;
        return;
    }
    // Said once for each spell of trouble, so that a full disk does not flood the log.
    if (!std::exchange(failing, true)) Log::Warning("{} cannot be written, so events are lost", path.string());
    // Gives the next event a fresh stream to try; this line is not written again.
    Open();
}

void Analytics::TrackEvent(std::string_view name) {
    Send(name, {});
}

void Analytics::TrackEvent(std::string_view name, std::string_view param1, std::string_view param2) {
    Send(name, {{"param1", param1}, {"param2", param2}});
}

void Analytics::TrackLevelStarted(int level) {
    Send("level_started", {{"level", level}});
}

void Analytics::TrackLevelCompleted(int level, int score) {
    Send("level_completed", {{"level", level}, {"score", score}});
}

void Analytics::TrackLevelFailed(int level, int score) {
    Send("level_failed", {{"level", level}, {"score", score}});
}

void Analytics::TrackChunkStarted(std::string_view name, int sequenceNumber, const std::optional<EventData>& data) {
    SendChunk("chunk_started", {{"name", name}, {"sequence_number", sequenceNumber}}, data);
}

void Analytics::TrackChunkCompleted(const std::optional<EventData>& data) {
    SendChunk("chunk_completed", {}, data);
}

void Analytics::TrackChunkFailed(const std::optional<EventData>& data) {
    SendChunk("chunk_failed", {}, data);
}

void Analytics::TrackSoftIncome(int amount, int total, std::string_view place) {
    Send("soft_income", {{"amount", amount}, {"total", total}, {"place", place}});
}

void Analytics::TrackSoftOutcome(int amount, int total, std::string_view place) {
    Send("soft_outcome", {{"amount", amount}, {"total", total}, {"place", place}});
}

void Analytics::TrackItem(std::string_view id, int ownedItems, ItemSource source, const EventData& customData) {
    // The source goes out as its number, so Ads is reported as 2, and the data is written even
    // when empty.
    Send("item",
         {{"id", id}, {"owned", ownedItems}, {"source", static_cast<int>(source)}, {"data", ToJson(customData)}});
}

void Analytics::TrackLoss(std::string_view id, int ownedItems, ItemSource source, const EventData& customData) {
    Send("loss",
         {{"id", id}, {"owned", ownedItems}, {"source", static_cast<int>(source)}, {"data", ToJson(customData)}});
}

void Analytics::TrackTutorialStep(std::string_view tutorialName, std::string_view stepName) {
    Send("tutorial_step", {{"tutorial", tutorialName}, {"step", stepName}});
}

void Analytics::TrackRewardOffer(std::string_view place) {
    Send("reward_offer", {{"place", place}});
}

} // namespace topfloor
