#include "engine/render/view_builder.h"

#include "engine/core/clock.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/colors.h"
#include "engine/render/environment.h"
#include "engine/render/facing.h"
#include "engine/render/light.h"
#include "engine/render/mesh_detail.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinning.h"
#include "engine/render/static_scenery.h"

#include <algorithm>

namespace corvane {
namespace {

/// A moving thing further than this from the view, along the light, is taken to cast no shadow into it.
constexpr float kLongestShadow = 8;
/// Scrolling textures start again after this many seconds, before a float gets too coarse for them.
constexpr double kTimeWrap = 4000;
/// Detail below this share of the picture's height is not missed: about three pixels of 720.
constexpr float kUnseenShare = 0.0042f;
/// Nor is detail below this share of the shadow distance, divided by the map's resolution: about a texel and a half.
constexpr float kUnseenShadowShare = 3.75f;
/// A shadow lies flat and has no inner detail, so it bears this many times the error of the thing itself.
constexpr float kShadowLeniency = 5;

float UnseenSizeInShadow(const SunShadows& shadows, float unseenSize) {
    return std::max(kUnseenShadowShare * shadows.distance / static_cast<float>(shadows.resolution),
                    kShadowLeniency * unseenSize);
}

DrawItem Showing(DrawItem item, const Mesh& mesh, std::size_t part) {
    item.mesh = &mesh;
    item.part = mesh.parts[part];
    return item;
}

bool CastsShadow(const Material& material) {
    return !material.isBlended();
}

std::uint32_t QuadIndexCount(std::size_t vertices) {
    return static_cast<std::uint32_t>(vertices / 4 * 6);
}

/// What chooses the program that draws a solid thing, so that things drawn by one program come together. A hint
/// only: what matters is that one value means one program.
unsigned ProgramOrder(const DrawItem& item) {
    const Material& material = *item.material;
    const bool lit = item.mesh && material.shading != Shading::Unlit;
    return (lit ? 1u : 0u) | (material.texture ? 2u : 0u) | (material.blend == Blend::Cutout ? 4u : 0u) |
           (lit && material.shading == Shading::Lit && material.shine > 0 ? 8u : 0u) | (material.fog ? 16u : 0u);
}

/// Where `value` first stands among `seen`, which takes it in if it is new.
template <class T>
std::uint32_t RankOf(std::vector<const T*>& seen, const T* value) {
    const auto found = std::ranges::find(seen, value);
    if (found != seen.end())
        return static_cast<std::uint32_t>(found - seen.begin());
    seen.push_back(value);
    return static_cast<std::uint32_t>(seen.size() - 1);
}

/// Puts solid things that are drawn alike next to each other: by program, then by material and mesh in the order
/// in which each first comes, and otherwise as they stood (near first). Every draw of such a thing tests and writes
/// depth and blends nothing, so the order shows nowhere but where two surfaces meet at exactly the same depth, and
/// a change of material costs the rasteriser a check of its whole state at the next draw. A thing seen through walls
/// passes every depth test, so nothing is moved past it.
void GroupAlike(std::span<DrawItem> items) {
    struct Place {
        std::uint64_t key;
        std::uint32_t at;
        auto operator<=>(const Place&) const = default;
    };
    // Kept from view to view, so that a frame allocates nothing here.
    thread_local std::vector<const Material*> materials;
    thread_local std::vector<const Mesh*> meshes;
    thread_local std::vector<Place> places;
    thread_local std::vector<DrawItem> sorted;
    while (!items.empty()) {
        const auto barrier =
            std::ranges::find_if(items, [](const DrawItem& item) { return item.material->throughWalls; });
        const std::span<DrawItem> run{items.begin(), barrier};
        materials.clear();
        meshes.clear();
        places.clear();
        for (std::uint32_t at = 0; at < run.size(); ++at) {
            const DrawItem& item = run[at];
            places.push_back({std::uint64_t{ProgramOrder(item)} << 48 |
                                  std::uint64_t{RankOf(materials, item.material)} << 24 | RankOf(meshes, item.mesh),
                              at});
        }
        std::ranges::sort(places);
        sorted.clear();
        for (const Place& place : places)
            sorted.push_back(run[place.at]);
        std::ranges::copy(sorted, run.begin());
        items = items.subspan(run.size() + (barrier != items.end() ? 1 : 0));
    }
}

} // namespace

void ViewBuilder::Build(const Camera& camera, const StaticScenery& scenery, CameraView& view) {
    ViewBuilder builder{camera, view};
    builder.GatherLights();
    builder.GatherScenery(scenery);
    for (Renderer* renderer : Renderer::live()) {
        if (camera.layers() & LayerBit(renderer->object().layer()))
            builder.GatherRenderer(*renderer);
    }
    builder.Sort();
    SkinFigures(view);
    GatherFacing(view);
    static std::uint64_t builds = 0;
    view.build = ++builds;
}

ViewBuilder::ViewBuilder(const Camera& camera, CameraView& view)
    : camera_(camera), view_(view), frustum_(camera.worldToClip()), right_(camera.object().right()),
      up_(camera.object().up()) {
    view.eye = camera.object().position();
    view.worldToClip = camera.worldToClip();
    view.firstPersonToClip = camera.firstPersonToClip();
    view.background = camera.background() ? std::optional{ToVec4(*camera.background())} : std::nullopt;
    const Bloom* bloom = camera.GetComponent<Bloom>();
    view.bloom = bloom && bloom->enabled() ? std::optional{bloom->settings} : std::nullopt;
    view.time = static_cast<float>(std::fmod(Time::now(), kTimeWrap));
    view.atmosphere = Environment::current() ? Environment::current()->atmosphere : Atmosphere{.fog = false};

    for (auto* items : {&view.opaque, &view.blended, &view.movingCasters, &view.staticCasters})
        items->clear();
    view.quadVertices.clear();
    view.matrixRows.clear();
    AddMatrices(std::array{Mat4{1}});
}

void ViewBuilder::GatherLights() {
    view_.sun = {};
    view_.pointLights.clear();
    for (const Light* light : Light::live()) {
        if (!(light->layers & camera_.layers()) || light->intensity <= 0)
            continue;
        const Vec3 color = Vec3{ToVec4(light->color)} * light->intensity;
        const Vec3 position = light->object().position();
        if (light->kind == Light::Kind::Sun) {
            // The brightest sun counts.
            if (glm::length(color) > glm::length(view_.sun.color)) {
                view_.sun = {light->object().forward(), color, light->shadows};
            }
        } else if (light->range > 0 && frustum_.Touches({position - light->range, position + light->range})) {
            view_.pointLights.push_back({position, light->range, color});
        }
    }
    std::ranges::sort(view_.pointLights, {},
                      [&](const PointLight& light) { return glm::distance(light.position, eye()) - light.range; });
    if (view_.pointLights.size() > CameraView::kMaxPointLights)
        view_.pointLights.resize(CameraView::kMaxPointLights);
}

void ViewBuilder::GatherScenery(const StaticScenery& scenery) {
    constexpr int kMaskBits = 32;
    view_.staticVersion = scenery.version() << kMaskBits | camera_.layers();
    for (const StaticScenery::Chunk& chunk : scenery.chunks()) {
        if (!(camera_.layers() & LayerBit(chunk.layer)))
            continue;
        const DrawItem item{
            .mesh = &scenery.mesh(), .part = chunk.part, .material = chunk.material, .bounds = chunk.bounds};
        if (frustum_.Touches(chunk.bounds))
            AddVisible(item);
        if (view_.sun.shadows.kind != Shadows::None && chunk.castsShadows && CastsShadow(*chunk.material)) {
            view_.staticCasters.push_back(item);
        }
    }
}

void ViewBuilder::GatherRenderer(Renderer& renderer) {
    std::vector<MeshVertex>& vertices = view_.quadVertices;
    const std::size_t first = vertices.size();
    renderer.Draw(*this);
    if (vertices.size() == first)
        return;

    DrawItem item{.part = {QuadIndexCount(first), QuadIndexCount(vertices.size() - first)},
                  .material = renderer.material().get(),
                  .kind = DrawKind::Effect};
    for (const MeshVertex& vertex : std::span(vertices).subspan(first))
        item.bounds.Add(vertex.position);
    // A flash on the first-person weapon belongs with it, whatever layer its template has.
    for (const Object* object = &renderer.object(); object && !item.firstPerson; object = object->parent()) {
        item.firstPerson = IsFirstPerson(*object);
    }
    if (item.material && (item.firstPerson || frustum_.Touches(item.bounds))) {
        AddVisible(item);
    } else {
        vertices.resize(first);
    }
}

void ViewBuilder::AddMesh(const MeshRenderer& renderer, std::span<const Mat4> matrices, const Aabb& bounds) {
    const bool firstPerson = IsFirstPerson(renderer.object());
    const bool visible = firstPerson || frustum_.Touches(bounds);
    const bool casts = !firstPerson && renderer.castsShadows() && ShadowMayShow(bounds);
    if (!visible && !casts)
        return;

    const Mesh& mesh = *renderer.mesh();
    const float scale = glm::length(Vec3{matrices.front()[0]});
    const float unseenSize = UnseenSizeAt(bounds);
    // Only figures are simplified in sight: they are many, and have no long thin parts to lose.
    const bool isFigure = !firstPerson && !mesh.joints.empty();
    const Mesh& seen = visible && isFigure ? MeshForTolerance(mesh, unseenSize / scale) : mesh;
    const Mesh& casting =
        casts ? MeshForTolerance(mesh, UnseenSizeInShadow(view_.sun.shadows, unseenSize) / scale) : mesh;
    DrawItem item{.firstRow = AddMatrices(matrices),
                  .skinned = matrices.size() > 1,
                  .mirrored = glm::determinant(glm::mat3{matrices.front()}) < 0,
                  .firstPerson = firstPerson,
                  .kind = firstPerson           ? DrawKind::FirstPerson
                          : mesh.joints.empty() ? DrawKind::Weapon
                                                : DrawKind::Figure,
                  .bounds = bounds};
    for (std::size_t part = 0; part < mesh.parts.size(); ++part) {
        item.material = renderer.MaterialOfPart(part);
        if (item.material && visible)
            AddVisible(Showing(item, seen, part));
        if (item.material && casts && CastsShadow(*item.material))
            view_.movingCasters.push_back(Showing(item, casting, part));
    }
}

void ViewBuilder::AddQuad(const Quad& quad) {
    const glm::u8vec4 color = ToBytes(ToVec4(quad.color));
    const auto corner = [&](float x, float y, Vec2 uv) {
        return MeshVertex{.position = quad.center + quad.toRight * x + quad.toTop * y, .uv = uv, .color = color};
    };
    const Vec4& area = quad.area;
    AddQuad({corner(-1, 1, {area.x, area.y}), corner(1, 1, {area.z, area.y}), corner(1, -1, {area.z, area.w}),
             corner(-1, -1, {area.x, area.w})});
}

void ViewBuilder::AddQuad(const std::array<MeshVertex, 4>& corners) {
    view_.quadVertices.insert(view_.quadVertices.end(), corners.begin(), corners.end());
}

void ViewBuilder::AddVisible(DrawItem item) {
    if (item.material->shading == Shading::ShadowOnly)
        return;
    item.distance = glm::distance(item.bounds.center(), eye());
    (item.material->isBlended() ? view_.blended : view_.opaque).push_back(item);
}

void ViewBuilder::Sort() {
    // Scenery comes before what moves, so that its pixels, which are most of a frame's, can be filled while the
    // figures' vertices are still being sent (see ViewPainter::Draw).
    std::ranges::sort(view_.opaque, {}, [](const DrawItem& item) {
        return std::tuple{!item.firstPerson, item.kind != DrawKind::Scenery, item.distance, item.firstRow,
                          item.part.firstIndex};
    });
    // What moves is drawn after the scenery has been handed over, so its order no longer decides what is filled
    // first (see ViewPainter::Draw), and few of its pixels are hidden by what comes after.
    const auto moving = std::ranges::find_if(
        view_.opaque, [](const DrawItem& item) { return !item.firstPerson && item.kind != DrawKind::Scenery; });
    GroupAlike({moving, view_.opaque.end()});
    std::ranges::sort(view_.blended, {}, [](const DrawItem& item) {
        return std::tuple{item.firstPerson, item.material->queue, -item.distance, item.firstRow, item.part.firstIndex};
    });
}

bool ViewBuilder::IsFirstPerson(const Object& object) const {
    return object.layer() == camera_.firstPersonLayer();
}

float ViewBuilder::UnseenSizeAt(const Aabb& bounds) const {
    const float heightOfView =
        2 * std::tan(glm::radians(camera_.fieldOfView() / 2)) * glm::distance(bounds.center(), eye());
    return heightOfView * kUnseenShare;
}

bool ViewBuilder::ShadowMayShow(const Aabb& bounds) const {
    const Sunlight& sun = view_.sun;
    if (sun.shadows.kind == Shadows::None || bounds.empty())
        return false;
    if (glm::distance(glm::clamp(eye(), bounds.min, bounds.max), eye()) > sun.shadows.distance)
        return false;
    const Vec3 throwOfShadow = sun.direction * kLongestShadow;
    Aabb swept = bounds;
    swept.Add(Aabb{bounds.min + throwOfShadow, bounds.max + throwOfShadow});
    return frustum_.Touches(swept);
}

std::uint32_t ViewBuilder::AddMatrices(std::span<const Mat4> matrices) {
    const auto first = static_cast<std::uint32_t>(view_.matrixRows.size());
    for (const Mat4& matrix : matrices) {
        for (int row = 0; row < int{CameraView::kRowsPerMatrix}; ++row)
            view_.matrixRows.push_back(glm::row(matrix, row));
    }
    return first;
}

} // namespace corvane
