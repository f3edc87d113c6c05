#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class CanvasCamera;
class ColorSchemeSO;
class PlayerSkin;
class Text;
class UIDefaultWeaponCard;
class UIOutfitPreview;
class UIOutfitScroll;

/// The outfit menu: the outfits as a row of cards, the agent wearing the one on display with its weapon, and a button
/// to wear an owned outfit or to buy a new one.
class UIOutfitScreenMenu : public Behaviour {
public:
    static void Describe(Fields<UIOutfitScreenMenu>& fields);

    /// Opens on `proposal`, or on the worn outfit when there is none.
    void Build(const std::vector<Ref<PlayerSkin>>& skins, const Ref<PlayerSkin>& proposal);
    /// Wears the outfit on display.
    void SelectSkin();
    /// Buys and wears the outfit on display, or says that the money is short.
    void BuySkin();
    /// Leaves the menu behind the iris.
    void Close();
    /// Shows the outfit on display and what can be done with it.
    void Rebuild();
    /// Puts on the menu's own colours.
    void SwapScheme();
    /// A message that floats over `position` for a while.
    void SetFlyingMessage(Vec3 position, const std::string& message);
    /// A card of the scroll was tapped.
    void OutfitScrollEventSkinChoosen(const Ref<PlayerSkin>& obj);

    const Ref<PlayerSkin>& ChoosenSkin() const { return choosenSkin; }
    const Ref<PlayerSkin>& SelectedSkin() const { return selectedSkin; }

private:
    void Start() override;
    Routine BuildAtEndOfFrame(std::vector<Ref<PlayerSkin>> skins);
    void ClosedBehindIris();

    Ref<UIDefaultWeaponCard> defaultWeaponCard;
    Ref<UIOutfitPreview> outfitPreview;
    Ref<UIOutfitScroll> outfitScroll;
    Ref<CanvasCamera> canvasCamera;
    Ref<Text> skinNameLabel;
    float cameraDistance = 1;
    float cameraDistancePreview = 1;
    Ref<SceneObject> selected;
    Ref<SceneObject> selectButton;
    Ref<SceneObject> buyButton;
    Ref<Text> priceTag;
    Ref<SceneObject> flyingText;
    Vec3 soonShift{0, 0, 0};
    Ref<ColorSchemeSO> scheme;
    Ref<PlayerSkin> choosenSkin;
    Ref<PlayerSkin> selectedSkin;
};

} // namespace topfloor
