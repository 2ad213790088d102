/*
 * Builds the GLSL programs that draw surfaces, one for each set of feature bits that changes the
 * code. Get strips the bits that make no difference, compiles a program the first time its set is
 * asked for and stamps it with the sweep count. Sweep advances that count and erases programs that
 * are both long unused and unsuited to the window's shadows. SetView fills one uniform buffer with
 * the values of a pass. Lighting is worked out at the vertices, and the pixels then add shadowed
 * sunlight, texture and fog.
 */
#include "engine/render/gl/surface_shaders.h"

#include <fmt/format.h>

namespace corvane::gl {
namespace {

/// In the order of the feature bits.
constexpr const char* kFeatureNames[] = {"TEXTURED", "CUTOUT",   "BLENDED",      "ADDITIVE", "LIT",
                                         "SHINY",    "SHADOWED", "SOFT_SHADOWS", "FOGGED",   "DEPTH_ONLY"};

// SetView copies the C++ ViewBlock byte for byte, so the members here must match it in order and
// type. Under std140 a mat4 takes 64 bytes and a vec4 16, without gaps, also in arrays; a vec3 or
// a lone float could bring in padding that the struct lacks.
constexpr std::string_view kViewBlock = R"(
layout(std140) uniform ViewBlock {
    mat4 uWorldToClip;
    mat4 uWorldToShadow;
    vec4 uEye;
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uAmbientSky;
    vec4 uAmbientGround;
    vec4 uFogColor;
    vec4 uFogRamp;
    vec4 uShadow;
    vec4 uPointPositions[MAX_POINT_LIGHTS];
    vec4 uPointColors[MAX_POINT_LIGHTS];
};
)";

// All lighting is done here, since pixels outnumber vertices and a processor may have to shade them.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Skinned vertices come already moved, in the world.
uniform vec4 uRows[3];
uniform vec4 uColor;
uniform vec4 uEmissiveAndShine;
uniform vec2 uUvOffset;

#if TEXTURED
out vec2 vUv;
#endif
#if !DEPTH_ONLY
out vec4 vColor;
#endif
#if FOGGED
out float vFog;
#endif
#if SHADOWED
out vec3 vSun;
out vec3 vShadowPoint;
#endif

vec3 PointLight(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < int(uToSun.w); ++i) {
        vec3 toLight = uPointPositions[i].xyz - position;
        float squared = dot(toLight, toLight) + 0.0001;
        float fade = max(1.0 - squared * uPointPositions[i].w, 0.0);
        // The light wraps round a little, so that a flash lying on a surface still lights it.
        float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.7 + 0.3, 0.0);
        sum += uPointColors[i].rgb * (fade * fade * facing);
    }
    return sum;
}

void main() {
    // A vector times this matrix is in world space.
    mat3x4 rows = mat3x4(uRows[0], uRows[1], uRows[2]);
    vec3 position = vec4(aPosition, 1.0) * rows;
    gl_Position = uWorldToClip * vec4(position, 1.0);
#if TEXTURED
    vUv = aUv + uUvOffset;
#endif
#if FOGGED
    vFog = gl_Position.w * uFogRamp.x + uFogRamp.y;
#endif
#if !DEPTH_ONLY
    vColor = aColor * uColor;
#if LIT
    vec3 normal = normalize(vec4(aNormal, 0.0) * rows);
    float facing = dot(normal, uToSun.xyz);
    vec3 ambient = mix(uAmbientGround.rgb, uAmbientSky.rgb, normal.y * 0.5 + 0.5);
    // Faces turned from the sun differ a little too, which keeps shapes readable in the shade.
    ambient *= 1.0 + 0.12 * facing;
    vec3 shade = vColor.rgb * (ambient + PointLight(position, normal));
    vec3 sun = vColor.rgb * max(facing, 0.0);
#if SHINY
    vec3 toEye = normalize(uEye.xyz - position);
    float highlight = max(dot(normal, normalize(toEye + uToSun.xyz)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    sun += uEmissiveAndShine.w * 0.55 * highlight * highlight * clamp(facing * 4.0, 0.0, 1.0);
    float rim = 1.0 - abs(dot(normal, toEye));
    shade += ambient * (uEmissiveAndShine.w * (0.04 + 0.25 * rim * rim * rim));
#endif
    sun *= uSunColor.rgb;
#if SHADOWED
    vShadowPoint = (uWorldToShadow * vec4(position + uToSun.xyz * uShadow.y + normal * uShadow.z, 1.0)).xyz;
    vSun = sun * uShadow.x;
    sun -= vSun;
#endif
    vColor.rgb = shade + sun;
#endif
    vColor.rgb += uEmissiveAndShine.rgb;
#endif
}
)";

// The vertex stage moves the share uShadow.x of the sun from vColor into vSun, and the shadow
// lookup decides how much of it comes back: at 0.7, a pixel in full shadow keeps 30% of its
// sunlight. Soft shadows average four lookups around the point. Additive surfaces fade to black in
// fog instead of towards the fog's colour, which would add light to what lies behind.
constexpr std::string_view kFragmentSource = R"(
#if TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
#if !DEPTH_ONLY
in vec4 vColor;
out vec4 oColor;
#endif
#if FOGGED
in float vFog;
#endif
#if SHADOWED
uniform sampler2DShadow uSecondTexture;
in vec3 vSun;
in vec3 vShadowPoint;

float Sunlit() {
#if SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.4, 0.0) * uShadow.w;
    vec3 b = vec3(-0.4, 0.9, 0.0) * uShadow.w;
    return 0.25 * (texture(uSecondTexture, vShadowPoint + a) + texture(uSecondTexture, vShadowPoint - a) +
                   texture(uSecondTexture, vShadowPoint + b) + texture(uSecondTexture, vShadowPoint - b));
#else
    return texture(uSecondTexture, vShadowPoint);
#endif
}
#endif

void main() {
#if DEPTH_ONLY
#if TEXTURED
    if (texture(uTexture, vUv).a < 0.5) discard;
#endif
#else
    vec4 color = vColor;
#if SHADOWED
    color.rgb += vSun * Sunlit();
#endif
#if TEXTURED
    color *= texture(uTexture, vUv);
#endif
#if CUTOUT
    if (color.a < 0.5) discard;
#endif
#if FOGGED && ADDITIVE
    color.rgb *= 1.0 - clamp(vFog, 0.0, 1.0);
#elif FOGGED
    color.rgb = mix(color.rgb, uFogColor.rgb, clamp(vFog, 0.0, 1.0));
#endif
#if BLENDED
    oColor = color;
#else
    oColor = vec4(color.rgb, 1.0);
#endif
#endif
}
)";

