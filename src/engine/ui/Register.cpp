/*
 * Adds the interface classes to the class registry in one call: elements and graphics first, then
 * controls and text meshes, then layout components; a new interface class needs a place in these
 * lists.
 */
#include "engine/Register.h"

#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace topfloor {

void RegisterInterface(ClassRegistry& classes) {
    classes.Add<Sprite, RectTransform, Canvas, CanvasGroup, Mask, Image, RawImage, Text>();
    classes.Add<Button, Toggle, Slider, ScrollRect, TextMesh>();
    classes.Add<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter>();
}

} // namespace topfloor
