#pragma once

#include <cstdint>
#include <vector>

#include "economy/PlayerItem.h"

namespace topfloor {

/// The kind of an offered item, as the offer rules choose it per slot.
enum class ItemGeneralType : int32_t {
    Weapon = 0,
    Perk = 1,
    Health = 2,
    Armor = 3,
    Money = 4,
    WeaponUpgrade = 5,
};

/// A set of items an offer may draw from.
class ProposalPool {
public:
    virtual ~ProposalPool() = default;

    /// Makes room for `poolSize` items.
    virtual void Build(int32_t poolSize) = 0;
    virtual void AddVariant(const Ref<PlayerItem>& item);
    /// Removes the first occurrence of `item`, if any.
    virtual void RemoveVariant(const Ref<PlayerItem>& item);

    std::vector<Ref<PlayerItem>> variants;
};

/// The items of one offer, one per slot; an entry may be empty.
class ShopPool : public ProposalPool {
public:
    /// Makes `poolSize` empty entries.
    void Build(int32_t poolSize) override;
    /// Entry `i`; none outside the pool.
    Ref<PlayerItem> GetItem(int32_t i) const;
    /// Replaces entry `i`; an index outside the pool is ignored.
    void SetItem(int32_t i, Ref<PlayerItem> item);
    std::vector<Ref<PlayerItem>> GetItems() const { return items; }

    int32_t poolSize = 0;
    std::vector<Ref<PlayerItem>> items;
};

} // namespace topfloor