// Defines every feature as 0 or 1, since GLSL does not take an unknown name in an #if for 0. For
// kTextured | kLit, which is 17, TEXTURED and LIT become 1 and the rest 0.
std::string Preamble(unsigned features) {
    std::string text = fmt::format("#define MAX_POINT_LIGHTS {}\n", CameraView::kMaxPointLights);
    for (const char* name : kFeatureNames) {
        // The lowest bit belongs to the current name and the shift brings up the next, so the
        // names must stay in step with the Feature enum.
        text += fmt::format("#define {} {}\n", name, features & 1);
        features >>= 1;
    }
    // The block comes after the define that sizes its arrays. Both stages need it, as the fragment
    // source reads uFogColor and uShadow.
    return text.append(kViewBlock);
}

/// Long enough that a widget's model view, which may have another sun, keeps what it draws with.
constexpr std::uint64_t kSweepsUnusedBeforeDropping = 30;

/// Without the bits that change no line of the shaders; blending is set apart from the program.
unsigned CodeFeatures(unsigned features) {
    using enum SurfaceShaders::Feature;
    // ADDITIVE is tested only together with FOGGED. Without fog, textured, blended and additive
    // (13) becomes 5 and shares that program; with fog, 269 stays as it is. kBlended is kept
    // because it decides the alpha written.
    return features & kFogged ? features : features & ~kAdditive;
}

} // namespace

// The members are built in the order of their declaration, so program must stay declared before
// the locations that are looked up in it.
SurfaceShaders::Variant::Variant(unsigned features)
    : program(Preamble(features), kVertexSource, kFragmentSource), rows(program.Uniform("uRows")),
      color(program.Uniform("uColor")), emissiveAndShine(program.Uniform("uEmissiveAndShine")),
      uvOffset(program.Uniform("uUvOffset")) {}

const SurfaceShaders::Variant& SurfaceShaders::Get(unsigned features) {
    const unsigned code = CodeFeatures(features);
    // The first argument is the key and the second goes to Variant's constructor, which runs only
    // if the key is new. Adding variants does not move the others, so a returned reference holds
    // until Sweep erases its entry.
    Variant& variant = variants_.try_emplace(code, code).first->second;
    variant.lastUsed = sweeps_;
    return variant;
}

void SurfaceShaders::Sweep(Shadows windowShadows) {
    ++sweeps_;
    std::erase_if(variants_, [&](const auto& item) {
        // A variant last used in sweep 100 is kept in sweep 130 and may go in 131. One that suits
        // the window's shadows stays however long it rests.
        return sweeps_ - item.second.lastUsed > kSweepsUnusedBeforeDropping && !Suits(item.first, windowShadows);
    });
}

bool SurfaceShaders::Suits(unsigned features, Shadows shadows) {
    // Depth-only variants suit hard and soft shadows alike, so this test comes before the one that
    // compares shadow bits.
    if (features & kDepthOnly)
        return shadows != Shadows::None;
    if (!(features & kLit))
        return true;
    // A lit surface takes its shadow features from the view's sun alone.
    const unsigned wanted =
        (shadows != Shadows::None ? kShadowed : 0u) | (shadows == Shadows::Soft ? kSoftShadows : 0u);
    // Both bits must match exactly: soft shadows want 64 + 128, so a lit variant with 64 alone
    // does not suit them.
    return (features & (kShadowed | kSoftShadows)) == wanted;
}

void SurfaceShaders::SetView(const ViewBlock& block) {
    // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which the next call
    // writes to, so the order matters.
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::kViewBlockBinding, viewBuffer_.id());
    // Giving the buffer a whole new store leaves draws already issued with the values they were
    // given.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
}

} // namespace corvane::gl
