/*
 * Converts the boss balance to and from JSON and copies the JSON to the clipboard. ForEachMember
 * holds the key names for both directions, so writing and reading cannot drift apart. A member
 * added to the record must also be added there and in Describe, which keeps its own list.
 */
#include "ai/tuning/BossBalanceData.h"

#include "economy/RemoteJson.h"
#include "engine/platform/Clipboard.h"

namespace topfloor {
namespace {

/// The six members, by name, for reading and writing alike.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
    // The record type is deduced, so a const record hands the visitor read-only members for
    // writing out, and a mutable one hands it references to fill.
    visit("damage", record.damage);
    visit("visionDistance", record.visionDistance);
    visit("visionAngle", record.visionAngle);
    visit("rotationTime", record.rotationTime);
    visit("lookTime", record.lookTime);
    visit("walkSpeedBase", record.walkSpeedBase);
}

} // namespace

void BossBalanceData::Describe(Fields<BossBalanceData>& fields) {
    fields.Add("damage", &BossBalanceData::damage);
    fields.Add("visionDistance", &BossBalanceData::visionDistance);
    fields.Add("visionAngle", &BossBalanceData::visionAngle);
    fields.Add("rotationTime", &BossBalanceData::rotationTime);
    fields.Add("lookTime", &BossBalanceData::lookTime);
    fields.Add("walkSpeedBase", &BossBalanceData::walkSpeedBase);
}

void BossesBalanceData::Describe(Fields<BossesBalanceData>& fields) {
    fields.Add("bossBalanceData", &BossesBalanceData::bossBalanceData);
}

void BossesBalanceDataSO::Describe(Fields<BossesBalanceDataSO>& fields) {
    fields.Add("bossesBalanceData", &BossesBalanceDataSO::bossesBalanceData);
}

std::string BossesBalanceData::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const BossBalanceData& boss : bossBalanceData) {
        nlohmann::json entry = nlohmann::json::object();
        ForEachMember(boss, [&](const char* name, float value) { entry[name] = value; });
        list.push_back(std::move(entry));
    }
    // The inner braces form a key and value pair, which the library turns into an object with one
    // member that holds the list.
    return nlohmann::json{{"bossBalanceData", std::move(list)}}.dump();
}

BossesBalanceData BossesBalanceData::FromJson(std::string_view text) {
    const nlohmann::json json = remotejson::Parse(text);
    BossesBalanceData data;
    const auto list = json.find("bossBalanceData");
    // A text without the list yields an empty balance, not an error.
    if (list == json.end()) return data;
    if (!list->is_array()) throw std::invalid_argument("bossBalanceData is not a list");
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) throw std::invalid_argument("a boss's balance is not an object");
        // The entry is added with its defaults first and then filled in place. If a later check
        // throws, the local result is discarded, so the caller never receives a half-read balance.
        BossBalanceData& boss = data.bossBalanceData.emplace_back();
        ForEachMember(boss, [&](const char* name, float& value) {
            const auto member = entry.find(name);
            // A missing member keeps its default of 0, while one that is present but not numeric,
            // null included, is refused. Whole numbers pass and are converted to float.
            if (member == entry.end()) return;
            if (!member->is_number()) throw std::invalid_argument(std::string(name) + " is not a number");
            value = member->get<float>();
        });
    }
    return data;
}

void BossesBalanceDataSO::ToClipboard() const {
    Clipboard::SetText(bossesBalanceData.ToJson());
}

} // namespace topfloor
