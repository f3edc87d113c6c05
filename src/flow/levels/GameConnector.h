#pragma once

#include "framework/SingletonMono.h"

namespace topfloor {

class AttackerModule;
class Character;
class CharacterCustomization;
class CharacterModifiersModule;
class KeyOnCharacter;
class PlayerControls2;
class PlayerStatsHandler;
class PlayerTargetUnit;

/// Finds the agent's parts once, as the level wakes, and hands them to the rest of the game. Before a connector exists
/// the getters throw, as any missing scene singleton does; in a level without an agent they answer empty references.
class GameConnector : public SingletonMono<GameConnector> {
public:
    static void Describe(Fields<GameConnector>& fields);

    static const Ref<Character>& Player() { return instance->_player; }
    static const Ref<PlayerStatsHandler>& PlayerStats() { return instance->_playerStats; }
    static const Ref<AttackerModule>& PlayerAttacker() { return instance->_playerAttacker; }
    static const Ref<CharacterCustomization>& PlayerCustomization() { return instance->_playerCustomization; }
    static const Ref<PlayerControls2>& PlayerControls() { return instance->_playerControls; }
    static const Ref<KeyOnCharacter>& PlayerKeyOnChar() { return instance->_playerKeyOnChar; }
    static const Ref<CharacterModifiersModule>& PlayerModifiers() { return instance->_playerModifiers; }
    static const Ref<PlayerTargetUnit>& PlayerUnit() { return instance->_playerUnit; }

    /// Takes the agent's parts: the first body in the loaded scenes, and what lies on its object.
    void Init();

private:
    void Awake() override;

    Ref<Character> _player;
    Ref<PlayerTargetUnit> _playerUnit;
    Ref<AttackerModule> _playerAttacker;
    Ref<PlayerStatsHandler> _playerStats;
    Ref<KeyOnCharacter> _playerKeyOnChar;
    Ref<CharacterModifiersModule> _playerModifiers;
    Ref<CharacterCustomization> _playerCustomization;
    Ref<PlayerControls2> _playerControls;
};

} // namespace topfloor
