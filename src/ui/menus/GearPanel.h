#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace topfloor {

class Image;

/// The motions of a settings panel that unfolds under its gear: the two settings screens share them. The panel is its
/// background image, which grows to show the buttons; the gear turns as it opens and closes. Each button is the parent
/// of its image.
namespace GearPanel {

/// The buttons fade in one after another, this far apart.
inline constexpr float buttonStagger = 0.05f;

/// Grows the background to `size` and turns the gear open.
void Unfold(Image& background, Image& gear, Vec2 size);
/// Shrinks the background to `size` and turns the gear closed; at once when `instant`.
void Fold(Image& background, Image& gear, Vec2 size, bool instant);
/// Shows or hides the button that holds `image`.
void ShowButtonOf(const Image& image, bool shown);
/// Shows the button that holds `image`, and fades the image in from `zeroColor` after `delay`.
void FadeInButton(Image& image, Color zeroColor, float delay);

} // namespace GearPanel

} // namespace topfloor
