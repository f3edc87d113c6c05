/*
 * Adds the behaviour classes to the registry it is given: the contract cards and their builder in
 * one call, the weapon card and the two contract screens in the other.
 */
#include "ui/contracts/Register.h"

#include "ui/contracts/ContractCardBuilder.h"
#include "ui/contracts/UIContractCard.h"
#include "ui/contracts/UIContractCardAbstract.h"
#include "ui/contracts/UIDefaultWeaponCard.h"
#include "ui/contracts/UIHostagesCard.h"
#include "ui/contracts/UIKillTargetCard.h"
#include "ui/contracts/UIMainMenuConnections.h"
#include "ui/contracts/UINewBossKillScreen.h"

namespace topfloor {

void RegisterContracts(ClassRegistry& classes) {
    classes.Add<UIContractCardAbstract, UIContractCard, UIKillTargetCard, UIHostagesCard, ContractCardBuilder>();
    classes.Add<UIDefaultWeaponCard, UIMainMenuConnections, UINewBossKillScreen>();
}

} // namespace topfloor
