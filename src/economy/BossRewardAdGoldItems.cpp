/*
 * Carries the advert-gold table between content fields, JSON text and the clipboard. FromJson and
 * ToJson use the same keys, so that copied text can serve as input again. Nothing here sorts or
 * checks the rows, so whoever writes the table has to put them in order.
 */
#include "economy/BossRewardAdGoldItems.h"

#include "economy/RemoteJson.h"
#include "engine/platform/Clipboard.h"

namespace topfloor {

void BossRewardAdGoldItem::Describe(Fields<BossRewardAdGoldItem>& fields) {
    fields.Add("MaxContract", &BossRewardAdGoldItem::MaxContract);
    fields.Add("GoldCount", &BossRewardAdGoldItem::GoldCount);
}

void BossRewardAdGoldItems::Describe(Fields<BossRewardAdGoldItems>& fields) {
    fields.Add("items", &BossRewardAdGoldItems::items);
}

void BossRewardAdGoldLevelsInfoSO::Describe(Fields<BossRewardAdGoldLevelsInfoSO>& fields) {
    fields.Add("Data", &BossRewardAdGoldLevelsInfoSO::Data);
    fields.AddHandler("ToClipboard", &BossRewardAdGoldLevelsInfoSO::ToClipboard);
}

void BossRewardAdGoldLevelsInfoSO::ToClipboard() {
    Clipboard::SetText(Data.ToJson());
}

namespace {

// Gives remotejson a ReadJson to fill a row with, while the item type itself stays free of JSON
// code.
struct ItemReader {
    BossRewardAdGoldItem item;
    void ReadJson(const nlohmann::json& json) {
        remotejson::Member(json, "MaxContract", item.MaxContract);
        remotejson::Member(json, "GoldCount", item.GoldCount);
    }
};

} // namespace

BossRewardAdGoldItems BossRewardAdGoldItems::FromJson(std::string_view text) {
    const nlohmann::json json = remotejson::Parse(text);
    std::vector<ItemReader> read;
    remotejson::Member(json, "items", read);
    std::vector<BossRewardAdGoldItem> items;
    for (const auto& reader : read) items.push_back(reader.item);
    return BossRewardAdGoldItems(std::move(items));
}

std::string BossRewardAdGoldItems::ToJson() const {
    // Starting from an array makes an empty table write "items":[] and not null. A row of 3 and
    // 100 gives {"items":[{"GoldCount":100,"MaxContract":3}]}, as the library sorts the keys.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : items) rows.push_back({{"MaxContract", row.MaxContract}, {"GoldCount", row.GoldCount}});
    return nlohmann::json{{"items", rows}}.dump();
}

} // namespace topfloor
