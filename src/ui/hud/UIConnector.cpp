#include "ui/hud/UIConnector.h"

#include "ui/hud/UIGameMenu.h"

namespace topfloor {

void UIConnector::Describe(Fields<UIConnector>& fields) {
    fields.Add("gameMenu", &UIConnector::gameMenu);
}

} // namespace topfloor
