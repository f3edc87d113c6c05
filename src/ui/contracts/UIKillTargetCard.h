#pragma once

#include <string>

#include "ui/contracts/UIContractCard.h"

namespace topfloor {

class Sprite;

/// The card of a contract that ends with a boss: the boss's picture and name over the location's.
class UIKillTargetCard : public UIContractCard {
public:
    static void Describe(Fields<UIKillTargetCard>& fields);

    void Build(int contractNumber, int moneyAmount, const std::string& bossName, const Ref<Sprite>& locationIcon,
               const Ref<Sprite>& fullSizeBoss);

private:
    Ref<Image> locationImage;
    Ref<Image> fullSizeBossImage;
    Ref<Text> bossNameText;
};

} // namespace topfloor
