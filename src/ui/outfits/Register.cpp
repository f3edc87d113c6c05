#include "ui/outfits/Register.h"

#include "ui/outfits/UIOutfitPreview.h"
#include "ui/outfits/UIOutfitScreen.h"

namespace topfloor {

void RegisterOutfitScreens(ClassRegistry& classes) {
    classes.Add<UIOutfitPreview, UIOutfitScreen>();
}

} // namespace topfloor
