/*
 * Looks up the agent's Character once and caches the components on its object, so that other
 * classes reach them through static getters without searching the scene.
 */
#include "flow/levels/GameConnector.h"

#include "combat/modifiers/CharacterModifiersModule.h"
#include "combat/player/AttackerModule.h"
#include "combat/player/Character.h"
#include "combat/player/KeyOnCharacter.h"
#include "combat/player/PlayerControls2.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/player/PlayerTargetUnit.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/scene/Objects.h"

namespace topfloor {

void GameConnector::Describe(Fields<GameConnector>& fields) {
    fields.Add("_playerControls", &GameConnector::_playerControls);
}

void GameConnector::Awake() {
    Init();
}

void GameConnector::Init() {
    _player = FindComponent<Character>();
    // Without an agent the references stay as they were, empty on the first run.
    if (!_player) return;
    _playerUnit = _player->GetComponent<PlayerTargetUnit>();
    _playerAttacker = _player->GetComponent<AttackerModule>();
    _playerStats = _player->GetComponent<PlayerStatsHandler>();
    _playerKeyOnChar = _player->GetComponent<KeyOnCharacter>();
    _playerModifiers = _player->GetComponent<CharacterModifiersModule>();
    // The outfit is searched for among the children too, unlike the parts above. `_playerControls`
    // is not looked up here; it comes in through Describe.
    _playerCustomization = _player->GetComponentInChildren<CharacterCustomization>(Search::All);
}

} // namespace topfloor
