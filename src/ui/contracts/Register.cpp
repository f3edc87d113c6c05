#include "ui/contracts/Register.h"

#include "ui/contracts/UIDefaultWeaponCard.h"
#include "ui/contracts/UINewBossKillScreen.h"

namespace topfloor {

void RegisterContracts(ClassRegistry& classes) {
    classes.Add<UIDefaultWeaponCard, UINewBossKillScreen>();
}

} // namespace topfloor
