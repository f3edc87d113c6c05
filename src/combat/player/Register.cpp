#include "combat/player/Register.h"

#include "combat/perks/StealthPerk.h"
#include "combat/player/AttackerModule.h"
#include "combat/player/Character.h"
#include "combat/player/FixedJoystick.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/GameInputProvider.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/player/PlayerTargetUnit.h"

namespace topfloor {

void RegisterCombatPlayer(ClassRegistry& classes) {
    classes.Add<Character, PlayerStatsHandler, AttackerModule, PlayerTargetUnit, GameInputProvider, FloatingJoystick,
                FixedJoystick, StealthPerk>();
}

} // namespace topfloor
