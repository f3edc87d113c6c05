#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class CanvasGroup;
class Text;

/// The tap-to-play menu over the first level of a contract. A tap anywhere fades it away and starts the level.
class UIMainMenu2 : public Behaviour {
public:
    static void Describe(Fields<UIMainMenu2>& fields);

    /// Frames the agent under the menu; the level start activates the menu first.
    void Appear();
    /// The menu's one way out: starts the level, once, while the menu fades.
    void OnTap();

    Event<> EventClose;

private:
    void Update() override;

    Ref<CanvasGroup> canvasGroup;
    /// The pulsing prompt: its opacity swings by `fadeAmpl` around 0.7, `fadeFreq` radians a second.
    Ref<Text> tapText;
    float fadeFreq = 4;
    float fadeAmpl = 0.25f;
    /// A second tap on the fading menu must not start the level again.
    bool tapped = false;
};

} // namespace topfloor
