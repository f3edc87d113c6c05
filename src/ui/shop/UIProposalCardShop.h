#pragma once

#include "ui/shop/UIProposalCardItem.h"

namespace topfloor {

class RectTransform;
class RollingCardBackgroundSO;

/// A card of the offer's columns, on the background of its item's kind.
class UIProposalCardShop : public UIProposalCardItem {
public:
    static void Describe(Fields<UIProposalCardShop>& fields);

    /// Shows `item`, which must be present; the held spare weapon's text reads "+" and its shop text.
    void Build(const Ref<PlayerItem>& item);
    /// A money bag shows the amount it was drawn at; any other item leaves the card as it is.
    void Rebuild(const Ref<PlayerItem>& item);
    /// The item's own card background and picture.
    void SetRounded();
    /// Fades the whole card out over `time` after `delay`.
    void Disappear(float time, float delay);

    RectTransform& Rect() const;
    bool InPool() const { return inPool; }

private:
    Ref<RollingCardBackgroundSO> rollingCardBackgroundData;
    bool inPool = false;
};

} // namespace topfloor
