/*
 * On waking, activates the parts of the canvas that play relies on, skipping references that are
 * empty. The flash is the exception in kind: its object goes on while its picture goes off.
 */
#include "ui/hud/UIController.h"

#include "combat/player/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/hud/UILevelProgessNode.h"
#include "ui/menus/UITransition.h"

namespace topfloor {

void UIController::Describe(Fields<UIController>& fields) {
    fields.Add("flash", &UIController::flash);
    fields.Add("currencyNode", &UIController::currencyNode);
    fields.Add("joystick", &UIController::joystick);
    fields.Add("levelProgressNode", &UIController::levelProgressNode);
}

void UIController::Awake() {
    _connector = GetComponent<UIConnector>();
    if (joystick) joystick->GetObject().SetActive(true);
    if (currencyNode) currencyNode->GetObject().SetActive(true);
    if (flash) {
        // The flash's object stays on so that a kill only has to enable the picture.
        flash->GetObject().SetActive(true);
        flash->SetEnabled(false);
    }
    // Asks the registry on this same object, not the static getter, so this works even before the
    // registry's `instance` is set.
    if (_connector && _connector->UITransition()) _connector->UITransition()->GetObject().SetActive(true);
}

} // namespace topfloor
