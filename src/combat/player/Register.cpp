/*
 * Hands the player's component types to the class registry in a single call. A new component needs
 * both its include and its name in the list, and one from another namespace, such as
 * Company::UI::Joystick, has to be written with its qualifier.
 */
#include "combat/player/Register.h"

#include "combat/player/AttackerModule.h"
#include "combat/player/Character.h"
#include "combat/player/CompanyJoystick.h"
#include "combat/player/FixedJoystick.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/GameInputProvider.h"
#include "combat/player/KeyOnCharacter.h"
#include "combat/player/PlayerColorChanger.h"
#include "combat/player/PlayerControls2.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/player/PlayerTargetUnit.h"

namespace topfloor {

void RegisterCombatPlayer(ClassRegistry& classes) {
    classes.Add<Character, PlayerStatsHandler, AttackerModule, PlayerTargetUnit, GameInputProvider, FloatingJoystick,
                FixedJoystick, Company::UI::Joystick, PlayerColorChanger, PlayerControls2, KeyOnCharacter>();
}

} // namespace topfloor
