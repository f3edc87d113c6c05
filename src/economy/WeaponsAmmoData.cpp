/*
 * Looks up ammunition by weapon id and converts the table to and from its JSON form. FromJson
 * reads through the helpers of remotejson into temporary rows and then moves them into a table;
 * ToJson writes the same member names, so its output can be read back by FromJson.
 */
#include "economy/WeaponsAmmoData.h"

#include "economy/RemoteJson.h"
#include "engine/platform/Clipboard.h"

namespace topfloor {

void WeaponAmmoData::Describe(Fields<WeaponAmmoData>& fields) {
    fields.Add("WeaponId", &WeaponAmmoData::WeaponId);
    fields.Add("AmmoPerLevelData", &WeaponAmmoData::AmmoPerLevelData);
}

void WeaponsAmmoData::Describe(Fields<WeaponsAmmoData>& fields) {
    fields.Add("WeaponAmmoData", &WeaponsAmmoData::WeaponAmmoData);
}

void WeaponAmmoDataSO::Describe(Fields<WeaponAmmoDataSO>& fields) {
    fields.Add("WeaponsAmmoData", &WeaponAmmoDataSO::WeaponsAmmoData);
    fields.AddHandler("ToClipboard", &WeaponAmmoDataSO::ToClipboard);
}

// The span points into the table's own row, so it must not be used after the table is changed or
// destroyed. A row without levels gives an empty span, which is not the same as none.
std::optional<std::span<const int>> WeaponsAmmoData::GetAmmoInfoByWeaponId(std::string_view weaponId) const {
    for (const auto& row : WeaponAmmoData) {
        if (row.WeaponId == weaponId) return std::span<const int>(row.AmmoPerLevelData);
    }
    return std::nullopt;
}

namespace {

// Supplies the ReadJson method by which remotejson recognises a record, so the public row type
// needs no JSON code.
struct RowReader {
    topfloor::WeaponAmmoData row;
    void ReadJson(const nlohmann::json& json) {
        remotejson::Member(json, "WeaponId", row.WeaponId);
        remotejson::Member(json, "AmmoPerLevelData", row.AmmoPerLevelData);
    }
};

} // namespace

// The throwing reads all come before the table is built, so a faulty text never yields a
// half-filled one. A JSON object without the "WeaponAmmoData" member is accepted and gives an
// empty table.
WeaponsAmmoData WeaponsAmmoData::FromJson(std::string_view text) {
    const nlohmann::json json = remotejson::Parse(text);
    std::vector<RowReader> rows;
    remotejson::Member(json, "WeaponAmmoData", rows);
    WeaponsAmmoData table;
    for (auto& reader : rows) table.WeaponAmmoData.push_back(std::move(reader.row));
    return table;
}

std::string WeaponsAmmoData::ToJson() const {
    // Starts as an explicit array so that an empty table is written as []; a default json value
    // would be null, which FromJson refuses as not a list.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : WeaponAmmoData) {
        rows.push_back({{"WeaponId", row.WeaponId}, {"AmmoPerLevelData", row.AmmoPerLevelData}});
    }
    return nlohmann::json{{"WeaponAmmoData", rows}}.dump();
}

void WeaponAmmoDataSO::ToClipboard() {
    Clipboard::SetText(WeaponsAmmoData.ToJson());
}

} // namespace topfloor
