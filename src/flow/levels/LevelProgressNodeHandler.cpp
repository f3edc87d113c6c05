/*
 * Drives one progress strip, found on first use and then kept. The public methods ask Node() for
 * it first and do nothing without one, so their later direct uses of the field are not null.
 */
#include "flow/levels/LevelProgressNodeHandler.h"

#include "economy/AudioManager.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "ui/hud/UIController.h"
#include "ui/hud/UILevelProgessNode.h"

namespace topfloor {

void LevelProgressNodeHandler::Describe(Fields<LevelProgressNodeHandler>& fields) {
    fields.Add("levelProgressNode", &LevelProgressNodeHandler::levelProgressNode);
}

Ref<UILevelProgessNode> LevelProgressNodeHandler::Node() {
    // A level that names no strip takes the one on the shared canvas.
    if (!levelProgressNode && UIController::instance) levelProgressNode = UIController::instance->LevelProgressNode();
    return levelProgressNode;
}

void LevelProgressNodeHandler::ShowProgressBar(bool finished) {
    if (!Node()) return;
    levelProgressNode->GetObject().SetActive(true);
    levelProgressNode->Fade(true, finished);
    if (finished && GameConnector::instance) {
        if (const Ref<Component> player = GameConnector::Player().As<Component>()) {
            AudioManager::PlayAtPosition(AudioPack::AudioPlace::UI_Popup_Apear, player->GetTransform().Position());
        }
    }
    const Ref<LevelManager>& levels = LevelManager::instance;
    // The strip is filled from LevelManager's fields, which still name the finished level after
    // the save has moved on. With no campaign the pack is null and the strip fades in without
    // being built.
    if (const Ref<LevelPack> pack = levels->GetPack()) {
        levelProgressNode->Build(*pack, levels->CurrentPack(), levels->CurrentLevel(), true, false, finished);
    }
}

// Asks only for the fade; switching the object off is left to SetNodeActive.
void LevelProgressNodeHandler::HideProgressBar() {
    if (Node()) levelProgressNode->Fade(false, false);
}

void LevelProgressNodeHandler::SetNodeActive(bool active) {
    if (Node()) levelProgressNode->GetObject().SetActive(active);
}

} // namespace topfloor
