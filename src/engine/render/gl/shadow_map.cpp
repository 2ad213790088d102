#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <utility>

namespace corvane::gl {
namespace {

constexpr int kLeastResolution = 256;
constexpr int kGreatestResolution = 4096;
/// How far the camera may stray from the map's centre, as a share of the shadow distance.
constexpr float kSlack = 0.25f;
/// The map's depth, in its widths: room for tall scenery and a low sun.
constexpr float kDepthInWidths = 3;
/// Texels at the rim stay empty, so that all beyond the map counts as lit.
constexpr int kBorder = 2;
/// The texels that filtering covers, which the normal bias is a share of.
constexpr float kHardFilterWidth = 3.5f;
constexpr float kSoftFilterWidth = 5.5f;
/// Texels that a lookup reaches beyond its point: the soft filter's offsets and the linear filter's neighbour.
constexpr int kLookupReach = 2;
/// The atlas starts this wide and at least this high, and grows by doubling.
constexpr glm::ivec2 kLeastAtlas{512, 64};
/// An atlas larger than this is not made: the scenery is drawn again in place of the patches that would need it. A
/// frame of the benchmark's battle saves well under a tenth of it.
constexpr int kGreatestAtlasTexels = 1024 * 1024;

void SetComparing(bool comparing) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, comparing ? GL_COMPARE_REF_TO_TEXTURE : GL_NONE);
    const GLint filter = comparing ? GL_LINEAR : GL_NEAREST;
    SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
}

glm::mat4 ClipToTexture() {
    return glm::scale(glm::translate(glm::mat4(1), glm::vec3(0.5f)), glm::vec3(0.5f));
}

/// Unlit effects on the first-person weapon, such as its flash or a tracer, read no shadow and may reach far.
bool ReadsCrop(const DrawItem& item) {
    return item.firstPerson && SurfacePainter::IsLit(item);
}

/// Depth maps of one format copy texel for texel, with nothing drawn.
void CopyDepth(GLuint from, glm::ivec2 fromAt, GLuint to, glm::ivec2 toAt, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(fromAt.x, fromAt.y, fromAt.x + size.x, fromAt.y + size.y, toAt.x, toAt.y, toAt.x + size.x,
                      toAt.y + size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

} // namespace

void ShadowMap::Layer::Allocate(glm::ivec2 layerSize) {
    if (layerSize == size)
        return;
    size = layerSize;
    BindTexture(Unit::First, depth.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    SetComparing(true);
    BindTexture(Unit::First, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(none);
}

void ShadowMap::Update(const CameraView& view, SurfacePainter& painter, int pictureHeight) {
    settings_ = view.sun.shadows;
    const int needed = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(pictureHeight, 1)) * 2));
    const Setup setup{view.sun.direction, std::max(settings_.distance, 1.0f),
                      std::clamp(std::min(settings_.resolution, needed), kLeastResolution, kGreatestResolution),
                      view.staticVersion};
    everything_.Allocate(glm::ivec2(setup.resolution));
    glViewport(0, 0, setup.resolution, setup.resolution);
    const bool remade = setup != setup_ || glm::distance(view.eye, center_) > setup.distance * kSlack;
    if (remade) {
        setup_ = setup;
        Center(view.eye);
        DrawScenery(view, painter);
        // The crop was of the scenery that has just been drawn over.
        cropRect_ = {};
    }
    // The crop can be taken only while the map holds the scenery alone, so a frame whose first-person layer has left
    // it draws the moving things anew.
    const bool cropHolds = CropHoldsFirstPerson(view);
    if (!remade && cropHolds && std::exchange(skipsMoving_, false))
        return;

    skipsMoving_ = true;
    RestorePatches(view, painter);
    if (!cropHolds)
        CopyCrop(view);
    SavePatches(view.movingCasters);
    glBindFramebuffer(GL_FRAMEBUFFER, everything_.framebuffer.id());
    DrawInsideBorder(view, painter, view.movingCasters);
}

void ShadowMap::Release() {
    if (setup_.resolution == 0)
        return;
    everything_ = {};
    atlas_ = {};
    crop_ = {};
    cropRect_ = {};
    setup_ = {};
    patches_.clear();
    redrawsScenery_ = false;
}

