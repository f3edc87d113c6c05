#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Sprite;
class Text;
class UIButton;
class UICurrencyNode2;

/// The paid random unlock's button: its price, and a look that tells whether the balance covers it.
class UnlockRandomBtn : public Behaviour {
public:
    static void Describe(Fields<UnlockRandomBtn>& fields);

    /// Shows the price, and lets the button be pressed only when the balance covers it.
    void UpdateBtn();
    /// Pays the price, when the balance covers it; the unlock itself is the screen's.
    void UnlockPressed();

    int UnlockCost() const { return unlockCost; }
    const Ref<UIButton>& Btn() const { return btn; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The balance can change without a counter telling, so the look is checked every few frames as well.
    static constexpr int refreshFrames = 10;

    int unlockCost = 50;
    Ref<UIButton> btn;
    /// Unaffordable, then affordable.
    std::vector<Ref<Sprite>> btnBgSprite;
    Ref<Image> btnBgImg;
    Ref<Text> unlockCostText;
    Ref<UICurrencyNode2> currencyNode;
};

} // namespace topfloor
