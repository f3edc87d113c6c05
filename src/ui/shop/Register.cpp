/*
 * Makes the shop's classes known to the registry in one call, each listed as a template argument,
 * so a new class needs both its header included above and a place in one of these lists.
 */
#include "ui/shop/Register.h"

#include "ui/shop/RollingCard.h"
#include "ui/shop/RollingCardBackgroundSO.h"
#include "ui/shop/RollingSlot.h"
#include "ui/shop/ShopRoulette.h"
#include "ui/shop/UIProposalCardBase.h"
#include "ui/shop/UIProposalCardItem.h"
#include "ui/shop/UIProposalCardReward.h"
#include "ui/shop/UIProposalCardShop.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {

void RegisterShop(ClassRegistry& classes) {
    classes.Add<UIProposalScreen, ShopRoulette, RollingSlot, RollingCardBackgroundSO>();
    classes.Add<UIProposalCardBase, UIProposalCardItem, UIProposalCardShop, RollingCard>();
    classes.Add<UIProposalCardReward, UIProposalCardRewardUnlock, UIProposalCardRewardUpgrade>();
}

} // namespace topfloor