void ShadowMap::Describe(const SunShadows& settings, ViewBlock& block, bool firstPerson) const {
    const float resolution = static_cast<float>(setup_.resolution);
    float texel = 1.0f / resolution;
    const float filterWidth = settings.kind == Shadows::Soft ? kSoftFilterWidth : kHardFilterWidth;
    const float normalOffset = settings.normalBias * filterWidth * texel * 2 * halfWidth();
    block.worldToShadow = ClipToTexture() * worldToClip_;
    if (firstPerson) {
        // Texels of the crop are those of the map, a whole number of them in: the lookups land on the same ones.
        const float side = static_cast<float>(crop_.size.x);
        const glm::vec2 offset = glm::vec2(cropRect_.least) / resolution;
        block.worldToShadow =
            glm::translate(glm::scale(glm::mat4(1), glm::vec3(resolution / side, resolution / side, 1)),
                           glm::vec3(-offset, 0)) *
            block.worldToShadow;
        texel = 1 / side;
    }
    block.shadow = {glm::clamp(settings.strength, 0.0f, 1.0f), settings.bias, normalOffset, texel};
}

float ShadowMap::halfWidth() const {
    return setup_.distance * (1 + kSlack);
}

int ShadowMap::FilterReach() const {
    const float filterWidth = settings_.kind == Shadows::Soft ? kSoftFilterWidth : kHardFilterWidth;
    // The normal bias moves the point this share of the filter's width, one way or the other.
    return static_cast<int>(std::ceil(std::abs(settings_.normalBias) * filterWidth)) + kLookupReach;
}

void ShadowMap::Center(const glm::vec3& eye) {
    constexpr float kNearlyVertical = 0.99f;
    center_ = eye;
    const glm::vec3 up = std::abs(setup_.direction.y) > kNearlyVertical ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 worldToLight = glm::lookAtLH(glm::vec3(0), setup_.direction, up);
    // Moving by whole texels keeps the edges of shadows where they were.
    const float half = halfWidth();
    const float texel = 2 * half / static_cast<float>(setup_.resolution);
    const glm::vec3 middle = glm::round(glm::vec3(worldToLight * glm::vec4(eye, 1)) / texel) * texel;
    const float reach = half * kDepthInWidths;
    worldToClip_ = glm::orthoLH_NO(middle.x - half, middle.x + half, middle.y - half, middle.y + half, middle.z - reach,
                                   middle.z + reach) *
                   worldToLight;
}

void ShadowMap::DrawScenery(const CameraView& view, SurfacePainter& painter) {
    glBindFramebuffer(GL_FRAMEBUFFER, everything_.framebuffer.id());
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawInsideBorder(view, painter, view.staticCasters);
    patches_.clear();
    redrawsScenery_ = false;
}

void ShadowMap::RestorePatches(const CameraView& view, SurfacePainter& painter) {
    if (std::exchange(redrawsScenery_, false)) {
        DrawScenery(view, painter);
        return;
    }
    for (const Patch& patch : patches_)
        CopyDepth(atlas_.framebuffer.id(), patch.inAtlas, everything_.framebuffer.id(), patch.inMap.least,
                  patch.inMap.size());
    patches_.clear();
}

void ShadowMap::SavePatches(std::span<const DrawItem> casters) {
    // Every patch is saved before anything moving is drawn, so each holds the scenery alone where they overlap.
    for (const DrawItem& caster : casters) {
        const Rect inMap = TexelsUnder(caster.bounds, 1);
        if (inMap.empty())
            continue;
        // The pieces of one figure follow each other and overlap; one patch serves them all.
        if (!patches_.empty()) {
            Rect& last = patches_.back().inMap;
            if (glm::all(glm::lessThan(inMap.least, last.greatest)) &&
                glm::all(glm::greaterThan(inMap.greatest, last.least))) {
                last = {glm::min(inMap.least, last.least), glm::max(inMap.greatest, last.greatest)};
                continue;
            }
        }
        patches_.push_back({inMap});
    }
    if (patches_.empty())
        return;

    glm::ivec2 size = glm::max(atlas_.size, kLeastAtlas);
    const int widest =
        std::ranges::max(patches_, {}, [](const Patch& patch) { return patch.inMap.size().x; }).inMap.size().x;
    while (!Pack(size)) {
        // Wide enough for the widest patch, then grown in turn down and across.
        const bool across = widest > size.x || size.x <= size.y;
        size = across ? glm::ivec2(size.x * 2, size.y) : glm::ivec2(size.x, size.y * 2);
        if (size.x * size.y > kGreatestAtlasTexels) {
            patches_.clear();
            redrawsScenery_ = true;
            return;
        }
    }
    // Nothing in the atlas is needed any more: what it held was restored above.
    atlas_.Allocate(size);
    for (const Patch& patch : patches_)
        CopyDepth(everything_.framebuffer.id(), patch.inMap.least, atlas_.framebuffer.id(), patch.inAtlas,
                  patch.inMap.size());
}

