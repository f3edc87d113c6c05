/*
 * Turns a shader's name, variant bits and keywords into a linked GL program, compiled at its first
 * request and kept for later ones. The public getters settle the variant and a cache key, then the
 * cache either returns the program it has or turns the bits into defines and builds a new one. The
 * build joins the header, the fog's piece and the stage's own source, then reads back the uniforms
 * so that callers can set them by name. It makes GL calls, so a context must be current, and a
 * failure to compile or link is thrown with the driver's log.
 */
#include "engine/render/Shaders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/ShaderSources.h"

namespace topfloor {
namespace {

constexpr int firstPropertyUnit = 0;

// The blended entries write no depth, so they do not hide what is drawn after them. Both Lit
// entries share one source, yet get separate programs, as the name is part of the cache key.
const std::array shaders{
    ShaderInfo{"Lit", 2000, Blend::Opaque, true, true, true, source::lit},
    ShaderInfo{"Lit Double Sided", 2000, Blend::Opaque, true, false, true, source::lit},
    ShaderInfo{"Unlit", 2000, Blend::Opaque, true, true, false, source::unlit},
    ShaderInfo{"Transparent", 3000, Blend::Alpha, false, false, false, source::transparent},
    ShaderInfo{"Additive", 3100, Blend::Additive, false, false, false, source::additive},
    ShaderInfo{"Sweep", 3100, Blend::Additive, false, true, false, source::sweep},
    ShaderInfo{"Glint", 3100, Blend::Additive, false, true, false, source::glint},
    ShaderInfo{"Fill", 3000, Blend::Alpha, false, false, false, source::fill},
};

unsigned Compile(unsigned stage, const std::string& text) {
    const unsigned shader = glCreateShader(stage);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) {
        std::array<char, 2048> log{};
        // The log goes with the shader, so it is copied out before the delete; a longer one is cut
        // to fit, still with its closing zero.
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("a built-in shader does not compile: {}", log.data()));
    }
    return shader;
}

// GLSL wants the version line first, and the defines must precede the source that tests them.
// Fragment stages have no default precision for floats, so one is set here. MAX_BONES sizes the
// vertex stage's `uBones`.
std::string Header(const std::vector<std::string>& defines) {
    std::string header = "#version 300 es\n";
    for (const std::string& define : defines) header += fmt::format("#define {}\n", define);
    header += fmt::format("#define MAX_BONES {}\nprecision highp float;\nprecision mediump sampler2D;\n", maxBones);
    return header;
}

std::vector<std::string> Defines(unsigned variant, const std::vector<std::string>& keywords) {
    std::vector<std::string> defines;
    if (variant & Variant::skinned) defines.emplace_back("SKINNED");
    if (variant & Variant::instanced) defines.emplace_back("INSTANCED");
    if (variant & Variant::shadowed) defines.emplace_back("SHADOWS");
    if (variant & Variant::textured) defines.emplace_back("TEXTURED");
    if (variant & Variant::soft) defines.emplace_back("SOFT_SHADOWS");
    if (variant & Variant::oneBone) defines.emplace_back("ONE_BONE");
    if (variant & Variant::cornerFog) defines.emplace_back("CORNER_FOG");
    if (variant & Variant::cornerLight) defines.emplace_back("CORNER_LIGHT");
    // With the fog at the corners too and no texture, the corners know the whole colour of a lit surface.
    if ((variant & Variant::cornerLight) && (variant & Variant::cornerFog) && !(variant & Variant::textured))
        defines.emplace_back("CORNER_COLOR");
    // The mode sits above the flag bits: variant 517 is 2 * 256 + 4 + 1, so 517 / 256 % 4 gives
    // mode 2, with SHADOWS and SKINNED from the rest.
    defines.push_back(fmt::format("FOG_MODE {}", variant / Variant::fogModeUnit % 4));
    // A keyword with any other character, such as a space, is left out silently, though it still
    // counts in the cache key.
    for (const std::string& keyword : keywords) {
        // A keyword becomes a define, so it may hold only what a name may.
        if (!keyword.empty() && std::ranges::all_of(keyword, [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
            }))
            defines.push_back(keyword);
    }
    return defines;
}

} // namespace

