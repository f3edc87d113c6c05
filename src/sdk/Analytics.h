#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Service.h"

namespace topfloor {

/// A record that goes with an event: texts or numbers by key.
using EventData = std::map<std::string, std::variant<std::string, std::int64_t, double>, std::less<>>;

/// How the player came by an item; the numbers are part of what is reported.
enum class ItemSource { Free = 1, Ads = 2, SoftCurrency = 3, HardCurrency = 4 };

/// The publisher's analytics. Nothing is sent anywhere: each event becomes one JSON line of analytics.jsonl in the
/// data directory, its name under "event" and the frame under "frame". A file that reaches a megabyte is moved aside
/// to analytics.jsonl.1, which replaces the one before.
class Analytics : public Service {
public:
    static constexpr std::uintmax_t rotationBytes = 1 << 20;

    Analytics();

    static void TrackEvent(std::string_view name);
    static void TrackEvent(std::string_view name, std::string_view param1, std::string_view param2);
    static void TrackLevelStarted(int level);
    static void TrackLevelCompleted(int level, int score);
    static void TrackLevelFailed(int level, int score);
    /// Without data, the chunk events are reported in their short form, with no "data" at all.
    static void TrackChunkStarted(std::string_view name, int sequenceNumber, const std::optional<EventData>& data);
    static void TrackChunkCompleted(const std::optional<EventData>& data);
    static void TrackChunkFailed(const std::optional<EventData>& data);
    /// `total` is the balance that the caller reports with it.
    static void TrackSoftIncome(int amount, int total, std::string_view place);
    static void TrackSoftOutcome(int amount, int total, std::string_view place);
    static void TrackItem(std::string_view id, int ownedItems, ItemSource source, const EventData& customData);
    static void TrackLoss(std::string_view id, int ownedItems, ItemSource source, const EventData& customData);
    static void TrackTutorialStep(std::string_view tutorialName, std::string_view stepName);
    /// That a rewarded advert was offered to the player at a placement.
    static void TrackRewardOffer(std::string_view place);

    /// Writes one event whose fields are given as a JSON object's text, without its braces.
    void Write(std::string_view event, std::string_view fields);

private:
    void Open();

    std::filesystem::path path;
    std::ofstream file;
    std::uintmax_t size = 0;
    bool failing = false;
};

} // namespace topfloor
