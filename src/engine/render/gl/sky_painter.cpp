#include "engine/render/gl/sky_painter.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <optional>
#include <span>

namespace corvane::gl {
namespace {

constexpr std::uint32_t kDomeSectors = 40;
constexpr std::uint32_t kDomeRings = 28;
/// The dome is drawn in pieces of this many sectors and rings, so that a frame leaves out what lies beyond a side of
/// the view: about half of the dome is behind the camera, and its vertices would be shaded for nothing.
constexpr std::uint32_t kPieceSectors = 4;
constexpr std::uint32_t kPieceRings = 7;
/// Two triangles for each sector of a ring.
constexpr std::uint32_t kIndicesPerCell = 6;
/// A piece is left out only when it is clearly beyond a side: by a hundredth of the view's half-width, or, behind the
/// eye, by a hundredth of a way's length, so that what the rasteriser rounds otherwise can still not show.
constexpr float kPieceWidening = 1.01f;
constexpr float kLeastBehind = 0.01f;
constexpr int kCloudSide = 256;
constexpr int kCloudOctaves = 4;
constexpr float kCloudsPerSide = 5;
constexpr float kCloudDriftPerSecond = 0.002f;

constexpr std::string_view kValues = R"(
uniform vec4 uValues[6];
#define TOP uValues[0].rgb
#define HORIZON uValues[1].rgb
#define GROUND uValues[2].rgb
#define CLOUD uValues[3].rgb
#define COVER uValues[3].a
#define TO_SUN uValues[4].xyz
#define DRIFT uValues[4].w
#define SUN uValues[5].rgb
)";

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 aDirection;
uniform mat4 uWorldToClip;
out vec4 vSky;
out vec2 vUv;
out vec3 vDirection;

void main() {
    gl_Position = (uWorldToClip * vec4(aDirection, 0.0)).xyww * vec4(1.0, 1.0, 0.999999, 1.0);
    float height = aDirection.y;
    vec3 sky = height >= 0.0 ? mix(TOP, HORIZON, pow(1.0001 - height, 3.5))
                             : mix(HORIZON, GROUND, min(-height * 4.0, 1.0));
    sky += SUN * 0.3 * pow(max(dot(aDirection, TO_SUN), 0.0), 14.0);
    vSky = vec4(sky, 0.92 * smoothstep(0.02, 0.25, height));
    vUv = aDirection.xz / (max(height, 0.0) + 0.22) * 0.27 + DRIFT;
    vDirection = aDirection;
}
)";

constexpr std::string_view kFragmentSource = R"(
uniform sampler2D uTexture;
in vec4 vSky;
in vec2 vUv;
in vec3 vDirection;
out vec4 oColor;

void main() {
    float nearSun = dot(vDirection, TO_SUN) * inversesqrt(dot(vDirection, vDirection));
    float disc = clamp((nearSun - 0.9988) * 1300.0, 0.0, 1.0);
    vec3 sky = vSky.rgb + SUN * (disc * disc * 2.0);
    float thickness = texture(uTexture, vUv).r - mix(0.75, 0.3, COVER);
    vec3 cloud = mix(CLOUD, vSky.rgb, clamp(thickness * 1.2 - 0.1, 0.0, 0.2));
    oColor = vec4(mix(sky, cloud, clamp(thickness * 14.0, 0.0, 1.0) * vSky.a), 1.0);
}
)";

std::vector<MeshVertex> DomeVertices() {
    std::vector<MeshVertex> vertices;
    for (std::uint32_t ring = 0; ring <= kDomeRings; ++ring) {
        // Rings crowd at the horizon, where the colour changes fastest.
        const float share = 2 * static_cast<float>(ring) / kDomeRings - 1;
        const float pitch = share * glm::mix(std::abs(share), 1.0f, 0.3f) * glm::half_pi<float>();
        for (std::uint32_t sector = 0; sector < kDomeSectors; ++sector) {
            const float yaw = glm::two_pi<float>() * static_cast<float>(sector) / kDomeSectors;
            vertices.push_back(
                {.position = {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)}});
        }
    }
    return vertices;
}

/// The dome's triangles piece by piece, each piece's sectors ring by ring.
std::vector<std::uint32_t> DomeIndices() {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t firstSector = 0; firstSector < kDomeSectors; firstSector += kPieceSectors) {
        for (std::uint32_t firstRing = 0; firstRing < kDomeRings; firstRing += kPieceRings) {
            for (std::uint32_t ring = firstRing; ring < firstRing + kPieceRings; ++ring) {
                for (std::uint32_t sector = firstSector; sector < firstSector + kPieceSectors; ++sector) {
                    const std::uint32_t here = ring * kDomeSectors + sector;
                    const std::uint32_t next = ring * kDomeSectors + (sector + 1) % kDomeSectors;
                    indices.insert(indices.end(),
                                   {here, next, next + kDomeSectors, here, next + kDomeSectors, here + kDomeSectors});
                }
            }
        }
    }
    return indices;
}

