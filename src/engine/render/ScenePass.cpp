/*
 * Turns a list of draw items into GL calls, for a camera's view or for a shadow map. Both passes
 * cull into `visible`, sort it so that like items stand side by side, and walk it in runs: Bind
 * selects the program, and SubmitRun sends the run as one instanced call or its first item alone.
 * Draw goes through opaque surfaces, silhouettes and see-through surfaces in that order, because
 * the later two test against the depth that the opaque ones leave. `current` remembers the bound
 * program within one pass, so each pass begins by clearing it.
 */
#include "engine/render/ScenePass.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GpuLayout.h"
#include "engine/render/Mesh.h"

namespace topfloor {
namespace {

/// Fewer copies than this are drawn one by one.
constexpr std::ptrdiff_t minimumInstances = 3;
/// From this queue on, surfaces are see-through and drawn back to front.
constexpr int transparentQueue = 2500;
// The texture unit of the shadow map. SetProperties runs after Bind, so a material texture on this
// unit would replace the map.
constexpr int shadowUnit = 7;
/// A driver that draws on the processor begins on the pixels only once it is handed the calls queued so far. Handing
/// them over every few calls lets its threads fill pixels while the rest of the frame is still being submitted,
/// instead of after it.
constexpr int callsPerFlush = 8;

// Items with a bone list need a skinning program; the one-bone form is chosen when the mesh says
// that its vertices follow one bone each.
unsigned VariantOf(const DrawItem& item) {
    if (!item.bones) return Variant::plain;
    return Variant::skinned | (item.mesh->FollowsOneBoneEach() ? Variant::oneBone : 0u);
}

/// Adds the texture lookup only where a texture was given, and the fog's sum only for its mode.
unsigned SurfaceVariant(const DrawItem& item, const Lighting& lighting) {
    const bool textured = item.material->FindTexture("_MainTex") || (item.block && item.block->FindTexture("_MainTex"));
    // The fog mode is a number, not a flag: multiplying it by the unit moves it to its own place
    // in the variant, and mode 0 adds nothing.
    return VariantOf(item) | (textured ? Variant::textured : 0u) | (lighting.fogAtCorners ? Variant::cornerFog : 0u) |
           static_cast<unsigned>(lighting.fog.w) * Variant::fogModeUnit;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

ClipVolume ClipPlanes(const Mat4& viewProjection) {
    // Each row combination is a plane of the clip volume.
    const glm::mat4 t = glm::transpose(viewProjection);
    // After the transpose, t[i] is row i of the matrix. Row 3 plus row 0 is positive where x > -w,
    // and row 3 minus row 0 where x < w; y and z follow alike. The planes are not scaled to length
    // 1, which is enough for a test of sign but not for measuring distances.
    return {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool InFrustum(const ClipVolume& volume, const Bounds& bounds) {
    if (bounds.IsEmpty()) return false;
    // The box is out when its nearest corner lies outside one plane.
    for (const Vec4& plane : volume) {
        // Takes the corner furthest along the plane's normal. For the plane (1, 0, 0, 5) and a box
        // from x = -8 to -6 this gives -6 + 5 = -1, so the box is out; a box reaching to -4 gives
        // 1 and stays. A box outside the volume but not wholly beyond a single plane is kept,
        // which costs a draw but loses nothing visible.
        const Vec3 far{plane.x >= 0 ? bounds.max.x : bounds.min.x, plane.y >= 0 ? bounds.max.y : bounds.min.y,
                       plane.z >= 0 ? bounds.max.z : bounds.min.z};
        if (Dot(Vec3(plane), far) + plane.w < 0) return false;
    }
    return true;
}

// One white pixel, bound by SetProperties where neither the block nor the material gives a
// texture.
ScenePass::ScenePass() : white({1, 1}, {255, 255, 255, 255}) {}

ScenePass::~ScenePass() {
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
}

void ScenePass::Draw(const View& view, const Lighting& lighting, std::span<const DrawItem> items,
                     Graphics::Statistics& stats) {
    // The list holds pointers into `items`, so they are good only for this call.
    visible.clear();
    const ClipVolume seen = ClipPlanes(view.viewProjection);
    for (const DrawItem& item : items) {
        if (view.mask.Includes(item.layer) && InFrustum(seen, item.bounds)) visible.push_back(&item);
    }
    const ClipVolume shadowBox = ClipPlanes(lighting.shadowMatrix);
    const auto depthOf = [&](const DrawItem* item) { return SquaredLength(item->bounds.Center() - view.position); };
    const auto byQueue = [&](const DrawItem* a, const DrawItem* b) {
        // The queue decides first: a see-through item in queue 2600 is drawn before one in 3000
        // even when it is nearer. Within a see-through queue the further centre comes first.
        // Opaque items are ordered by the addresses of material and mesh, which has no meaning
        // beyond bringing equal ones together for the runs below.
        const int qa = a->material->RenderQueue(), qb = b->material->RenderQueue();
        if (qa != qb) return qa < qb;
        if (qa >= transparentQueue) return depthOf(a) > depthOf(b);
        if (a->material != b->material) return a->material < b->material;
        return a->mesh < b->mesh;
    };
    std::ranges::stable_sort(visible, byQueue);

    // View and lighting may differ from the last pass, so the first Bind must send the uniforms
    // even for the same program.
    current = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clockwise triangles are the front ones here, the reverse of GL's default, so back-face
    // culling depends on this line.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_STENCIL_TEST);
    const auto firstTransparent = std::ranges::find_if(
        visible, [](const DrawItem* item) { return item->material->RenderQueue() >= transparentQueue; });

    // Opaque surfaces. Each leaves in the stencil whether it is a marked figure, so that a silhouette shows only
    // where something else ended up in front, whatever the order of drawing.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(0xff);
    for (auto at = visible.begin(); at != firstTransparent;) {
        const DrawItem& item = **at;
        // Copies of one mesh in one look go in one instanced call.
        auto end = std::next(at);
        while (end != firstTransparent && Repeats(item, **end)) ++end;
        // With two copies this is false: SubmitRun draws the first, and the next round draws the
        // second. Three copies go in one call.
        const bool instancing = std::distance(at, end) >= minimumInstances;
        glStencilFunc(GL_ALWAYS, item.silhouette ? 1 : 0, 0xff);
        const ShaderInfo& shader = FindShader(item.material->ShaderName());
        // What lies wholly outside the shadow's box, such as the street far below, is lit as if unshadowed anyway.
        const bool shadowed = lighting.shadows && shader.lit && std::any_of(at, end, [&](const DrawItem* copy) {
                                  return InFrustum(shadowBox, copy->bounds);
                              });
        const unsigned variant = SurfaceVariant(item, lighting) | (shadowed ? Variant::shadowed : 0u) |
                                 (shadowed && lighting.softShadows ? Variant::soft : 0u) |
                                 (instancing ? Variant::instanced : 0u);
        GpuProgram& program = Use<Programs>().Get(shader, variant, item.material->Keywords());
        // Uniforms go to the program in use, so Bind must come before SetProperties.
        Bind(program, view, lighting);
        SetState(shader);
        SetProperties(program, item);
        at = SubmitRun(program, at, end, instancing, stats);
    }

    // Where something nearer hides a marked figure, a flat colour once per pixel.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilMask(0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // The test is reversed to pass only behind the depth already drawn. Depth writes are off so
    // that the nearer surface's depth remains for the see-through ones.
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    for (auto at = visible.begin(); at != firstTransparent; ++at) {
        const DrawItem& item = **at;
        if (!item.silhouette) continue;
        GpuProgram& program = Use<Programs>().Silhouette(VariantOf(item));
        Bind(program, view, lighting);
        const Color color = item.silhouetteColor;
        glUniform4f(program.Location("uSilhouetteColor"), color.r, color.g, color.b, color.a);
        Submit(program, item, stats);
    }
    glDepthFunc(GL_LEQUAL);
    glStencilMask(0);
    glDisable(GL_STENCIL_TEST);

    for (auto at = firstTransparent; at != visible.end(); ++at) {
        const DrawItem& item = **at;
        const ShaderInfo& shader = FindShader(item.material->ShaderName());
        // No shadow flags are added, so see-through surfaces are drawn without looking up the
        // shadow map.
        GpuProgram& program = Use<Programs>().Get(shader, SurfaceVariant(item, lighting), item.material->Keywords());
        Bind(program, view, lighting);
        SetState(shader);
        SetProperties(program, item);
        Submit(program, item, stats);
    }
    // The last shader may have left depth writes off, and a later clear of the depth buffer would
    // then do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void ScenePass::DrawDepth(const Mat4& viewProjection, std::span<const DrawItem* const> casters,
                          Graphics::Statistics& stats) {
    current = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Both faces cast, so that open shapes and single planes throw a shadow too.
    glDisable(GL_CULL_FACE);
    const View view{viewProjection, {}, LayerMask::All()};
    const Lighting none;
    // Each caster casts with its mesh's plainer caster, where it has one.
    plain.clear();
    const ClipVolume mapped = ClipPlanes(viewProjection);
    for (const DrawItem* item : casters) {
        if (!InFrustum(mapped, item->bounds)) continue;
        plain.push_back(*item);
        // The item was copied so that its mesh can be swapped without touching the caller's. A
        // mesh with several submeshes keeps its own, because the item's submesh number refers to
        // that mesh's ranges.
        if (item->mesh->SubMeshCount() == 1) plain.back().mesh = &item->mesh->ShadowCaster();
    }
    visible.clear();
    // Pointers are taken only once `plain` is full, since adding to it can move its elements.
    for (const DrawItem& item : plain) visible.push_back(&item);
    // The nearest depth is kept whatever the order, so the copies of one shape are brought together to go in one call.
    std::ranges::stable_sort(visible, [](const DrawItem* a, const DrawItem* b) {
        if (a->mesh != b->mesh) return a->mesh < b->mesh;
        return a->submesh < b->submesh;
    });
    for (auto at = visible.begin(); at != visible.end();) {
        const DrawItem& item = **at;
        auto end = std::next(at);
        while (end != visible.end() && CastsAlike(item, **end)) ++end;
        const bool instancing = std::distance(at, end) >= minimumInstances;
        GpuProgram& program = Use<Programs>().ShadowCaster(VariantOf(item) | (instancing ? Variant::instanced : 0u));
        Bind(program, view, none);
        stats.shadowCasters += static_cast<int>(std::distance(at, end));
        at = SubmitRun(program, at, end, instancing, stats);
    }
    glBindVertexArray(0);
}

bool ScenePass::CastsShadow(const DrawItem& item) {
    return item.castShadows && item.material->RenderQueue() < transparentQueue;
}

// Materials are not compared, as the depth pass sets none of their properties. Boned items never
// match, because each call takes one set of bones.
bool ScenePass::CastsAlike(const DrawItem& first, const DrawItem& other) {
    return other.mesh == first.mesh && other.submesh == first.submesh && !other.bones && !first.bones;
}

// Block values and bones are uniforms, the same for a whole call, so items with either are drawn
// singly. The silhouette flag must agree because the stencil value is set once per run; its colour
// may differ, as silhouettes are drawn one by one.
bool ScenePass::Repeats(const DrawItem& first, const DrawItem& other) {
    return other.mesh == first.mesh && other.submesh == first.submesh && other.material == first.material &&
           !other.block && !first.block && !other.bones && !first.bones && other.silhouette == first.silhouette;
}

ScenePass::Visible ScenePass::SubmitRun(GpuProgram& program, Visible at, Visible end, bool instancing,
                                        Graphics::Statistics& stats) {
    if (instancing) {
        SubmitInstances(std::span(at, end), stats);
        return end;
    }
    Submit(program, **at, stats);
    return std::next(at);
}

void ScenePass::SubmitInstances(std::span<const DrawItem* const> run, Graphics::Statistics& stats) {
    const DrawItem& first = *run.front();
    const auto [offset, count] = first.mesh->Range(first.submesh);
    if (count == 0) return;
    // The layout that the attribute pointers below describe: four matrix columns at bytes 0, 16,
    // 32 and 48, the colour at 64, and 80 bytes from one copy to the next.
    struct Instance {
        Mat4 world;
        Vec4 color;
    };
    std::vector<Instance> instances;
    instances.reserve(run.size());
    for (const DrawItem* item : run) instances.push_back({item->world, Vec4(1)});
    first.mesh->Bind();
    if (!instanceBuffer) glGenBuffers(1, &instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Giving the buffer new storage for each run lets earlier draws keep reading the old data
    // without a wait.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
    constexpr GLsizei stride = sizeof(Instance);
    // A matrix attribute takes four slots in a row, one for each column. The divisor of 1 moves on
    // once per copy instead of once per vertex.
    for (unsigned column = 0; column < 4; ++column) {
        const unsigned slot = attribute::instanceWorld + column;
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Instance, world) + column * sizeof(Vec4)));
        glVertexAttribDivisor(slot, 1);
    }
    glEnableVertexAttribArray(attribute::instanceColor);
    glVertexAttribPointer(attribute::instanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(attribute::instanceColor, 1);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset),
                            static_cast<GLsizei>(instances.size()));
    Counted(stats);
    // 36 indices drawn as 5 copies count as 12 * 5 = 60 triangles.
    stats.triangles += count / 3 * static_cast<int>(instances.size());
}

void ScenePass::Bind(GpuProgram& program, const View& view, const Lighting& lighting) {
    // Skipping is right only while view and lighting stay the same, which holds within one pass.
    if (current == &program) return;
    current = &program;
    glUseProgram(program.Id());
    glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(program.Location("uCameraPosition"), 1, glm::value_ptr(view.position));
    glUniform3fv(program.Location("uSunDirection"), 1, glm::value_ptr(lighting.sunDirection));
    glUniform3fv(program.Location("uSunColor"), 1, glm::value_ptr(lighting.sunColor));
    glUniform3fv(program.Location("uAmbientSky"), 1, glm::value_ptr(lighting.sky));
    glUniform3fv(program.Location("uAmbientEquator"), 1, glm::value_ptr(lighting.equator));
    glUniform3fv(program.Location("uAmbientGround"), 1, glm::value_ptr(lighting.ground));
    glUniform4fv(program.Location("uFogColor"), 1, glm::value_ptr(lighting.fogColor));
    glUniform4fv(program.Location("uFog"), 1, glm::value_ptr(lighting.fog));
    glUniformMatrix4fv(program.Location("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(lighting.shadowMatrix));
    glUniform1f(program.Location("uShadowOffset"), lighting.shadowOffset);
    // A program without a shadow map has no location for it, so the texture and its parameters are
    // left alone.
    if (const int shadowMap = program.Location("uShadowMap"); shadowMap >= 0) {
        glActiveTexture(GL_TEXTURE0 + shadowUnit);
        glBindTexture(GL_TEXTURE_2D, lighting.shadowTexture);
        glUniform1i(shadowMap, shadowUnit);
        glUniform3fv(program.Location("uShadowParams"), 1, glm::value_ptr(lighting.shadowParams));
    }
}

void ScenePass::SetState(const ShaderInfo& shader) {
    if (shader.cullBack) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
    glDepthMask(shader.depthWrite ? GL_TRUE : GL_FALSE);
    switch (shader.blend) {
        case Blend::Opaque: glDisable(GL_BLEND); break;
        case Blend::Alpha:
            glEnable(GL_BLEND);
            // Alpha is added up apart from colour, so that the target's coverage grows: 0.5 over
            // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The colour's factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Additive:
            glEnable(GL_BLEND);
            // The source is added in full, not weighed by its alpha.
            glBlendFunc(GL_ONE, GL_ONE);
            break;
    }
}

void ScenePass::SetProperties(const GpuProgram& program, const DrawItem& item) {
    // The program's own list decides what is sent. For each name the item's block wins over its
    // material, and every property gets a value or a default, so nothing lingers from the item
    // drawn before.
    for (const GpuProgram::Property& property : program.Properties()) {
        const std::string_view name = property.name;
        if (property.textureUnit >= 0) {
            const Texture* texture = item.block ? item.block->FindTexture(name) : nullptr;
            if (!texture) texture = item.material->FindTexture(name);
            glActiveTexture(GL_TEXTURE0 + property.textureUnit);
            glBindTexture(GL_TEXTURE_2D, (texture ? texture : &white)->Handle());
        } else if (property.type == GL_FLOAT_VEC4) {
            Vec4 scratch;
            const Vec4* value = item.block ? item.block->FindVector(name, scratch) : nullptr;
            if (!value) value = item.material->FindVector(name, scratch);
            // A colour that nobody set is white, so that it changes nothing; any other vector is zero.
            const Vec4 fallback = EndsWith(name, "Color") ? Vec4(1) : Vec4(0);
            glUniform4fv(property.location, 1, glm::value_ptr(value ? *value : fallback));
        } else if (property.type == GL_FLOAT) {
            const float* value = item.block ? item.block->FindFloat(name) : nullptr;
            if (!value) value = item.material->FindFloat(name);
            glUniform1f(property.location, value ? *value : 0.f);
        }
    }
}

void ScenePass::Submit(GpuProgram& program, const DrawItem& item, Graphics::Statistics& stats) {
    glUniformMatrix4fv(program.Location("uWorld"), 1, GL_FALSE, glm::value_ptr(item.world));
    if (item.bones && !item.bones->empty()) {
        // The shader holds so many bones and no more; models are held to that when they load.
        const auto count = static_cast<GLsizei>(std::min<std::size_t>(item.bones->size(), maxBones));
        glUniformMatrix4fv(program.Location("uBones"), count, GL_FALSE, glm::value_ptr(item.bones->front()));
    }
    const auto [offset, count] = item.mesh->Range(item.submesh);
    if (count == 0) return;
    item.mesh->Bind();
    // With an index buffer bound, the pointer argument is read as a byte offset into it.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    Counted(stats);
    stats.triangles += count / 3;
}

void ScenePass::Counted(Graphics::Statistics& stats) {
    ++stats.drawCalls;
    // Seven calls only count up; the eighth flushes and starts again from 0. The count carries
    // over from one pass to the next.
    if (++unflushed < callsPerFlush) return;
    unflushed = 0;
    glFlush();
}

} // namespace topfloor