bool ShadowMap::Pack(glm::ivec2 atlasSize) {
    // Shelves, the tallest patches first, so that each shelf wastes little above its shorter ones.
    std::vector<std::size_t> order(patches_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return patches_[index].inMap.size().y; });
    glm::ivec2 at{0};
    int shelfHeight = 0;
    for (const std::size_t index : order) {
        const glm::ivec2 size = patches_[index].inMap.size();
        if (size.x > atlasSize.x)
            return false;
        if (at.x + size.x > atlasSize.x) {
            at = {0, at.y + shelfHeight};
            shelfHeight = 0;
        }
        if (at.y + size.y > atlasSize.y)
            return false;
        patches_[index].inAtlas = at;
        at.x += size.x;
        shelfHeight = std::max(shelfHeight, size.y);
    }
    return true;
}

bool ShadowMap::CropHoldsFirstPerson(const CameraView& view) const {
    const int reach = FilterReach();
    for (const auto* items : {&view.opaque, &view.blended}) {
        for (const DrawItem& item : *items) {
            if (!ReadsCrop(item))
                continue;
            const Rect under = TexelsUnder(item.bounds, reach);
            if (!under.empty() && !cropRect_.Holds(under))
                return false;
        }
    }
    return true;
}

void ShadowMap::CopyCrop(const CameraView& view) {
    Aabb firstPerson;
    for (const auto* items : {&view.opaque, &view.blended}) {
        for (const DrawItem& item : *items) {
            if (ReadsCrop(item))
                firstPerson.Add(item.bounds);
        }
    }
    // Room for the camera to stray as far as it may before the map is remade, so that one copy serves till then.
    const float texelsPerMetre = static_cast<float>(setup_.resolution) / (2 * halfWidth());
    const int slack = static_cast<int>(std::ceil(setup_.distance * kSlack * texelsPerMetre));
    const Rect needed = TexelsUnder(firstPerson, FilterReach() + slack);
    const int side =
        std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(needed.size().x, needed.size().y)))),
                 setup_.resolution);
    const glm::ivec2 least =
        glm::clamp((needed.least + needed.greatest - side) / 2, glm::ivec2(0), glm::ivec2(setup_.resolution - side));
    crop_.Allocate(glm::ivec2(side));
    cropRect_ = {least, least + side};
    CopyDepth(everything_.framebuffer.id(), least, crop_.framebuffer.id(), {0, 0}, glm::ivec2(side));
}

void ShadowMap::DrawInsideBorder(const CameraView& view, SurfacePainter& painter,
                                 std::span<const DrawItem> casters) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(kBorder, kBorder, setup_.resolution - 2 * kBorder, setup_.resolution - 2 * kBorder);
    painter.DrawDepth(view, worldToClip_, casters);
    glDisable(GL_SCISSOR_TEST);
}

ShadowMap::Rect ShadowMap::TexelsUnder(const Aabb& bounds, int margin) const {
    if (bounds.empty())
        return {};
    const float resolution = static_cast<float>(setup_.resolution);
    const Aabb inMap = bounds.Transformed(ClipToTexture() * worldToClip_);
    // Far outside the map, a float would not fit an int.
    const glm::vec2 least =
        glm::clamp(glm::floor(glm::vec2(inMap.min) * resolution) - static_cast<float>(margin), 0.0f, resolution);
    const glm::vec2 greatest =
        glm::clamp(glm::ceil(glm::vec2(inMap.max) * resolution) + static_cast<float>(margin), 0.0f, resolution);
    return {glm::ivec2(least), glm::ivec2(greatest)};
}

} // namespace corvane::gl
