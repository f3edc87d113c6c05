/*
 * Packs colours into bytes and tells GL how a GpuVertex lies in memory, for the vertex array and
 * array buffer that the caller has bound.
 */
#include "engine/render/GpuLayout.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace topfloor {

glm::u8vec4 PackColor(Color color) {
    // Clamping keeps the cast in range, and the added 0.5 rounds to the nearest: 0.5 becomes
    // 127.5, then 128, while 1 becomes 255.5 and is cut to 255.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255.f + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void DescribeVertexLayout() {
    constexpr GLsizei stride = sizeof(GpuVertex);
    // With a buffer bound, GL takes this pointer as a byte offset into it.
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(attribute::position);
    glVertexAttribPointer(attribute::position, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(attribute::normal);
    glVertexAttribPointer(attribute::normal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(attribute::uv);
    glVertexAttribPointer(attribute::uv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(attribute::color);
    // Normalised, so a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(attribute::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(attribute::bones);
    // Not normalised: a byte of 7 arrives as 7.
    glVertexAttribPointer(attribute::bones, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, at(offsetof(GpuVertex, bones)));
    glEnableVertexAttribArray(attribute::weights);
    glVertexAttribPointer(attribute::weights, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, weights)));
}

} // namespace topfloor
