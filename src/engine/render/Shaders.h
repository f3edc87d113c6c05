#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace topfloor {

/// The most bones that a skinned mesh can move.
inline constexpr int maxBones = 40;

/// How a built-in shader blends into what is behind it.
enum class Blend { Opaque, Alpha, Additive };

/// One of the engine's built-in shaders, as materials name it.
struct ShaderInfo {
    std::string_view name;
    /// Smaller is drawn first: opaque surfaces at 2000, see-through ones from 3000 on, back to front.
    int queue;
    Blend blend;
    bool depthWrite;
    /// False draws both faces.
    bool cullBack;
    /// False for what light, shadow and fog leave alone.
    bool lit;
    std::string_view fragment;
};

/// Throws std::invalid_argument when no built-in shader has that name.
const ShaderInfo& FindShader(std::string_view name);

/// A compiled program: a shader's source with a set of keywords defined.
class GpuProgram {
public:
    /// One of the uniforms that a material or property block feeds: a name that begins with an underscore.
    struct Property {
        std::string name;
        unsigned type;
        int location;
        int textureUnit;
    };

    GpuProgram(std::string_view vertex, std::string_view fragment, const std::vector<std::string>& defines);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    unsigned Id() const { return id; }
    /// -1 when the program has no such uniform, or the compiler dropped it.
    int Location(std::string_view uniform) const;
    const std::vector<Property>& Properties() const { return properties; }

private:
    unsigned id = 0;
    std::map<std::string, int, std::less<>> locations;
    std::vector<Property> properties;
};

/// What the engine adds to a material's keywords for one draw, as bits.
namespace Variant {
inline constexpr unsigned plain = 0;
inline constexpr unsigned skinned = 1;
inline constexpr unsigned instanced = 2;
inline constexpr unsigned shadowed = 4;
inline constexpr unsigned textured = 8;
/// With `shadowed`: the shadow's edge is blended over several texels.
inline constexpr unsigned soft = 16;
/// With `skinned`: every corner follows one bone alone, so the blend of four is skipped.
inline constexpr unsigned oneBone = 32;
/// The fog is worked out at the corners and blended across the faces, instead of at each pixel.
inline constexpr unsigned cornerFog = 64;
/// The whole of the light is worked out at the corners and multiplies their colour: for lit surfaces without
/// `shadowed`, whose faces are flat, so that it is the same on every pixel as at the corners.
inline constexpr unsigned cornerLight = 128;
/// The fog's mode (0 none, 1 linear, 2 exponential, 3 squared exponential) times this, so that each pixel does its
/// own mode's sum alone.
inline constexpr unsigned fogModeUnit = 256;
} // namespace Variant

/// The programs compiled so far, one for each shader, variant and set of keywords. Needs the Window's context.
class Programs : public Service {
public:
    GpuProgram& Get(const ShaderInfo& shader, unsigned variant, const std::vector<std::string>& keywords);
    /// The depth-only program that shadow maps are drawn with.
    GpuProgram& ShadowCaster(unsigned variant);
    /// Each corner's own colour, unlit.
    GpuProgram& VertexColor();
    /// The flat colour in which hidden figures show through walls.
    GpuProgram& Silhouette(unsigned variant);

private:
    GpuProgram& Make(const std::string& key, std::string_view fragment, unsigned variant,
                     const std::vector<std::string>& keywords);

    std::map<std::string, std::unique_ptr<GpuProgram>, std::less<>> programs;
};

} // namespace topfloor
