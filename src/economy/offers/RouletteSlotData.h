#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/PlayerItem.h"

namespace topfloor {

/// One roulette column: the item ids its cards spin through, and the index of the one it stops on.
class RouletteSlotData {
public:
    /// How many cards a column shows at once; a shorter list is repeated to fill them.
    static constexpr size_t minIds = 3;

    RouletteSlotData() = default;
    RouletteSlotData(std::vector<std::string> itemIds, int32_t correctIndex)
        : itemIds(std::move(itemIds)), correctIndex(correctIndex) {}

    /// The column for a slot: the candidates' ids in order, the winner's appended when they lack it, the whole
    /// repeated until it holds at least three; it stops on the winner's first id. Empty items are skipped.
    static RouletteSlotData ForSlot(const std::vector<Ref<PlayerItem>>& candidates, const Ref<PlayerItem>& winner);

    const std::vector<std::string>& ItemIds() const { return itemIds; }
    int32_t CorrectIndex() const { return correctIndex; }
    /// A new stopping place for a reroll, drawn evenly below `bound` (the number of columns), so that the winner
    /// appended after a column's list comes up only as often as any other card; never beyond the column's own ids,
    /// and 0 for an empty column.
    int32_t RandomIndex(size_t bound) const;

    std::vector<std::string> itemIds;
    int32_t correctIndex = 0;
};

} // namespace topfloor
