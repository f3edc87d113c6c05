/*
 * Hands the menu screen classes to the registry that the caller passes in, and keeps nothing
 * itself.
 */
#include "ui/menus/Register.h"

#include "ui/menus/UIBossKillScreen.h"
#include "ui/menus/UICustomRateUs.h"
#include "ui/menus/UICustomSettings.h"
#include "ui/menus/UIDeathScreen.h"
#include "ui/menus/UILastChancePopup.h"
#include "ui/menus/UILogoAppear.h"
#include "ui/menus/UIMainMenu2.h"
#include "ui/menus/UIPauseScreen.h"
#include "ui/menus/UIRateUsScreen.h"
#include "ui/menus/UISettings.h"
#include "ui/menus/UISoonInitter.h"
#include "ui/menus/UITransition.h"

namespace topfloor {

void RegisterMenus(ClassRegistry& classes) {
    // To register a further screen, include its header above and add its type to one of these
    // lists.
    classes.Add<UIMainMenu2, UITransition, UILogoAppear, UIPauseScreen, UISoonInitter>();
    classes.Add<UISettings, UIRateUsScreen, UICustomSettings, UICustomRateUs>();
    classes.Add<UIDeathScreen, UILastChancePopup, UIBossKillScreen>();
}

} // namespace topfloor
