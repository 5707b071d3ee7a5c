/*
 * Draws a frame's sorted list with OpenGL in a fixed order: instance data, the shadow map, the
 * meshes and last the effects, which are tested against the depth the meshes wrote. Neighbouring
 * entries with the same mesh, material and flags go out as one instanced call, addressed by their
 * place in the list, so both passes must walk the very entries that UploadInstances was given.
 * BeginFrame has to come before the frame's deadline is set, because it clears it. MayBringNew
 * then rations uploads and shader builds against that deadline, and what it refuses is skipped and
 * noted.
 */
#include "engine/render/painter.h"

#include "engine/render/effect_shapes.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace vantoria {
namespace {

// Locations 4 to 7 carry an Instance, three matrix rows and a tint, so a Vec4 added to that struct
// needs one more here.
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kInstanceAttributes = 4;

bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return renderer.find(known) != std::string_view::npos; });
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// How many entries from this one on can go into one call.
size_t RunLength(std::span<const DrawList::Entry* const> entries, size_t first) {
    const DrawList::Entry& head = *entries[first];
    const auto end = std::ranges::find_if(entries.subspan(first), [&](const DrawList::Entry* entry) {
        return entry->mesh != head.mesh || entry->material != head.material || entry->shadowed != head.shadowed ||
               entry->shows != head.shows;
    });
    // The head equals itself, so the length is at least 1 and the callers' loops move on. With
    // first at 3 and the next differing entry at 7, it is 4.
    return end - entries.begin() - first;
}

void SetStateFor(const Material& material) {
    Switch(GL_CULL_FACE, material.cull);
    Switch(GL_BLEND, material.blend || material.queue == Material::Queue::Transparent);
    glDepthMask(material.queue < Material::Queue::Sky || material.writesDepth);
}

}  // namespace

Painter::Painter() : isSoftware_(IsSoftwareRasteriser()), effectShapes(PaintEffectShapes, {.mipmaps = true}) {}

void Painter::BeginFrame() {
    // Reads the last frame's deadline and outcome, so it has to come before they are reset.
    mayBeLate = newWorkDeadline && !hasBroughtNew;
    newWorkDeadline.reset();
    hasLeftOutNewWork = hasBroughtNew = false;
}

bool Painter::MayBringNew(NewWork work) {
    if (!newWorkDeadline) return true;
    const bool isInTime = std::chrono::steady_clock::now() <= *newWorkDeadline;
    // With a deadline 5 ms away, a mesh at 2 ms goes as the first, a Large thing at 3 ms is
    // refused, a Small one at 4 ms goes, and at 6 ms nothing more does.
    const bool mayGo = hasBroughtNew ? work == NewWork::Small && isInTime : isInTime || mayBeLate;
    if (!mayGo) {
        hasLeftOutNewWork = true;
        return false;
    }
    hasBroughtNew = true;
    return true;
}

// Behind a loading screen a material waits for the pictures that are still being read, rather than have the frame read
// them: one may take longer than a frame's whole time.
bool Painter::HasTexturesAtHand(const Material& material) {
    if (!newWorkDeadline || material.PrepareTextures()) return true;
    hasLeftOutNewWork = true;
    return false;
}

void Painter::BringNothingNew() {
    // The next BeginFrame still finds a deadline set, so if nothing new went in this frame, the
    // next one may be late with its first.
    newWorkDeadline = std::chrono::steady_clock::time_point::min();
    mayBeLate = false;
}

