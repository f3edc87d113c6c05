/*
 * Edits and tests a layer mask with plain bit operations: or sets, and-not clears, xor flips. The
 * named forms first look the name up and turn it into one bit, then do the same.
 */
#include "framework/LayerExtensions.h"

#include <cstdint>

namespace topfloor {

namespace {

// The number is taken as ready-made bits, not as a layer number: 5 (binary 101) addresses layers 0
// and 2 together.
std::uint32_t BitsOf(int layer) {
    return static_cast<std::uint32_t>(layer);
}

/// The named layer's bit, or none for a name that is no layer.
std::uint32_t BitOf(std::string_view name) {
    const std::optional<int> layer = Layers::Find(name);
    return layer ? LayerMask::Only(*layer).bits : 0;
}

} // namespace

void LayerExtensions::Activate(LayerMask& mask, int layer) {
    mask.bits |= BitsOf(layer);
}
void LayerExtensions::Deactivate(LayerMask& mask, int layer) {
    mask.bits &= ~BitsOf(layer);
}
void LayerExtensions::Toggle(LayerMask& mask, int layer) {
    mask.bits ^= BitsOf(layer);
}
void LayerExtensions::Activate(LayerMask& mask, std::string_view name) {
    mask.bits |= BitOf(name);
}
void LayerExtensions::Deactivate(LayerMask& mask, std::string_view name) {
    // An unknown name gives 0, whose complement keeps every bit.
    mask.bits &= ~BitOf(name);
}
void LayerExtensions::Toggle(LayerMask& mask, std::string_view name) {
    mask.bits ^= BitOf(name);
}
bool LayerExtensions::Includes(LayerMask mask, int layer) {
    return mask.Includes(layer);
}
bool LayerExtensions::Includes(LayerMask mask, std::string_view name) {
    const std::uint32_t bit = BitOf(name);
    return bit != 0 && (mask.bits & bit) != 0;
}

} // namespace topfloor
