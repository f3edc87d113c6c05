/*
 * Hands the component classes of the in-game interface to the registry it is given and keeps
 * nothing itself. The classes travel as template arguments, so a new one needs both its header
 * among the includes and its name in one of the lists.
 */
#include "ui/hud/Register.h"

#include "ui/hud/AmmoCounterNode.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/hud/OverheadText.h"
#include "ui/hud/UIBossFightLabel.h"
#include "ui/hud/UIBossHPBar.h"
#include "ui/hud/UIBulletsCounterProposal.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UIButtonManager.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIController.h"
#include "ui/hud/UICurrencyAdder.h"
#include "ui/hud/UICurrencyNode.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/hud/UIGoalCounter.h"
#include "ui/hud/UIHappyText.h"
#include "ui/hud/UIKillText.h"
#include "ui/hud/UILevelProgessLevelIcon.h"
#include "ui/hud/UILevelProgessNode.h"
#include "ui/hud/UILocationBar.h"
#include "ui/hud/UILocationBarNode.h"
#include "ui/hud/UITimer.h"
#include "ui/hud/UIWeaponButtonNode.h"

namespace topfloor {

void RegisterHud(ClassRegistry& classes) {
    classes.Add<HealthBarUI, OverheadText, UICurrencyNode, UICurrencyNode2, UIGameMenu, UIConnector, UITimer,
                UITimerManager>();
    // ScalingButton is absent because its pure virtual timing methods make it abstract; its fields
    // still reach both buttons through the Inherit call in their Describe.
    classes.Add<UIController, UIButton, UIButtonFalling, UIButtonManager, UIGoalCounter, UIKillText, UIHappyText>();
    classes.Add<AmmoCounterNode, UIWeaponButtonNode, UIBulletsCounterProposal, UICurrencyAdder>();
    classes.Add<UILevelProgessNode, UILevelProgessLevelIcon, UILocationBar, UILocationBarNode, UIBossHPBar>();
    classes.Add<UIBossFightLabel>();
}

} // namespace topfloor
