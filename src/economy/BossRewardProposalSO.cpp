/*
 * Exposes the boss reward price list as a content field and copies it to the clipboard as JSON
 * through a handler.
 */
#include "economy/BossRewardProposalSO.h"

#include "engine/platform/Clipboard.h"

namespace topfloor {

void BossRewardProposalSO::Describe(Fields<BossRewardProposalSO>& fields) {
    fields.Add("ItemsCostData", &BossRewardProposalSO::ItemsCostData);
    fields.AddHandler("ToClipboard", &BossRewardProposalSO::ToClipboard);
}

void BossRewardProposalSO::ToClipboard() {
    Clipboard::SetText(ItemsCostData.ToJson());
}

} // namespace topfloor
