#pragma once

#include <string_view>

namespace topfloor::source {

// The built-in shaders' GLSL, without the version line and the keyword defines that the engine puts first.

/// How much of a surface's own colour shows through the fog at a distance, in both stages. The mode is a define
/// (FOG_MODE: 0 none, 1 linear, 2 exponential, 3 squared exponential), so that a pixel works out its own mode alone.
inline constexpr std::string_view fog = R"(
uniform vec3 uCameraPosition;
// Start, end and density.
uniform vec4 uFog;

float FogClear(vec3 world) {
#if FOG_MODE == 0
    return 1.0;
#else
    float distance = length(world - uCameraPosition);
#if FOG_MODE == 1
    float clear = (uFog.y - distance) / max(uFog.y - uFog.x, 0.0001);
#elif FOG_MODE == 2
    float clear = exp(-uFog.z * distance);
#else
    float clear = exp(-(uFog.z * distance) * (uFog.z * distance));
#endif
    return clamp(clear, 0.0, 1.0);
#endif
}
)";

/// The one vertex stage: every shader takes corners the same way, skinned or instanced as the variant says. The sky's
/// light and the sun's angle are worked out here, at the corners: every face is flat, so that its corners agree on
/// them, and what is left to each pixel is its colour, its shadow and its fog. Where no shadow is looked up, the light
/// goes in with the colour (CORNER_LIGHT); where the fog is at the corners too, the whole colour is done there.
inline constexpr std::string_view vertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
#ifdef SKINNED
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uBones[MAX_BONES];
#endif
#ifdef INSTANCED
layout(location = 6) in mat4 aWorld;
layout(location = 10) in vec4 aInstanceColor;
#else
uniform mat4 uWorld;
#endif
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
// How far off the face its shadow is looked up where the sun glances across it, in world units.
uniform float uShadowOffset;
uniform vec3 uSunDirection;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
out vec3 vWorld;
out vec2 vUV;
out vec4 vColor;
out vec4 vShadow;
#ifdef CORNER_LIGHT
uniform vec3 uSunColor;
#ifdef CORNER_COLOR
uniform vec4 _Color;
uniform float _Flash;
uniform vec4 _FlashColor;
uniform vec4 uFogColor;
#endif
#else
// The sky's light, and how squarely the sun falls on the face.
out vec4 vLight;
#endif
#ifdef CORNER_FOG
out float vFogClear;
#endif

// The inverse transpose, which keeps normals upright on unevenly scaled boxes, up to a length that does not matter:
// the cofactors, turned round where the world is mirrored.
mat3 NormalMatrix(mat3 world) {
    mat3 cofactors = mat3(cross(world[1], world[2]), cross(world[2], world[0]), cross(world[0], world[1]));
    return dot(world[0], cofactors[0]) < 0.0 ? -cofactors : cofactors;
}

vec3 Ambient(vec3 normal) {
    float up = normal.y;
    return up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
}

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
#ifdef ONE_BONE
    mat4 skin = uBones[int(aBones.x)];
#else
    mat4 skin = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y
              + uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
#endif
    local = skin * local;
    normal = mat3(skin) * normal;
#endif
#ifdef INSTANCED
    mat4 world = aWorld;
    vColor = aColor * aInstanceColor;
#else
    mat4 world = uWorld;
    vColor = aColor;
#endif
    vec4 position = world * local;
    vWorld = position.xyz;
    normal = normalize(NormalMatrix(mat3(world)) * normal);
    float facing = max(dot(normal, uSunDirection), 0.0);
#ifdef CORNER_LIGHT
    // With no shadow to look up, the corners know the whole of the light, and it rides in on their colour.
    vColor.rgb *= Ambient(normal) + uSunColor * facing;
#else
    vLight = vec4(Ambient(normal), facing);
