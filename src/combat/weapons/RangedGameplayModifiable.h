#pragma once

#include <vector>

#include "combat/modifiers/WeaponStatsModSO.h"
#include "combat/weapons/GenericRangedGameplay.h"

namespace topfloor {

/// A ranged weapon that carries modifications of its own, applied when it starts, and whose stats a stat
/// modification can override.
class RangedGameplayModifiable : public GenericRangedGameplay {
public:
    static void Describe(Fields<RangedGameplayModifiable>& fields);

    /// Puts the value into the stat; throws std::bad_cast for a value of another kind and std::out_of_range for a
    /// stat outside the list.
    void ApplyStatsModification(WeaponStatsModSO::WeaponModifyType modifyType, const ModifyData& modifyData);

private:
    void Start() override;

    std::vector<Ref<WeaponModificationSO>> intrinsicMods;
};

} // namespace topfloor
