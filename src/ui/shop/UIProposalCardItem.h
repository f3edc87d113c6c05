#pragma once

#include <string>

#include "ui/shop/UIProposalCardBase.h"

namespace topfloor {

class PlayerItem;

/// A card that shows one item; with no item it is the empty card.
class UIProposalCardItem : public UIProposalCardBase {
public:
    static void Describe(Fields<UIProposalCardItem>& fields);

    /// Shows `item`; `legacy` gives the background of an item already bought; a non-empty `overrideText` replaces
    /// the item's shop text.
    void Build(const Ref<PlayerItem>& item, bool legacy, const std::string& overrideText);

    const Ref<PlayerItem>& Item() const { return item; }

protected:
    Ref<Sprite> legacyCard;
    Ref<Sprite> emptySpritePull;
    Ref<PlayerItem> item;
};

} // namespace topfloor
