#pragma once

#include <string>

#include "flow/modes/GameMode.h"

namespace topfloor {

class CameraController2;
class FloatingJoystick;
class LevelEndFunctions;
class LevelManager;
class PlayerStatsHandler;
class ProposalManager;
class UIGameMenu;
class UIProposalScreen;

/// A shop room: the level is an offer screen in a room, won when the offer closes, and skipped at once when the
/// contract's offer has already been taken.
class GameModeShop : public GameMode {
public:
    static void Describe(Fields<GameModeShop>& fields);

    /// The place of the offer of a contract's shop rooms, followed by the room's number from 0.
    static constexpr std::string_view shopPlace = "weapon_room";

    void Init() override;
    void StartLevel() override;
    void Update(float delta) override;
    void WinLevel() override;

    /// Hides the controls and the display, and opens the offer screen at `place`.
    void ShowProposalScreen(bool shop, const std::string& place);
    /// The offer is done: keeps what it gave the agent and wins the level.
    void CloseProposalScreen();

private:
    void ShowShop();

    Ref<LevelManager> levelManager;
    Ref<FloatingJoystick> joystick;
    Ref<LevelEndFunctions> _levelEndFunctions;
    Ref<UIGameMenu> uiGameMenu;
    Ref<ProposalManager> proposalManager;
    Ref<UIProposalScreen> uiProposalScreen;
    Ref<PlayerStatsHandler> playerStats;
    Ref<CameraController2> cameraController;
    /// The room's number, kept between the start and the offer that follows it.
    int shopNumber = 0;
};

} // namespace topfloor