#endif
    vUV = aUV;
    // Off the face along its normal, the further the more it slants from the sun: there the taps round the point
    // would find the face's own depth nearer the sun than the point, and shade it in stripes.
    float off = uShadowOffset * sqrt(1.0 - facing * facing);
    vShadow = uShadowMatrix * vec4(position.xyz + normal * off, 1.0);
#ifdef CORNER_FOG
    vFogClear = FogClear(position.xyz);
#endif
#ifdef CORNER_COLOR
    // Nothing is left to the pixels: the corners work out the whole colour, as the lit stage would at each pixel.
    vec3 shade = mix(vColor.rgb * _Color.rgb, _FlashColor.rgb, clamp(_Flash, 0.0, 1.0));
    vColor = vec4(mix(uFogColor.rgb, shade, vFogClear), vColor.a * _Color.a);
#endif
    gl_Position = uViewProjection * position;
}
)";

/// What every fragment stage starts with, after the fog's piece: the sun and its shadow, from what the corners worked
/// out, and the fog.
inline constexpr std::string_view lighting = R"(
in vec3 vWorld;
in vec2 vUV;
in vec4 vColor;
in vec4 vShadow;
#ifndef CORNER_LIGHT
in vec4 vLight;
#endif
out vec4 fragColor;
#ifdef CORNER_FOG
in float vFogClear;
#endif

uniform vec3 uSunColor;
uniform vec4 uFogColor;
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
// Strength, the size of one texel, and the depth bias.
uniform vec3 uShadowParams;
#endif

#ifdef TEXTURED
uniform sampler2D _MainTex;
vec4 MainTexture() { return texture(_MainTex, vUV); }
#else
// Untextured surfaces skip the lookup, which costs much where there is no GPU.
vec4 MainTexture() { return vec4(1.0); }
#endif

float Sunlit(float facing) {
#ifdef SHADOWS
    vec3 at = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0 || at.z >= 1.0) return 1.0;
    float depth = at.z - uShadowParams.z * (1.0 + 3.0 * (1.0 - facing));
#ifdef SOFT_SHADOWS
    // Four filtered taps a texel and a half apart give the soft edge; each costs dearly without a GPU.
    float step = uShadowParams.y * 1.5;
    float lit = texture(uShadowMap, vec3(at.xy + vec2(-step, -step), depth))
              + texture(uShadowMap, vec3(at.xy + vec2(step, -step), depth))
              + texture(uShadowMap, vec3(at.xy + vec2(-step, step), depth))
              + texture(uShadowMap, vec3(at.xy + vec2(step, step), depth));
    return mix(1.0, lit * 0.25, uShadowParams.x);
#else
    return mix(1.0, texture(uShadowMap, vec3(at.xy, depth)), uShadowParams.x);
#endif
#else
    return 1.0;
#endif
}

// The light on a lit surface, to multiply its colour by; with CORNER_LIGHT the colour carries it already.
vec3 Light() {
#ifdef CORNER_LIGHT
    return vec3(1.0);
#else
    float facing = vLight.w;
    // A face turned from the sun has no sunlight to lose, so its shadow is not looked up.
    if (facing <= 0.0) return vLight.rgb;
    return vLight.rgb + uSunColor * facing * Sunlit(facing);
#endif
}

// Worked out at each pixel, or at the corners where nothing reaches far past the fog's start (CORNER_FOG).
vec3 Fog(vec3 color) {
#ifdef CORNER_FOG
    return mix(uFogColor.rgb, color, vFogClear);
#elif FOG_MODE == 0
    return color;
#else
    return mix(uFogColor.rgb, color, FogClear(vWorld));
#endif
}
)";

/// Vertex colour times `_Color`, lit by the sun and the sky. `_Flash` whitens it, as on a hit.
inline constexpr std::string_view lit = R"(
uniform vec4 _Color;
uniform float _Flash;
uniform vec4 _FlashColor;

