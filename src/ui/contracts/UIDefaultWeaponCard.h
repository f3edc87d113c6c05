#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class PlayerWeapon;
class Text;

/// The small card that shows the weapon an outfit starts with.
class UIDefaultWeaponCard : public Behaviour {
public:
    static void Describe(Fields<UIDefaultWeaponCard>& fields);

    /// Shows the weapon's picture and name.
    void Build(const Ref<PlayerWeapon>& weapon);

private:
    Ref<Image> weaponImage;
    Ref<Text> weaponName;
};

} // namespace topfloor
