/*
 * Adds the mode controller and the mode classes to the registry passed in; a new mode needs its
 * header above and its class in one of the Add calls.
 */
#include "flow/modes/Register.h"

#include "flow/modes/GameModeBoss.h"
#include "flow/modes/GameModeController.h"
#include "flow/modes/GameModeDefault.h"
#include "flow/modes/GameModeGemRush.h"
#include "flow/modes/GameModeGemRush2.h"
#include "flow/modes/GameModeHostages.h"
#include "flow/modes/GameModeShop.h"

namespace topfloor {

void RegisterModes(ClassRegistry& classes) {
    classes.Add<GameModeController>();
    classes.Add<GameModeDefaultAbstract, GameModeDefault, GameModeBoss, GameModeShop>();
    classes.Add<GameModeGemRush, GameModeGemRush2>();
    classes.Add<GameModeHostages>();
}

} // namespace topfloor
