#pragma once

#include "framework/SingletonMono.h"

namespace topfloor {

class UIBossHPBar;
class UIGameMenu;

/// The canvas's registry of screens. Each screen placed on the canvas has its field here, and the game reaches it
/// through the static getter without searching. The getters check nothing: a field left empty answers an empty
/// reference.
class UIConnector : public SingletonMono<UIConnector> {
public:
    static void Describe(Fields<UIConnector>& fields);

    /// The heads-up display of play.
    static Ref<topfloor::UIGameMenu> GetGameMenu() { return instance->uiGameMenu; }
    /// The boss's health bar at the top of the screen.
    static Ref<topfloor::UIBossHPBar> GetBossHPBar() { return instance->uiBossHPBar; }

    /// The same screens, of this registry.
    Ref<topfloor::UIGameMenu> UIGameMenu() const { return uiGameMenu; }
    Ref<topfloor::UIBossHPBar> UIBossHPBar() const { return uiBossHPBar; }

private:
    // The screens, in the order of the canvas's list.
    Ref<topfloor::UIGameMenu> uiGameMenu;
    Ref<topfloor::UIBossHPBar> uiBossHPBar;
};

} // namespace topfloor
