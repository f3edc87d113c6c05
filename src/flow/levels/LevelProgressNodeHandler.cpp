#include "flow/levels/LevelProgressNodeHandler.h"

namespace topfloor {

void LevelProgressNodeHandler::Describe(Fields<LevelProgressNodeHandler>&) {}

void LevelProgressNodeHandler::ShowProgressBar(bool) {}

void LevelProgressNodeHandler::HideProgressBar() {}

void LevelProgressNodeHandler::SetNodeActive(bool) {}

} // namespace topfloor
