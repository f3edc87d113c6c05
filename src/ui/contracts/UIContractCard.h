#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "ui/contracts/UIContractCardAbstract.h"

namespace topfloor {

class CanvasGroup;
class Image;
class Text;

/// The common contract card: a header with the contract's number, the reward with its coin, a cross, and the plain
/// placeholder it turns into once it has flown into the bar.
class UIContractCard : public UIContractCardAbstract {
public:
    static void Describe(Fields<UIContractCard>& fields);

    /// Fills in the number and the reward.
    void Build(int contractNumber, int moneyAmount);

    void Materialize(float shiftUp, float time) override;
    void ChangeBaseColor(bool darken, float time) override;
    void ShowCross(float time) override;
    void ReduceMoney(float timeToReduce) override;
    void FlyInBar(Vec2 pos, Vec2 targetScale, float flightTime) override;
    Vec3 GetMoneyFlyOutPos() override;

    /// Gathers the card's parts and hides the cross.
    virtual void OnAwake();
    /// Leaves only the placeholder.
    virtual void Simplify();

    const Ref<Text>& MoneyText() const { return moneyText; }

protected:
    void Awake() override { OnAwake(); }

private:
    Routine ReduceMoneyRoutine(float timeToReduce);

    Color darkenBase{0.55f, 0.58f, 0.66f, 1};
    Ref<RectTransform> headerTransform;
    Ref<Text> contractText;
    Ref<Text> moneyText;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> moneyImage;
    Ref<Image> baseImage;
    Ref<Image> crossImage;
    Ref<Image> fakeCard;
    std::vector<Ref<RectTransform>> allChildTransforms;
};

} // namespace topfloor
