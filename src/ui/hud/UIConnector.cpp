#include "ui/hud/UIConnector.h"

#include "ui/hud/UIBossHPBar.h"
#include "ui/hud/UIGameMenu.h"

namespace topfloor {

void UIConnector::Describe(Fields<UIConnector>& fields) {
    fields.Add("uiGameMenu", &UIConnector::uiGameMenu);
    fields.Add("uiBossHPBar", &UIConnector::uiBossHPBar);
}

} // namespace topfloor
