#include "economy/Register.h"

#include "economy/BossRewardAdGoldItems.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/WeaponsAmmoData.h"

namespace topfloor {

void RegisterEconomy(ClassRegistry& classes) {
    // Remote configuration and the tables that it may replace.
    classes.Add<RemoteConfigInitter, WeaponAmmoDataSO, BossRewardAdGoldLevelsInfoSO>();
}

} // namespace topfloor
