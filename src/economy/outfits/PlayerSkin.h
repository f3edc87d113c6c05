#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class BodySkin;
class PlayerWeapon;

/// An outfit: how the agent looks and which weapon it starts with. It sits on a template that the outfit catalogue
/// names.
class PlayerSkin : public Behaviour {
public:
    static void Describe(Fields<PlayerSkin>& fields);

    const std::string& skinId() const;
    /// The price, once the outfits manager of the scene, if there is one, has put the remote prices in.
    int Price();
    void SetPrice(int newPrice) { price = newPrice; }

    /// The weapon the outfit starts with; the inventory's default weapon.
    Ref<PlayerWeapon> defaultWeapon;
    /// Weapons that offers leave out while this outfit is worn.
    std::vector<Ref<PlayerWeapon>> excludeWeapons;
    Ref<BodySkin> bodySkin;
    std::string skinName;
    bool availableByDefault = false;
    /// Whether the outfit shows the braid.
    bool kosichka = false;
    int price = 0;
};

} // namespace topfloor
