#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace topfloor {

class Camera;
class RectTransform;
class Text;

/// The rise of a praise or streak word: the label comes on squashed and springs to shape, rises 350 over 2 s and
/// fades from its first second, then switches off; when `returns`, it goes back to where it stood after the rise.
void PopWord(Text& label, const std::string& word, Color color, bool returns);

/// A world point as `camera` sees it, on `canvas` measured from its centre.
Vec2 WorldPointOnCanvas(const Camera& camera, const RectTransform& canvas, Vec3 worldPosition);

} // namespace topfloor
