/*
 * Turns an offer slot's candidates and winner into the id list and stop index of one roulette
 * column. With candidates `a` and winner `b` the list grows from `a, b` to `a, b, a`, and the
 * column stops at index 1.
 */
#include "economy/offers/RouletteSlotData.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace topfloor {

RouletteSlotData RouletteSlotData::ForSlot(const std::vector<Ref<PlayerItem>>& candidates,
                                           const Ref<PlayerItem>& winner) {
    std::vector<std::string> ids;
    for (const Ref<PlayerItem>& item : candidates) {
        if (item) ids.push_back(item->id);
    }
    if (winner && std::find(ids.begin(), ids.end(), winner->id) == ids.end()) ids.push_back(winner->id);
    // A column always shows three cards, so a short list goes round again rather than leaving blanks.
    const size_t distinct = ids.size();
    // `distinct` is fixed before the list grows, so the modulo runs over the original ids only;
    // testing it first avoids a modulo by zero when there is neither candidate nor winner.
    for (size_t i = 0; distinct > 0 && ids.size() < minIds; ++i) ids.push_back(ids[i % distinct]);
    int32_t index = 0;
    if (winner) {
        index = static_cast<int32_t>(std::find(ids.begin(), ids.end(), winner->id) - ids.begin());
    }
    return RouletteSlotData(std::move(ids), index);
}

int32_t RouletteSlotData::RandomIndex(size_t bound) const {
    const size_t count = std::min(bound, itemIds.size());
    if (count == 0) return 0;
    return Random::Range(0, static_cast<int>(count));
}

} // namespace topfloor
