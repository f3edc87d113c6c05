#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"

namespace topfloor {

/// One weapon's magazine sizes: entry k is its most ammunition at upgrade level k, level 0 first.
struct WeaponAmmoData {
    static void Describe(Fields<WeaponAmmoData>& fields);

    std::string WeaponId;
    std::vector<int> AmmoPerLevelData;
};

/// The ammunition table, keyed by weapon id. It ships in a `WeaponAmmoDataSO` and the remote configuration may replace
/// it whole with a JSON text of the same shape: {"WeaponAmmoData": [{"WeaponId": ..., "AmmoPerLevelData": [...]}]}.
struct WeaponsAmmoData {
    static void Describe(Fields<WeaponsAmmoData>& fields);

    /// The row of the first entry whose id is exactly this one; none when no row has it.
    std::optional<std::span<const int>> GetAmmoInfoByWeaponId(std::string_view weaponId) const;

    /// Reads the JSON form. Members it does not know are skipped and missing ones keep their defaults; a text that is
    /// not JSON, or a member of the wrong kind, throws std::invalid_argument.
    static WeaponsAmmoData FromJson(std::string_view text);
    /// The compact JSON form, ready to be put into the remote configuration.
    std::string ToJson() const;

    std::vector<topfloor::WeaponAmmoData> WeaponAmmoData;
};

/// The shipped ammunition table.
class WeaponAmmoDataSO : public Asset {
public:
    static void Describe(Fields<WeaponAmmoDataSO>& fields);

    /// Puts the table's JSON form on the clipboard, for pasting into the remote configuration.
    void ToClipboard();

    topfloor::WeaponsAmmoData WeaponsAmmoData;
};

} // namespace topfloor
