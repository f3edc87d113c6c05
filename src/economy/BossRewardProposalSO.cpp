#include "economy/BossRewardProposalSO.h"

#include "economy/RemoteJson.h"
#include "engine/platform/Clipboard.h"

namespace topfloor {

void BossRewardProposalSO::Describe(Fields<BossRewardProposalSO>& fields) {
    fields.Add("ItemsCostData", &BossRewardProposalSO::ItemsCostData);
    fields.AddHandler("ToClipboard", &BossRewardProposalSO::ToClipboard);
}

void BossRewardProposalSO::ToClipboard() {
    Clipboard::SetText(ItemsCostData.ToJson());
}

namespace {

struct CostReader {
    ItemCostData record;
    void ReadJson(const nlohmann::json& json) {
        remotejson::Member(json, "id", record.id);
        remotejson::Member(json, "cost", record.cost);
    }
};

} // namespace

topfloor::ItemsCostData ItemsCostDataFromJson(std::string_view text) {
    const nlohmann::json json = remotejson::Parse(text);
    std::vector<CostReader> read;
    remotejson::Member(json, "data", read);
    std::vector<ItemCostData> records;
    for (const auto& reader : read) records.push_back(reader.record);
    return topfloor::ItemsCostData(records);
}

} // namespace topfloor
