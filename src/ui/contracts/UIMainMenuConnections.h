#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Text;
class UIButton;

/// A contract window: the contract's number, its boss and its reward, with a play button; when the contract is done
/// it is crossed out and pays its reward in five parts.
class UIMainMenuConnections : public Behaviour {
public:
    static void Describe(Fields<UIMainMenuConnections>& fields);

    /// Shows the current contract, or the next when `currentContract` is false; the play button only with `hasPlay`.
    void Init(bool currentContract, bool hasPlay);
    /// Crosses the contract out and pays its reward.
    void Finish();

    int Amount() const { return amount; }

private:
    Routine Payout();

    Ref<Text> killTarget;
    Ref<Text> contractsText;
    Ref<Text> moneyAmount;
    Ref<Text> moneyText;
    Ref<Image> bossIcon;
    Ref<UIButton> play;
    Ref<Image> cross;
    Ref<Image> moneySign;
    Vec2 scaleNew{0.8f, 0.8f};
    Vec2 posNew{0, 60};
    int amount = 0;
    float delayMoneyOnFinish = 0.8f;
};

} // namespace topfloor
