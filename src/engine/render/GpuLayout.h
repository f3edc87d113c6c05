#pragma once

#include <cstdint>

#include <glm/gtc/type_precision.hpp>

#include "engine/math/Color.h"

namespace topfloor {

// How the drawing code lays out vertices and per-draw data for the GPU. Only the render folder includes this.

/// One corner as the GPU reads it.
struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    glm::u8vec4 color;
    glm::u8vec4 bones{0};
    Vec4 weights{0};
};

/// The attribute slots that every built-in shader uses.
namespace attribute {
inline constexpr unsigned position = 0;
inline constexpr unsigned normal = 1;
inline constexpr unsigned uv = 2;
inline constexpr unsigned color = 3;
inline constexpr unsigned bones = 4;
inline constexpr unsigned weights = 5;
/// Four columns of an instance's world matrix, then its colour.
inline constexpr unsigned instanceWorld = 6;
inline constexpr unsigned instanceColor = 10;
} // namespace attribute

glm::u8vec4 PackColor(Color color);
/// Points the vertex attributes of the bound array at the bound vertex buffer of GpuVertex.
void DescribeVertexLayout();

} // namespace topfloor
