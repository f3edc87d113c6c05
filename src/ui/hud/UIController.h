#pragma once

#include "framework/SingletonMono.h"

namespace topfloor {

class FloatingJoystick;
class Image;
class UIConnector;
class UICurrencyNode2;
class UILevelProgessNode;

/// The canvas's own controller. When the canvas wakes it switches on what is always there (the stick, the gold
/// counter, the flash, the screen transition) and leaves every other screen as the scene has it. It sits beside the
/// registry, whose screens it reaches.
class UIController : public SingletonMono<UIController> {
public:
    static void Describe(Fields<UIController>& fields);

    const Ref<Image>& Flash() const { return flash; }
    const Ref<UICurrencyNode2>& CurrencyNode() const { return currencyNode; }
    const Ref<FloatingJoystick>& Joystick() const { return joystick; }
    /// The contract's progress strip at the top of the display.
    const Ref<UILevelProgessNode>& LevelProgressNode() const { return levelProgressNode; }

private:
    void Awake() override;

    Ref<Image> flash;
    Ref<UICurrencyNode2> currencyNode;
    Ref<FloatingJoystick> joystick;
    Ref<UILevelProgessNode> levelProgressNode;
    Ref<UIConnector> _connector;
};

} // namespace topfloor
