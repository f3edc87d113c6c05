/*
 * Keeps two separate lists: the variants an offer may draw from, and the fixed row of entries that
 * makes up one offer. Build has to come before SetItem, because until then the row has no entries
 * and a write is dropped.
 */
#include "economy/offers/ShopPool.h"

#include <algorithm>

namespace topfloor {

void ProposalPool::AddVariant(const Ref<PlayerItem>& item) {
    variants.push_back(item);
}

void ProposalPool::RemoveVariant(const Ref<PlayerItem>& item) {
    const auto found = std::find(variants.begin(), variants.end(), item);
    if (found != variants.end()) variants.erase(found);
}

void ShopPool::Build(int32_t size) {
    poolSize = size;
    // Rebuilding discards the earlier entries; a negative size gives an empty row.
    items.assign(static_cast<size_t>(std::max(size, 0)), Ref<PlayerItem>{});
}

Ref<PlayerItem> ShopPool::GetItem(int32_t i) const {
    if (i < 0 || static_cast<size_t>(i) >= items.size()) return {};
    return items[static_cast<size_t>(i)];
}

void ShopPool::SetItem(int32_t i, Ref<PlayerItem> item) {
    if (i < 0 || static_cast<size_t>(i) >= items.size()) return;
    items[static_cast<size_t>(i)] = std::move(item);
}

} // namespace topfloor
