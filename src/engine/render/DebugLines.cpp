/*
 * Collects coloured lines and draws them over a camera's picture. DrawLine only stores a line with
 * its time of expiry and makes no GL call. Draw later drops the spent lines and calls Submit
 * twice, first for lines that the scene can hide, then for those that show through it. The GL
 * objects are made at the first Draw that has a line to show, and the destructor skips them if
 * that never came.
 */
#include "engine/render/DebugLines.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuLayout.h"
#include "engine/render/Shaders.h"

namespace topfloor {

DebugLines::DebugLines() = default;

DebugLines::~DebugLines() {
    if (buffer) glDeleteBuffers(1, &buffer);
    if (array) glDeleteVertexArrays(1, &array);
}

bool DebugLines::IsShown() {
    return Application::Settings().developer;
}

void DebugLines::DrawLine(Vec3 from, Vec3 to, Color color, float duration, bool depthTest) {
    if (!IsShown()) return;
    Use<DebugLines>().lines.push_back({from, to, color, Time::Precise() + std::max(duration, 0.f), false, depthTest});
}

void DebugLines::Draw(const Camera& camera) {
    const double now = Time::Precise();
    // A line goes only once it has been drawn and its time is up. With a duration of 0 it expires
    // at the moment it was added, yet the unset mark carries it through one Draw, and the next
    // removes it.
    std::erase_if(lines, [&](const Line& line) { return line.drawn && now >= line.expires; });
    if (lines.empty()) return;
    for (Line& line : lines) line.drawn = true;

    if (!array) {
        glGenVertexArrays(1, &array);
        glGenBuffers(1, &buffer);
    }
    GpuProgram& program = Use<Programs>().VertexColor();
    glUseProgram(program.Id());
    const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(program.Location("uWorld"), 1, GL_FALSE, glm::value_ptr(Mat4(1)));
    const Rect rect = camera.PixelRect();
    glViewport(static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.size.x),
               static_cast<int>(rect.size.y));
    glDisable(GL_CULL_FACE);
    // Two pixels wide, so that a line that falls between two columns of pixels shows whole in both.
    glLineWidth(2);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Lines are tested against the scene's depth but write none of their own, so one line cannot
    // hide another.
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    Submit(true);
    glDisable(GL_DEPTH_TEST);
    Submit(false);
    // Depth writes must come back on, because glClear obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void DebugLines::Submit(bool depthTest) {
    std::vector<GpuVertex> corners;
    for (const Line& line : lines) {
        if (line.depthTest != depthTest) continue;
        for (Vec3 end : {line.from, line.to}) {
            GpuVertex& corner = corners.emplace_back();
            corner.position = end;
            corner.normal = axis::up;
            corner.color = PackColor(line.color);
        }
    }
    if (corners.empty()) return;
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Replaces the buffer's whole contents, so both passes can share it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(GpuVertex)), corners.data(),
                 GL_STREAM_DRAW);
    DescribeVertexLayout();
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(corners.size()));
}

} // namespace topfloor
