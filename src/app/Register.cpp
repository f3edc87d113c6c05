/*
 * Passes one registry through the register function of each part of the game, from the SDK and
 * framework up to the screens and the sample room. StartGame runs this before it asks for a scene,
 * so that the classes are known when content names them. A new part's function has to be called
 * here too.
 */
#include "app/Register.h"

#include "ai/Register.h"
#include "app/sample/Register.h"
#include "combat/Register.h"
#include "debugdraw/Register.h"
#include "economy/Register.h"
#include "flow/Register.h"
#include "framework/Register.h"
#include "sdk/Register.h"
#include "ui/contracts/Register.h"
#include "ui/customise/Register.h"
#include "ui/debug/Register.h"
#include "ui/hud/Register.h"
#include "ui/menus/Register.h"
#include "ui/outfits/Register.h"
#include "ui/rewards/Register.h"
#include "ui/shop/Register.h"

namespace topfloor {

void RegisterGame(ClassRegistry& classes) {
    RegisterSdk(classes);
    RegisterFramework(classes);
    RegisterDebugDraw(classes);
    RegisterEconomy(classes);
    RegisterCombat(classes);
    RegisterAi(classes);
    RegisterFlow(classes);
    RegisterHud(classes);
    RegisterMenus(classes);
    RegisterShop(classes);
    RegisterContracts(classes);
    RegisterOutfitScreens(classes);
    RegisterRewards(classes);
    RegisterCustomise(classes);
    RegisterDebugUI(classes);
    RegisterSample(classes);
}

} // namespace topfloor
