#pragma once

#include <string_view>

#include "engine/scene/Layers.h"

namespace topfloor {

/// Edits and tests layer masks. The int forms of Activate, Deactivate and Toggle take layer bits, while the int form
/// of Includes takes a layer number; the named forms all address the named layer's single bit. A name that is no
/// layer leaves the mask as it is and is never included.
struct LayerExtensions {
    static void Activate(LayerMask& mask, int layer);
    static void Deactivate(LayerMask& mask, int layer);
    static void Toggle(LayerMask& mask, int layer);
    static void Activate(LayerMask& mask, std::string_view name);
    static void Deactivate(LayerMask& mask, std::string_view name);
    static void Toggle(LayerMask& mask, std::string_view name);
    /// Whether layer number `layer` (0..31) is in the mask.
    static bool Includes(LayerMask mask, int layer);
    static bool Includes(LayerMask mask, std::string_view name);
};

} // namespace topfloor
