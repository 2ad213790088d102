/*
 * Turns a view's draw items into GL calls, either in colour or as depth alone, both through one
 * shared loop. Each item is reduced to a mask of shader features that picks the program, and the
 * program, blending and material are set again only where an item differs from the one before, so
 * the order of the items decides how much state changes. Skinned points and the indices of facing
 * triangles are streamed into a slot chosen by the view's build before the loop reads them.
 */
#include "engine/render/gl/surface_painter.h"

#include "engine/render/colors.h"
#include "engine/render/material.h"

#include <glm/gtc/type_ptr.hpp>

namespace corvane::gl {
namespace {

using enum SurfaceShaders::Feature;

constexpr std::uint32_t kVerticesPerQuad = 4;
// Stands in for the indices of an item without a mesh; as a named object it outlives the span
// taken of it.
const std::vector<std::uint32_t> kNoIndices;

constexpr unsigned If(bool wanted, unsigned features) {
    return wanted ? features : 0;
}

// Only a cutout needs its texture here, to know where its holes are. An opaque textured item
// yields `kDepthOnly` alone, so neighbours with different textures share one program and bind
// none.
unsigned DepthFeatures(const DrawItem& item) {
    const Material& material = *item.material;
    return kDepthOnly | If(material.blend == Blend::Cutout && material.texture, kTextured);
}

// An unlit item counts as having no shadows, whatever the sun's setting. Soft shadows set two
// bits, `kShadowed` and `kSoftShadows`.
unsigned ColorFeatures(const CameraView& view, const DrawItem& item) {
    const Material& material = *item.material;
    const bool lit = SurfacePainter::IsLit(item);
    const Shadows shadows = lit ? view.sun.shadows.kind : Shadows::None;
    return If(material.texture != nullptr, kTextured) | If(material.blend == Blend::Cutout, kCutout) |
           If(material.isBlended(), kBlended) | If(material.blend == Blend::Additive, kAdditive) | If(lit, kLit) |
           If(lit && material.shading == Shading::Lit && material.shine > 0, kShiny) |
           If(shadows != Shadows::None, kShadowed) | If(shadows == Shadows::Soft, kSoftShadows) |
           If(view.atmosphere.fog && material.fog && !item.firstPerson, kFogged);
}

/// Blends so that the target's alpha stays right for a picture that is laid over widgets.
void SetBlending(unsigned features) {
    SetEnabled(GL_BLEND, features & kBlended);
    // Blended surfaces are still tested against depth but do not write it, so they cannot hide
    // what is drawn after them.
    glDepthMask(features & kBlended ? GL_FALSE : GL_TRUE);
    if (features & kAdditive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha adds up as coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The additive
        // case above leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

} // namespace

bool SurfacePainter::IsLit(const DrawItem& item) {
    return item.mesh && item.material->shading != Shading::Unlit;
}

void SurfacePainter::DrawColor(const CameraView& view, const ViewBlock& block, std::span<const DrawItem> items) {
    Draw(view, block, items, false);
}

void SurfacePainter::DrawDepth(const CameraView& view, const glm::mat4& worldToClip, std::span<const DrawItem> items) {
    Draw(view, {.worldToClip = worldToClip}, items, true);
}

void SurfacePainter::Draw(const CameraView& view, const ViewBlock& block, std::span<const DrawItem> items,
                          bool depthOnly) {
    // Returns before a slot is asked for or any GL state is touched.
    if (items.empty())
        return;
    shaders_.SetView(block);
    glEnable(GL_DEPTH_TEST);
    const auto [index, write] = slots_.For(view.build);
    Streams& streams = streams_[index];
    if (write) {
        streams.skinned.Set(view.skinnedPoints);
        // Not through the element binding, which belongs to whichever vertex array is bound.
        streams.facing.Write(GL_COPY_WRITE_BUFFER, std::as_bytes(std::span(view.facingIndices)));
    }

    FrameCounts* const counts = FrameCounts::counting;
    const SurfaceShaders::Variant* variant = nullptr;
    const Material* material = nullptr;
    unsigned features = 0;
    for (const DrawItem& item : items) {
        const unsigned wanted = depthOnly ? DepthFeatures(item) : ColorFeatures(view, item);
        // A plain unlit item may want 0 features, which equals the starting value, so the null
        // `variant` is what makes the first item choose a program.
        if (!variant || wanted != features) {
            features = wanted;
            variant = &shaders_.Get(features);
            variant->program.Use();
            SetBlending(features);
            // Uniforms belong to a program, so the same material must be set again after a switch.
            material = nullptr;
        }
        if (item.material != material) {
            material = item.material;
            UseMaterial(*variant, *material, features, view.time);
        }

        SetEnabled(GL_CULL_FACE, item.mesh && !material->doubleSided);
        // In a left-handed space a triangle's front runs clockwise on the screen.
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
        // Skinned vertices were moved before, into the world: the view's first matrix is the identity.
        const bool preskinned = item.firstPoint != DrawItem::kUnskinned;
        glUniform4fv(variant->rows, CameraView::kRowsPerMatrix,
                     glm::value_ptr(view.matrixRows[preskinned ? 0 : item.firstRow]));
        const bool facing = item.firstFacing != DrawItem::kAllFaces;
        // No triangle faces the eye. The state set above still matches the variables that track
        // it, so the next item may rely on it.
        if (facing && item.facingCount == 0)
            continue;
        // A facing part counts from the start of the view's own index list, not the mesh's, so the
        // draws below must pair it with `streams.facing`.
        const MeshPart part = facing ? MeshPart{item.firstFacing, item.facingCount} : item.part;
        if (counts) {
            const std::span<const std::uint32_t> indices =
                facing ? std::span{view.facingIndices} : std::span{item.mesh ? item.mesh->indices : kNoIndices};
            const std::uint32_t vertices = item.mesh
                                               ? DistinctVertices(indices.subspan(part.firstIndex, part.indexCount))
                                               : part.indexCount / QuadGeometry::kIndicesPerQuad * kVerticesPerQuad;
            counter_.Begin(depthOnly ? counts->shadowPasses : counts->of(item.kind), part.indexCount, vertices);
        }
        if (preskinned) {
            const Geometry& mesh = cache_.Get(*item.mesh);
            streams.skinned.Draw(mesh, item.firstPoint, part, facing ? streams.facing.id() : mesh.indexBuffer());
        } else if (item.mesh) {
            const Geometry& mesh = cache_.Get(*item.mesh);
            mesh.Draw(part, facing ? streams.facing.id() : mesh.indexBuffer());
        } else {
            quads_.Draw(part);
        }
        if (counts)
            counter_.End();
    }
    if (counts)
        counter_.Collect();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    // A depth clear obeys this mask, so leaving it off after a blended item would keep old depths.
    // The depth function and front face stay as the last item set them.
    glDepthMask(GL_TRUE);
}

void SurfacePainter::UseMaterial(const SurfaceShaders::Variant& variant, const Material& material, unsigned features,
                                 float time) {
    // The test is made to pass rather than disabled, since GL writes no depth while the test is
    // off.
    glDepthFunc(material.throughWalls ? GL_ALWAYS : GL_LEQUAL);
    glUniform4fv(variant.color, 1, glm::value_ptr(ToVec4(material.color)));
    glUniform4f(variant.emissiveAndShine, material.emissive.r, material.emissive.g, material.emissive.b,
                material.shine);
    if (features & kTextured) {
        BindTexture(Unit::First, cache_.Get(*material.texture));
        // Whole turns are dropped to keep the offset small and precise: a scroll of 0.25 after 10
        // seconds is 2.5, sent as 0.5.
        const glm::vec2 offset = glm::fract(material.scroll * time);
        glUniform2f(variant.uvOffset, offset.x, offset.y);
    }
}

} // namespace corvane::gl
