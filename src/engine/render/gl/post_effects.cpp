#include "engine/render/gl/post_effects.h"

namespace corvane::gl {
namespace {

constexpr int kGlowShrink = 4;
/// The height of the glow picture at which a radius of 1 is a step of one texel.
constexpr float kGlowReferenceHeight = 150;

constexpr std::string_view kCopySource = R"(
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
    oColor = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
}
)";

// Parameters: the size of a texel, and the threshold.
constexpr std::string_view kBrightPartsSource = R"(
uniform sampler2D uTexture;
uniform vec4 uParameters;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec3 color = 0.5 * (texture(uTexture, vUv - uParameters.xy).rgb + texture(uTexture, vUv + uParameters.xy).rgb);
    float brightness = dot(color, vec3(0.35, 0.5, 0.15));
    oColor = vec4(color * clamp((brightness - uParameters.z) * 4.0, 0.0, 1.0), 1.0);
}
)";

// Parameters: the step. Five filtered reads stand for a bell curve nine texels wide.
constexpr std::string_view kBlurSource = R"(
uniform sampler2D uTexture;
uniform vec4 uParameters;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec2 inner = uParameters.xy * 1.385;
    vec2 outer = uParameters.xy * 3.231;
    oColor = texture(uTexture, vUv) * 0.227 +
             (texture(uTexture, vUv - inner) + texture(uTexture, vUv + inner)) * 0.316 +
             (texture(uTexture, vUv - outer) + texture(uTexture, vUv + outer)) * 0.07;
}
)";

// Parameters: the intensity. The glow fills what room a pixel has left, so bright walls keep their detail.
constexpr std::string_view kAddGlowSource = R"(
uniform sampler2D uTexture;
uniform sampler2D uSecondTexture;
uniform vec4 uParameters;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec4 picture = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
    vec3 glow = texture(uSecondTexture, vUv).rgb * uParameters.x;
    oColor = vec4(picture.rgb + glow * (1.0 - picture.rgb), picture.a);
}
)";

} // namespace

PostEffects::Programs::Programs()
    : copy(kCopySource), brightParts(kBrightPartsSource), blur(kBlurSource), addGlow(kAddGlowSource) {}

const PostEffects::Programs& PostEffects::programs() const {
    if (!programs_)
        programs_.emplace();
    return *programs_;
}

void PostEffects::PrepareGlow(GLuint picture, glm::ivec2 size, const BloomSettings& bloom) {
    const glm::ivec2 small = glm::max(size / kGlowShrink, 1);
    const auto pass = [&](const ScreenQuad& quad, GLuint source, RenderTarget& target, const glm::vec4& parameters) {
        target.Begin(small, RenderTarget::Depth::Without);
        BindTexture(Unit::First, source);
        quad.Draw(parameters);
    };
    const float stepY = bloom.radius / kGlowReferenceHeight;
    const float stepX = stepY * static_cast<float>(size.y) / static_cast<float>(size.x);
    const Programs& quads = programs();
    pass(quads.brightParts, picture, glow_, {1.0f / glm::vec2(size), bloom.threshold, 0});
    pass(quads.blur, glow_.texture(), halfBlurred_, {stepX, 0, 0, 0});
    pass(quads.blur, halfBlurred_.texture(), glow_, {0, stepY, 0, 0});
}

void PostEffects::Present(GLuint picture, const std::optional<BloomSettings>& bloom) const {
    BindTexture(Unit::First, picture);
    if (!bloom) {
        programs().copy.Draw();
        return;
    }
    BindTexture(Unit::Second, glow_.texture());
    programs().addGlow.Draw({std::max(bloom->intensity, 0.0f), 0, 0, 0});
}

} // namespace corvane::gl
