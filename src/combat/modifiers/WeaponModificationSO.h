#pragma once

#include "combat/modifiers/IWeaponModification.h"
#include "engine/scene/Asset.h"

namespace topfloor {

/// A weapon modification made in content. One asset may serve several weapons, and shares whatever it keeps.
class WeaponModificationSO : public Asset, public IWeaponModification {
public:
    static constexpr std::string_view folder = "assets";
};

} // namespace topfloor