/// Whether some of what lies within a box of ways may show in the view. What each side leaves out is flat, so if the
/// box's corners are all beyond one side, so is every way within it, and every point of a triangle between those.
bool MayShow(const glm::mat4& worldToClip, const Aabb& ways) {
    constexpr unsigned kEverySide = 0b11111;
    unsigned beyondAll = kEverySide;
    for (int corner = 0; corner < Aabb::kCorners && beyondAll != 0; ++corner) {
        const glm::vec4 clip = worldToClip * glm::vec4{ways.corner(corner), 0};
        const float w = clip.w * kPieceWidening;
        beyondAll &= unsigned{clip.x < -w} | unsigned{clip.x > w} << 1 | unsigned{clip.y < -w} << 2 |
                     unsigned{clip.y > w} << 3 | unsigned{clip.w < -kLeastBehind} << 4;
    }
    return beyondAll == 0;
}

std::uint8_t CloudDensity(glm::vec2 point) {
    float density = 0.5f;
    float weight = 0.42f;
    float period = kCloudsPerSide;
    for (int octave = 0; octave < kCloudOctaves; ++octave, weight /= 2, period *= 2) {
        density += weight * glm::perlin(point * period, glm::vec2(period));
    }
    return static_cast<std::uint8_t>(glm::clamp(density, 0.0f, 1.0f) * 255);
}

} // namespace

SkyPainter::SkyPainter()
    : program_(kValues, kVertexSource, kFragmentSource), worldToClip_(program_.Uniform("uWorldToClip")),
      values_(program_.Uniform("uValues")) {
    const std::vector<MeshVertex> vertices = DomeVertices();
    indices_ = DomeIndices();
    dome_.SetVertices(vertices, GL_STATIC_DRAW);
    dome_.SetIndices(indices_);
    constexpr std::uint32_t kPieceIndices = kPieceSectors * kPieceRings * kIndicesPerCell;
    for (std::uint32_t first = 0; first < indices_.size(); first += kPieceIndices) {
        Piece& piece = pieces_.emplace_back(Piece{.part = {first, kPieceIndices}});
        for (const std::uint32_t index : std::span(indices_).subspan(first, kPieceIndices))
            piece.ways.Add(vertices[index].position);
    }

    std::vector<std::uint8_t> density;
    for (int y = 0; y < kCloudSide; ++y) {
        for (int x = 0; x < kCloudSide; ++x)
            density.push_back(CloudDensity(glm::vec2(x, y) / float{kCloudSide}));
    }
    BindTexture(Unit::First, clouds_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kCloudSide, kCloudSide, 0, GL_RED, GL_UNSIGNED_BYTE, density.data());
    SetSampling(GL_LINEAR, GL_LINEAR, GL_REPEAT);
}

void SkyPainter::Draw(const CameraView& view) {
    const Atmosphere& air = view.atmosphere;
    const glm::vec4 values[] = {air.skyTop,
                                air.skyHorizon,
                                air.skyGround,
                                {glm::vec3(air.cloudColor), air.clouds},
                                {-view.sun.direction, glm::fract(view.time * kCloudDriftPerSecond)},
                                {view.sun.color, 0}};
    program_.Use();
    glUniformMatrix4fv(worldToClip_, 1, GL_FALSE, glm::value_ptr(view.worldToClip));
    glUniform4fv(values_, static_cast<GLsizei>(std::size(values)), glm::value_ptr(values[0]));
    BindTexture(Unit::First, clouds_.id());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // Pieces in sight that follow one another in the indices are drawn together.
    std::optional<MeshPart> run;
    for (const Piece& piece : pieces_) {
        if (!MayShow(view.worldToClip, piece.ways))
            continue;
        if (run && run->firstIndex + run->indexCount == piece.part.firstIndex) {
            run->indexCount += piece.part.indexCount;
            continue;
        }
        if (run)
            DrawRun(*run);
        run = piece.part;
    }
    if (run)
        DrawRun(*run);
    if (FrameCounts::counting)
        counter_.Collect();
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void SkyPainter::DrawRun(MeshPart run) {
    if (FrameCounts* counts = FrameCounts::counting) {
        counter_.Begin(counts->of(DrawKind::Sky), run.indexCount,
                       DistinctVertices(std::span(indices_).subspan(run.firstIndex, run.indexCount)));
        dome_.Draw(run);
        counter_.End();
    } else {
        dome_.Draw(run);
    }
}

} // namespace corvane::gl
