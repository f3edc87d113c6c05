/*
 * Adds the seven outfit UI classes to the class registry in one call, so that start-up code needs
 * to know this one function and not each class.
 */
#include "ui/outfits/Register.h"

#include "ui/outfits/UIMenuOutfitsButton.h"
#include "ui/outfits/UIOutfitImage.h"
#include "ui/outfits/UIOutfitPreview.h"
#include "ui/outfits/UIOutfitScreen.h"
#include "ui/outfits/UIOutfitScreenMenu.h"
#include "ui/outfits/UIOutfitScroll.h"
#include "ui/outfits/UIOutfitScrollElement.h"

namespace topfloor {

void RegisterOutfitScreens(ClassRegistry& classes) {
    classes.Add<UIMenuOutfitsButton, UIOutfitScreenMenu, UIOutfitScroll, UIOutfitScrollElement>();
    classes.Add<UIOutfitPreview, UIOutfitScreen, UIOutfitImage>();
}

} // namespace topfloor
