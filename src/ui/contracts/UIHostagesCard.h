#pragma once

#include "ui/contracts/UIContractCard.h"

namespace topfloor {

class Sprite;

/// The card of a rescue contract, whose reward is the same for every one of them.
class UIHostagesCard : public UIContractCard {
public:
    static void Describe(Fields<UIHostagesCard>& fields);

    void Build(int contractNumber, const Ref<Sprite>& locationIcon);

private:
    int moneyFromHostages = 150;
    Ref<Image> locationImage;
};

} // namespace topfloor
