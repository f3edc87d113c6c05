/*
 * Queues interface triangles and draws them in the order in which they were added, blended over
 * the framebuffer. Add appends to one shared vertex list and one index list, and joins neighbours
 * of the same texture and clip into a batch. Flush uploads both lists, makes one draw for each
 * batch and empties the queue. The GL objects are made by the first Flush that has something to
 * draw, so a context must be current there, and again in the destructor once they exist.
 */
#include "engine/ui/CanvasPainter.h"

#include <GLES3/gl3.h>

#include "engine/platform/Window.h"

namespace topfloor {
namespace {

// The locations must match the attribute numbers in Prepare. Pixels become clip space: on a screen
// 1080 wide, x = 0 gives -1, 540 gives 0 and 1080 gives 1. Height is not flipped, so y = 0 is the
// bottom edge, as it is for glScissor.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 effect;
uniform vec2 screen;
out vec2 sampleAt;
out vec4 tint;
out vec3 touch;
void main() {
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
    sampleAt = uv;
    tint = color;
    touch = effect;
}
)";

constexpr const char* fragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 sampleAt;
in vec4 tint;
in vec3 touch;
out vec4 result;
void main() {
    // touch: how far across the element, the flash towards white, the share of the width shown.
    if (touch.z < 1.0 && touch.x > touch.z) discard;
    result = texture(picture, sampleAt) * tint;
    result.rgb = mix(result.rgb, vec3(1.0), touch.y);
}
)";

// The caller owns the shader that is returned. A failure throws with the compiler's log, cut to
// what fits the array.
unsigned Compile(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("the interface shader does not compile: ") + log);
    }
    return shader;
}

} // namespace

CanvasPainter::~CanvasPainter() {
    // The program is the first object that Prepare makes, so zero means that there is nothing to
    // delete and no context is needed.
    if (!program) return;
    glDeleteProgram(program);
    glDeleteBuffers(1, &buffer);
    glDeleteBuffers(1, &elements);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteTextures(1, &white);
}

void CanvasPainter::Prepare() {
    if (program) return;
    program = glCreateProgram();
    const unsigned vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion; it lives on until the program lets go of it.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    screenLocation = glGetUniformLocation(program, "screen");

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glGenBuffers(1, &elements);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The vertex array remembers this binding, so it has to be bound before the element buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, effect)));
    glBindVertexArray(0);

    // Elements without a texture sample this single white pixel. White times the tint is the tint,
    // so one shader serves both kinds.
    const std::uint8_t opaque[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, opaque);
    // The default filter expects mipmaps, and a texture without them would count as incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void CanvasPainter::Add(const UiMesh& mesh, const Texture* texture, const std::optional<Rect>& clip) {
    // A mesh counts its vertices from 0, so its indices are shifted past those already queued:
    // after 8 vertices, triangle 0, 1, 2 becomes 8, 9, 10.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const std::size_t first = indices.size();
    // A triangle whose corners are all fully clear leaves every pixel as it was, yet would cost its whole area: an
    // invisible panel that only catches touches covers the screen.
    const auto clear = [&](std::uint32_t index) { return mesh.vertices[index].color.a <= 0.f; };
    for (std::size_t at = 0; at + 2 < mesh.indices.size(); at += 3) {
        const std::uint32_t a = mesh.indices[at], b = mesh.indices[at + 1], c = mesh.indices[at + 2];
        if (clear(a) && clear(b) && clear(c)) continue;
        indices.insert(indices.end(), {base + a, base + b, base + c});
    }
    const std::size_t count = indices.size() - first;
    // Leaving before the vertices are copied keeps a wholly clear element out of the upload, and
    // keeps it from splitting a batch.
    if (count == 0) return;
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    // Only the last batch may grow. Joining an earlier one would paint this element beneath what
    // was added in between, so textures A, B, A take three draws. The texture is held as a bare
    // pointer and must live until Flush or Discard.
    if (!batches.empty() && batches.back().texture == texture && batches.back().clip == clip) {
        batches.back().count += count;
    } else {
        batches.push_back({texture, clip, first, count});
    }
}

void CanvasPainter::Flush() {
    if (batches.empty()) return;
    Prepare();
    const glm::ivec2 size = Window::Size();
    glViewport(0, 0, size.x, size.y);
    // The order of drawing alone decides what covers what, and elements mirrored by a negative
    // scale must show too.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque framebuffer stays opaque: 0.5 over 1 gives 0.5 +
    // 1 * 0.5 = 1, while the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform2f(screenLocation, static_cast<float>(size.x), static_cast<float>(size.y));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches) {
        // A texture whose handle is 0 falls back to the white pixel as well.
        const unsigned handle = batch.texture ? batch.texture->Handle() : 0;
        glBindTexture(GL_TEXTURE_2D, handle ? handle : white);
        if (batch.clip) {
            const Rect& clip = *batch.clip;
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(clip.min.x)), static_cast<GLint>(std::floor(clip.min.y)),
                      static_cast<GLsizei>(std::ceil(clip.size.x)), static_cast<GLsizei>(std::ceil(clip.size.y)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // With an element buffer bound, the last argument is an offset in bytes: a batch that
        // starts at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.first * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    // Left on, the scissor would also cut later clears and draws that have nothing to do with the
    // interface.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    vertices.clear();
    indices.clear();
    batches.clear();
}

} // namespace topfloor