void Painter::Paint(const FrameValues& frame, GLuint framebuffer, glm::ivec4 viewport) {
    frameBuffer.Upload(std::span(&frame, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBuffer.id());
    glFrontFace(GL_CW);  // In a left-handed world, faces that look outward run clockwise on the screen.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Entries entries = paintsOnlyNew ? OnlyNew(list.Sorted()) : list.Sorted();
    // An entry's index is also its instance's index in the buffer, hidden entries included, so
    // both passes can use it as an offset.
    UploadInstances(entries);
    PaintShadows(entries);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    shadowMap.Bind(gl::kShadowMapUnit);
    PaintMeshes(entries);
    PaintEffects();
    glBindVertexArray(0);
    // The effects leave depth writes off, while the next shadow pass, and any clearing of the
    // depth, depend on them being on.
    glDepthMask(GL_TRUE);
}

// What has to be drawn to reach the GPU: a mesh, or a shader, the shadow caster's among them.
Painter::Entries Painter::OnlyNew(Entries entries) {
    newEntries.clear();
    for (const DrawList::Entry* entry : entries) {
        const bool castsFirst = entry->shadowed && !hasCastShadows;
        if (castsFirst || !entry->mesh->isOnGpu() || !entry->material->isOnGpu(entry->shadowed)) {
            newEntries.push_back(entry);
        }
    }
    return newEntries;
}

void Painter::UploadInstances(Entries entries) {
    instances.clear();
    for (const DrawList::Entry* entry : entries) {
        // GLM stores columns. Transposed, the first three are the rows of the transform, and the
        // fourth, 0 0 0 1, need not be sent.
        const Mat4 rows = glm::transpose(entry->matrix);
        instances.push_back({{rows[0], rows[1], rows[2]}, entry->tint.rgba()});
    }
    instanceBuffer.Upload(instances, GL_STREAM_DRAW);
}

void Painter::PaintShadows(Entries entries) {
    if (std::ranges::none_of(entries, &DrawList::Entry::shadowed)) return;
    shadowMap.Begin();
    shadowCaster.Use();
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    // The caster's first call builds its shader: new work as much as a mesh is.
    for (size_t first = 0, count = 0; first < entries.size(); first += count) {
        count = RunLength(entries, first);
        const Mesh& mesh = *entries[first]->mesh;
        if (!entries[first]->shadowed) continue;
        if ((!mesh.isOnGpu() || !hasCastShadows) && !MayBringNew()) continue;
        DrawInstances(mesh, first, count, true);
        hasCastShadows = true;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::PaintMeshes(Entries entries) {
    const DrawList::Entry* previous = nullptr;
    for (size_t first = 0, count = 0; first < entries.size(); first += count) {
        const DrawList::Entry& entry = *entries[first];
        count = RunLength(entries, first);
        if (!entry.shows) continue;
        const bool isNew = !entry.mesh->isOnGpu() || !entry.material->isOnGpu(entry.shadowed);
        // The textures are asked about first: a material that still waits for them must not use up
        // the frame's first new thing.
        if (isNew && (!HasTexturesAtHand(*entry.material) || !MayBringNew())) continue;
        // Since previous moves on only after a draw, a skipped run is not mistaken for the state
        // that is set.
        if (!previous || previous->material != entry.material || previous->shadowed != entry.shadowed) {
            SetStateFor(*entry.material);
            entry.material->Apply(entry.shadowed);
        }
        DrawInstances(*entry.mesh, first, count);
        previous = &entry;
    }
}

void Painter::DrawInstances(const Mesh& mesh, size_t first, size_t count, bool intoShadowMap) {
    mesh.Bind();
    instanceBuffer.Bind();
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        // The offset picks out the run: with instances of 64 bytes and first at 10, its rows begin
        // at byte 640.
        const size_t offset = first * sizeof(Instance) + i * sizeof(Vec4);
        gl::SetAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Instance), offset);
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset into the index buffer as a pointer.
    const auto* firstIndex = reinterpret_cast<const void*>(size_t{mesh.firstIndex()} * sizeof(uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.triangleCount() * 3, GL_UNSIGNED_INT, firstIndex,
                            static_cast<int>(count));
    Renderer::Get().Count(mesh.triangleCount() * static_cast<int>(count), intoShadowMap);
}

void Painter::PaintEffects() {
    using Corner = EffectBatch::Corner;
    const std::span<const Corner> corners = list.effects().Sorted();
    // The first call paints the shapes and builds the shader.
    if (corners.empty() || (!hasPaintedEffects && !MayBringNew(NewWork::Large))) return;
    hasPaintedEffects = true;

    const bool isNewLayout = effectLayout.Bind();
    effectCorners.Upload(corners, GL_STREAM_DRAW);
    if (isNewLayout) {
        gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
        gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
        gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, ink.core));
        gl::SetAttribute(3, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, ink.edge));
    }
    const size_t quads = corners.size() / 4;
    // The binding of an index buffer belongs to the bound vertex array, so this has to run while
    // effectLayout is bound.
    ReserveQuadIndices(quads);

    effectProgram.Use();
    effectShapes.Bind(0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Effects are tested against the scene's depth but write none, so one cannot cut a hole in
    // those drawn after it.
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, static_cast<int>(quads * 6), GL_UNSIGNED_INT, nullptr);
    Renderer::Get().Count(static_cast<int>(quads * 2));
}

void Painter::ReserveQuadIndices(size_t quads) {
    if (quads <= indexedQuads) return;
    // Doubling keeps uploads rare: a first call for 100 quads reserves 200, and the next upload
    // comes only at 201. Quad 2 gets the indices 8, 9, 10, 8, 10, 11.
    indexedQuads = quads * 2;
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < indexedQuads; ++quad) {
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    quadIndices.Upload(indices, GL_STATIC_DRAW);
}

}  // namespace vantoria
