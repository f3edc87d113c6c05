#include "ui/rewards/Register.h"

#include "ui/rewards/UIBossRewardScreen.h"
#include "ui/rewards/UICurrencyAdder2D.h"

namespace topfloor {

void RegisterRewards(ClassRegistry& classes) {
    classes.Add<UIBossRewardScreen, UICurrencyAdder2D>();
}

} // namespace topfloor
