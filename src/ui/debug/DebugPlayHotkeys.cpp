/*
 * Only names the two references for the field system; no key is read in this code.
 */
#include "ui/debug/DebugPlayHotkeys.h"

#include "flow/levels/LevelManager.h"
#include "flow/modes/GameModeController.h"

namespace topfloor {

void DebugPlayHotkeys::Describe(Fields<DebugPlayHotkeys>& fields) {
    fields.Add("levelManager", &DebugPlayHotkeys::levelManager);
    fields.Add("gameModeController", &DebugPlayHotkeys::gameModeController);
}

} // namespace topfloor
