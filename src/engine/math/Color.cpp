/*
 * Builds colours from hex text and from hue, saturation and value.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cstdint>

namespace topfloor {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so stopping early rejects the
    // text.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff.
    if (text.size() == 6) bits = bits << 8 | 0xff;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float peak) {
        // Each channel is full within a sixth of a turn of its peak and gone a third away; at hue
        // 1/6 red and green are both 1, giving yellow.
        const float pure = Clamp01(std::abs(Repeat(hue - peak, 1) * 6 - 3) - 1);
        return value * LerpUnclamped(1, pure, saturation);
    };
    return {channel(0), channel(1.f / 3), channel(2.f / 3)};
}

} // namespace topfloor
