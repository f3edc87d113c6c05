#include "ui/hud/Register.h"

#include "ui/hud/HealthBarUI.h"
#include "ui/hud/OverheadText.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UICurrencyNode.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/hud/UITimer.h"

namespace topfloor {

void RegisterHud(ClassRegistry& classes) {
    classes.Add<HealthBarUI, OverheadText, UICurrencyNode, UICurrencyNode2, UIGameMenu, UIConnector, UITimer,
                UITimerManager>();
}

} // namespace topfloor
