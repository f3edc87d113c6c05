/*
 * Enters the customise screen's assets and behaviours in the class registry, in two batches. The
 * plain structs inside `CustomizeSettings` are not listed, because they are no scene classes of
 * their own but parts of that asset's fields.
 */
#include "ui/customise/Register.h"

#include "ui/customise/ChestRoom.h"
#include "ui/customise/CustomizeBtn.h"
#include "ui/customise/CustomizeLebel.h"
#include "ui/customise/CustomizeMark.h"
#include "ui/customise/CustomizeNode.h"
#include "ui/customise/CustomizeScrollNode.h"
#include "ui/customise/CustomizeSettings.h"
#include "ui/customise/UIScroll.h"
#include "ui/customise/UIScrollDots.h"
#include "ui/customise/UnlockRandomBtn.h"
#include "ui/customise/WidgetBench.h"

namespace topfloor {

void RegisterCustomise(ClassRegistry& classes) {
    classes.Add<CustomizeSettings, CustomizeNode, CustomizeMark, CustomizeLebel, CustomizeScrollNode, CustomizeBtn,
                UnlockRandomBtn>();
    classes.Add<UIScroll, UIScrollDots, ChestRoom, WidgetBench>();
}

} // namespace topfloor
