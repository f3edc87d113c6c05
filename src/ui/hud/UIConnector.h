#pragma once

#include "framework/SingletonMono.h"

namespace topfloor {

class UIGameMenu;

/// The canvas's registry of screens, through which the game reaches them.
class UIConnector : public SingletonMono<UIConnector> {
public:
    static void Describe(Fields<UIConnector>& fields);

    /// The heads-up display of play.
    static Ref<UIGameMenu> GetGameMenu() { return instance->gameMenu; }

private:
    Ref<UIGameMenu> gameMenu;
};

} // namespace topfloor
