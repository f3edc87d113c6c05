#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Sprite;
class Text;
class UIButton;

/// The button that switches between the default weapon and a secondary one, in the play that has it: it shows the
/// secondary weapon and its shots, and greys and leaves once they are spent.
class UIWeaponButtonNode : public Behaviour {
public:
    static void Describe(Fields<UIWeaponButtonNode>& fields);

    /// Shows the button when there is a secondary weapon or stored ammunition, and takes itself away otherwise.
    void InitWeaponButton();
    /// Shows the secondary weapon's shots; at none the button leaves.
    void UpdateAmmo(std::int32_t ammo);
    /// Takes the button away: at once when `instant`, else greyed and after `ammoEndedDelay`.
    void HideButton(bool instant);
    /// The tap: the other weapon into the hands.
    void GetTheGun();

    /// Raised after every switch.
    Event<> EventSwitchWeaponButtonPressed;

    bool WeaponOut() const { return weapon_out; }

private:
    void Start() override { InitWeaponButton(); }
    void Leave();

    Ref<UIButton> weaponBtn;
    Ref<Text> ammoText;
    Ref<Image> weaponIcon;
    Ref<Image> ammoIcon;
    Ref<Image> weaponBackImage;
    Ref<Sprite> weaponInactiveImage;
    Ref<Sprite> weaponActiveImage;
    Color ammoEndedColor{0.55f, 0.55f, 0.6f, 1};
    float ammoEndedDelay = 0.6f;
    bool weapon_out = false;
};

} // namespace topfloor
