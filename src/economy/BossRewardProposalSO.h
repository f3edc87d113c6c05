#pragma once

#include "economy/ItemsCollection.h"
#include "engine/scene/Asset.h"

namespace topfloor {

/// The shipped prices of the boss reward screen's items, which the remote configuration may replace.
class BossRewardProposalSO : public Asset {
public:
    static void Describe(Fields<BossRewardProposalSO>& fields);

    /// Copies the price list as JSON, ready to be pasted into the remote configuration.
    void ToClipboard();

    topfloor::ItemsCostData ItemsCostData;
};

} // namespace topfloor
