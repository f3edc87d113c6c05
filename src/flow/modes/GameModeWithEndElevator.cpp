/*
 * Ties a level's end to its exit. Init looks up the exit and subscribes to its enter and rise
 * events, which end the gameplay and switch off the agent's shadows.
 */
#include "flow/modes/GameModeWithEndElevator.h"

#include "economy/outfits/CharacterCustomization.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "framework/DLog.h"

namespace topfloor {

void GameModeWithEndElevator::Describe(Fields<GameModeWithEndElevator>& fields) {
    fields.Inherit<GameMode>();
    fields.Add("levelManager", &GameModeWithEndElevator::levelManager);
    fields.Add("levelEndFunctions", &GameModeWithEndElevator::levelEndFunctions);
}

void GameModeWithEndElevator::Init() {
    endNode = LevelEndNode::instance;
    playerCustomization = GameConnector::PlayerCustomization();
    // Without an exit nothing is subscribed and endNode stays null, so later users must check it.
    if (!endNode) {
        DLog::Error("No Elevator but default level, wait what?", DLog::Level::Normal, &Owner());
        return;
    }
    // The lambdas call virtual methods, so a derived mode's override answers the event.
    endNode->eventEnter += {&Owner(), [this] { OnElevatorEnter(); }};
    endNode->eventRise += {&Owner(), [this] { OnElevatorRise(); }};
}

void GameModeWithEndElevator::OnElevatorEnter() {
    levelEndFunctions->GameplayEnds();
}

void GameModeWithEndElevator::OnElevatorRise() {
    if (playerCustomization) playerCustomization->DisableShadows();
}

} // namespace topfloor