void main() {
#ifdef CORNER_COLOR
    fragColor = vColor;
#else
    vec4 albedo = vColor * _Color * MainTexture();
    vec3 color = albedo.rgb * Light();
    color = mix(color, _FlashColor.rgb, clamp(_Flash, 0.0, 1.0));
    fragColor = vec4(Fog(color), albedo.a);
#endif
}
)";

/// Vertex colour times `_Color`, as it is: for what glows or must read at any light.
inline constexpr std::string_view unlit = R"(
uniform vec4 _Color;
uniform float _Flash;
uniform vec4 _FlashColor;

void main() {
    vec4 color = vColor * _Color * MainTexture();
    color.rgb = mix(color.rgb, _FlashColor.rgb, clamp(_Flash, 0.0, 1.0));
    fragColor = color;
}
)";

/// Blended over what is behind it by its opacity: cones, glass, fading effects.
inline constexpr std::string_view transparent = R"(
uniform vec4 _Color;
uniform vec4 _TintColor;

void main() {
    vec4 color = vColor * _Color * _TintColor * MainTexture();
#ifndef FOG_OFF
    color.rgb = Fog(color.rgb);
#endif
    fragColor = color;
}
)";

/// Adds light to what is behind it: flashes, tracers, glows. `_TintColor` scales it.
inline constexpr std::string_view additive = R"(
uniform vec4 _TintColor;

void main() {
    vec4 color = vColor * _TintColor * MainTexture();
    fragColor = vec4(color.rgb * color.a, 1.0);
}
)";

/// A sweep of light up a figure, as a glow that passes: it shows within `_Shift` of the height of `_Position`.
inline constexpr std::string_view sweep = R"(
uniform vec4 _Color;
uniform vec4 _Position;
uniform float _Shift;
uniform float _Width;

void main() {
    float height = vWorld.y - _Position.y;
    float band = 1.0 - clamp(abs(height - _Shift * 2.0) / max(_Width, 0.05), 0.0, 1.0);
    float near = 1.0 - clamp(length(vWorld.xz - _Position.xz) / 2.0, 0.0, 1.0);
    vec4 color = _Color * vColor;
    fragColor = vec4(color.rgb * color.a * band * near, 1.0);
}
)";

/// A glint that crosses a small object once as `_Shift` runs from 0 to 1: a bright band, tilted from the lower left to
/// the upper right, passes over `_Width` either side of `_Position`. At 0 and outside 0..1 nothing shows.
inline constexpr std::string_view glint = R"(
uniform vec4 _Color;
uniform vec4 _Position;
uniform float _Shift;
uniform float _Width;

void main() {
    vec3 offset = vWorld - _Position.xyz;
    float along = (offset.x + offset.y) * 0.7071;
    float reach = max(_Width, 0.05);
    float centre = mix(-reach, reach, _Shift);
    float band = 1.0 - clamp(abs(along - centre) / (0.35 * reach), 0.0, 1.0);
    float on = step(0.001, _Shift) * step(_Shift, 0.999);
    vec4 color = _Color * vColor;
    fragColor = vec4(color.rgb * color.a * band * on, 1.0);
}
)";

/// Fills a bar or a ring up to `_Fill` along its first texture coordinate, in `_Color`, and the rest in `_BackColor`.
inline constexpr std::string_view fill = R"(
uniform vec4 _Color;
uniform vec4 _BackColor;
uniform float _Fill;

void main() {
    vec4 color = vUV.x <= _Fill ? _Color : _BackColor;
    fragColor = vColor * color;
}
)";

/// Writes depth alone, for the shadow map.
inline constexpr std::string_view shadowCaster = R"(
void main() {
    fragColor = vec4(1.0);
}
)";

/// The colour of each corner as it is, for debug lines.
inline constexpr std::string_view vertexColor = R"(
void main() {
    fragColor = vColor;
}
)";

/// A flat colour where a wall hides a marked figure.
inline constexpr std::string_view silhouette = R"(
uniform vec4 uSilhouetteColor;

void main() {
    fragColor = uSilhouetteColor;
}
)";

} // namespace topfloor::source
