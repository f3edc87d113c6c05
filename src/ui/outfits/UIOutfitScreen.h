#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class PlayerSkin;
class RectTransform;
class Text;
class UICurrencyNode2;
class UIDefaultWeaponCard;
class UIOutfitPreview;

/// The popup after a boss that offers one outfit the player can now afford: the agent wearing it, its weapon, the
/// price, a buy button and, after a moment, a way to turn it down. Whoever shows it hides it again on `OnClose`.
class UIOutfitScreen : public Behaviour {
public:
    static void Describe(Fields<UIOutfitScreen>& fields);

    /// Dresses the popup in the outfit and plays its entrance. The caller activates the popup first.
    void Build(const Ref<PlayerSkin>& skin);
    /// Brings the popup's parts in one after another.
    void AppearSequence();
    /// Buys and wears the outfit when the balance covers it; otherwise nothing.
    void Buy();
    /// Turns the offer down.
    void NoThanks();
    /// Tells the caller whether the outfit was bought. The popup does not hide itself.
    void Close(bool result);

    const Ref<PlayerSkin>& Skin() const { return skin; }

    /// Raised once a choice is made: true when the outfit was bought.
    Event<bool> OnClose;

private:
    void ShowNoThanks();

    Ref<UIDefaultWeaponCard> defaultWeaponCard;
    Ref<UIOutfitPreview> outfitPreview;
    Ref<UICurrencyNode2> currencyNode;
    Ref<Text> priceTag;
    Ref<SceneObject> noThanksText;
    Ref<RectTransform> topPanel;
    Ref<RectTransform> buyButton;
    Ref<RectTransform> defaultWeapon;
    Ref<RectTransform> skinPanel;
    Ref<RectTransform> glowEffect;
    Ref<PlayerSkin> skin;
};

} // namespace topfloor
