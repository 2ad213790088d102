#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <bit>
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

constexpr std::string_view kCopyDepthSource = R"(
uniform highp sampler2D uTexture;

void main() {
    gl_FragDepth = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0).r;
}
)";

void SetComparing(bool comparing) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, comparing ? GL_COMPARE_REF_TO_TEXTURE : GL_NONE);
    const GLint filter = comparing ? GL_LINEAR : GL_NEAREST;
    SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
}

glm::mat4 ClipToTexture() {
    return glm::scale(glm::translate(glm::mat4(1), glm::vec3(0.5f)), glm::vec3(0.5f));
}

} // namespace

ShadowMap::ShadowMap() : copyDepth_(kCopyDepthSource) {}

void ShadowMap::Layer::Allocate(int resolution) {
    BindTexture(Unit::First, depth.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    SetComparing(true);
    BindTexture(Unit::First, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(none);
}

void ShadowMap::Update(const CameraView& view, SurfacePainter& painter, int pictureHeight) {
    const SunShadows& settings = view.sun.shadows;
    const int needed = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(pictureHeight, 1)) * 2));
    const Setup setup{view.sun.direction, std::max(settings.distance, 1.0f),
                      std::clamp(std::min(settings.resolution, needed), kLeastResolution, kGreatestResolution),
                      view.staticVersion};
    if (setup.resolution != setup_.resolution) {
        scenery_.Allocate(setup.resolution);
        everything_.Allocate(setup.resolution);
    }
    glViewport(0, 0, setup.resolution, setup.resolution);
    const bool remade = setup != setup_ || glm::distance(view.eye, center_) > setup.distance * kSlack;
    if (remade) {
        setup_ = setup;
        Center(view.eye);
        DrawScenery(view, painter);
    } else if (std::exchange(skipsMoving_, false)) {
        return;
    }

    skipsMoving_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, everything_.framebuffer.id());
    WipePatches();
    DrawInsideBorder(view, painter, view.movingCasters);
    for (const DrawItem& caster : view.movingCasters)
        NotePatch(caster.bounds);
}

void ShadowMap::Release() {
    if (setup_.resolution == 0)
        return;
    scenery_ = {};
    everything_ = {};
    setup_ = {};
    patches_.clear();
}

void ShadowMap::Describe(const SunShadows& settings, ViewBlock& block) const {
    const float texel = 1.0f / static_cast<float>(setup_.resolution);
    const float filterWidth = settings.kind == Shadows::Soft ? kSoftFilterWidth : kHardFilterWidth;
    const float normalOffset = settings.normalBias * filterWidth * texel * 2 * halfWidth();
    block.worldToShadow = ClipToTexture() * worldToClip_;
    block.shadow = {glm::clamp(settings.strength, 0.0f, 1.0f), settings.bias, normalOffset, texel};
}

float ShadowMap::halfWidth() const {
    return setup_.distance * (1 + kSlack);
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
    const int side = setup_.resolution;
    glBindFramebuffer(GL_FRAMEBUFFER, scenery_.framebuffer.id());
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawInsideBorder(view, painter, view.staticCasters);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, everything_.framebuffer.id());
    glBlitFramebuffer(0, 0, side, side, 0, 0, side, side, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    patches_.clear();
}

void ShadowMap::DrawInsideBorder(const CameraView& view, SurfacePainter& painter,
                                 std::span<const DrawItem> casters) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(kBorder, kBorder, setup_.resolution - 2 * kBorder, setup_.resolution - 2 * kBorder);
    painter.DrawDepth(view, worldToClip_, casters);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::WipePatches() {
    if (patches_.empty())
        return;
    BindTexture(Unit::First, scenery_.depth.id());
    SetComparing(false);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    for (const glm::vec4& patch : patches_)
        copyDepth_.Draw({}, patch);
    SetComparing(true);
    BindTexture(Unit::First, 0);
    patches_.clear();
}

void ShadowMap::NotePatch(const Aabb& bounds) {
    const Aabb inMap = bounds.Transformed(ClipToTexture() * worldToClip_);
    const float margin = 1.0f / static_cast<float>(setup_.resolution);
    const glm::vec2 least = glm::vec2(inMap.min) - margin;
    const glm::vec2 greatest = glm::vec2(inMap.max) + margin;
    // The pieces of one figure follow each other and overlap; one patch serves them all.
    if (!patches_.empty()) {
        glm::vec4& last = patches_.back();
        if (least.x < last.z && least.y < last.w && greatest.x > last.x && greatest.y > last.y) {
            last = {glm::min(least, {last.x, last.y}), glm::max(greatest, {last.z, last.w})};
            return;
        }
    }
    patches_.emplace_back(least, greatest);
}

} // namespace corvane::gl
