/*
 * Hands both boss classes to the registry in a single Add call, keeping no state.
 */
#include "flow/bosses/Register.h"

#include "flow/bosses/BossAppearenceChanger.h"
#include "flow/bosses/BossFightController.h"

namespace topfloor {

void RegisterBosses(ClassRegistry& classes) {
    classes.Add<BossAppearenceChanger, BossFightController>();
}

} // namespace topfloor
