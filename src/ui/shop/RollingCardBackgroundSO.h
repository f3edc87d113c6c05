#pragma once

#include "engine/scene/Asset.h"

namespace topfloor {

class PlayerItem;
class Sprite;

/// The card backgrounds of the item kinds.
class RollingCardBackgroundSO : public Asset {
public:
    static void Describe(Fields<RollingCardBackgroundSO>& fields);

    /// The background for `item`'s kind; the default one for no item or a kind without its own.
    Ref<Sprite> GetCorrectBackgroundForItem(const Ref<PlayerItem>& item) const;

    Ref<Sprite> perkBackground;
    Ref<Sprite> armorBackground;
    Ref<Sprite> weaponBackground;
    Ref<Sprite> moneyBackGround;
    Ref<Sprite> upgradeBackground;
    Ref<Sprite> consumablesBackground;
    Ref<Sprite> defaultBackground;
};

} // namespace topfloor