const ShaderInfo& FindShader(std::string_view name) {
    for (const ShaderInfo& shader : shaders) {
        if (shader.name == name) return shader;
    }
    throw std::invalid_argument(fmt::format("there is no built-in shader named \"{}\"", name));
}

// Both stages get the same defines, so that the outputs of one match the inputs of the other. The
// fog comes first because later pieces call `FogClear`.
GpuProgram::GpuProgram(std::string_view vertex, std::string_view fragment, const std::vector<std::string>& defines) {
    const std::string header = Header(defines);
    const std::string common = header + std::string(source::fog);
    const unsigned vertexStage = Compile(GL_VERTEX_SHADER, common + std::string(vertex));
    const unsigned fragmentStage =
        Compile(GL_FRAGMENT_SHADER, common + std::string(source::lighting) + std::string(fragment));
    id = glCreateProgram();
    glAttachShader(id, vertexStage);
    glAttachShader(id, fragmentStage);
    glLinkProgram(id);
    // While attached, the stages are only marked for deletion; they go with the program.
    glDeleteShader(vertexStage);
    glDeleteShader(fragmentStage);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(id, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("a built-in shader does not link: {}", log.data()));
    }

    // `glUniform1i` below writes to the program in use, so this must come first. The program is
    // still bound when the constructor returns.
    glUseProgram(id);
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    int unit = firstPropertyUnit;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), name.size(), nullptr, &size, &type, name.data());
        std::string uniform = name.data();
        // GL reports an array as `uBones[0]`; it is stored as `uBones`, the name callers ask for.
        if (uniform.ends_with("[0]")) uniform.resize(uniform.size() - 3);
        const int location = glGetUniformLocation(id, uniform.c_str());
        locations.emplace(uniform, location);
        if (uniform.starts_with('_')) {
            const bool sampler = type == GL_SAMPLER_2D;
            if (sampler) glUniform1i(location, unit);
            // Samplers take units 0, 1 and so on in the order GL lists them; other properties get
            // -1.
            properties.push_back({uniform, type, location, sampler ? unit++ : -1});
        }
    }
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(id);
}

// GL ignores a uniform set at -1, so callers need not check.
int GpuProgram::Location(std::string_view uniform) const {
    const auto found = locations.find(uniform);
    return found == locations.end() ? -1 : found->second;
}

GpuProgram& Programs::Get(const ShaderInfo& shader, unsigned variant, const std::vector<std::string>& keywords) {
    // Each pixel of a lit surface is left only its shadow to look up; without one, its light is done at the corners.
    if (shader.lit && !(variant & Variant::shadowed)) variant |= Variant::cornerLight;
    // Built after the corner light bit is added: Lit with variant 8 becomes "Lit/136", the same
    // program as when the caller sets that bit.
    std::string key = fmt::format("{}/{}", shader.name, variant);
    for (const std::string& keyword : keywords) key += " " + keyword;
    return Make(key, shader.fragment, variant, keywords);
}

GpuProgram& Programs::ShadowCaster(unsigned variant) {
    // These bits change nothing in a flat output, so dropping them lets variants share a program:
    // 13 becomes 1.
    const unsigned plain = variant & ~(Variant::shadowed | Variant::textured | Variant::soft);
    return Make(fmt::format("shadow/{}", plain), source::shadowCaster, plain, {});
}

GpuProgram& Programs::VertexColor() {
    return Make("vertex colour", source::vertexColor, Variant::plain, {});
}

GpuProgram& Programs::Silhouette(unsigned variant) {
    const unsigned plain = variant & ~(Variant::shadowed | Variant::textured | Variant::soft);
    return Make(fmt::format("silhouette/{}", plain), source::silhouette, plain, {});
}

GpuProgram& Programs::Make(const std::string& key, std::string_view fragment, unsigned variant,
                           const std::vector<std::string>& keywords) {
    const auto found = programs.find(key);
    if (found != programs.end()) return *found->second;
    auto program = std::make_unique<GpuProgram>(source::vertex, fragment, Defines(variant, keywords));
    // The map holds pointers, so returned references stay valid as it grows. A build that throws
    // stores nothing, and the next request tries again.
    return *programs.emplace(key, std::move(program)).first->second;
}

} // namespace topfloor
