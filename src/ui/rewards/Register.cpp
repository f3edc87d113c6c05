/*
 * Hands the reward classes to the class registry in two calls, among them the base
 * UIBossRewardScreen along with UIBossRewardScreenA1, whose Describe inherits the base's fields.
 */
#include "ui/rewards/Register.h"

#include "ui/rewards/ChestRoomBtn.h"
#include "ui/rewards/RewardCurrencyBtn.h"
#include "ui/rewards/UIBossRewardScreen.h"
#include "ui/rewards/UIBossRewardScreenA1.h"
#include "ui/rewards/UICurrencyAdder2.h"
#include "ui/rewards/UICurrencyAdder2D.h"
#include "ui/rewards/UIGemRushScreen.h"

namespace topfloor {

void RegisterRewards(ClassRegistry& classes) {
    classes.Add<UIBossRewardScreen, UIBossRewardScreenA1, UICurrencyAdder2D, UICurrencyAdder2>();
    classes.Add<RewardCurrencyBtn, ChestRoomBtn, UIGemRushScreen>();
}

} // namespace topfloor
