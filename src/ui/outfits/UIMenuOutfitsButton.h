#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class PlayerSkin;
class UIButton;

/// The main menu's outfits button: a red dot and a pulse when an outfit has become affordable; it opens the outfit
/// menu behind the iris.
class UIMenuOutfitsButton : public Behaviour {
public:
    static void Describe(Fields<UIMenuOutfitsButton>& fields);

    /// Opens the outfit menu.
    void ToOutfitsScreen();

    const Ref<PlayerSkin>& Proposal() const { return proposal; }

private:
    void Start() override;
    void OpenBehindIris();

    Ref<Image> redDot;
    Ref<UIButton> button;
    Ref<PlayerSkin> proposal;
};

} // namespace topfloor
