/*
 * Adds the panel and five helper classes to the registry in one call; a class left out of the list
 * is not registered here.
 */
#include "ui/debug/Register.h"

#include "ui/debug/BossRewardCalculatorTest.h"
#include "ui/debug/DebugLogger.h"
#include "ui/debug/DebugPlayHotkeys.h"
#include "ui/debug/DebugUI.h"
#include "ui/debug/FpsCounterAlt.h"
#include "ui/debug/VariableChanger.h"

namespace topfloor {

void RegisterDebugUI(ClassRegistry& classes) {
    classes.Add<DebugUI, DebugLogger, FpsCounterAlt, VariableChanger, BossRewardCalculatorTest, DebugPlayHotkeys>();
}

} // namespace topfloor
