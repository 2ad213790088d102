/*
 * Turns the pieces of a scenery into meshes whose vertex colours carry the light. Bake picks a
 * mesh by surface and backdrop for each visible piece and hands the facets worth drawing to a
 * FacetBaker, which appends to that mesh. Larger facets are cut into grids: the cells that show
 * are shaded, lines that interpolation can replace are dropped, and the rest becomes triangles.
 * Shading has to come before the thinning, which compares colours. Small facets that are not quads
 * go out as a plain fan.
 */
#include "art/map/baker.h"

#include "art/map/surroundings.h"
#include "art/texture/noise.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace corvane::art::maps {
namespace {

/// Samples are taken this far in front of a surface.
constexpr float kLift = 0.015F;
constexpr float kFineCell = 1.1F;
constexpr float kCoarseCell = 3;
// Also works as a switch: ColorAt leaves out lamps and occlusion for cells of this size.
constexpr float kBackdropCell = 36;
/// A grid line goes if its colours are within this of what its neighbours give.
constexpr float kTolerance = 0.035F;
/// Point lights and fog are worked out per vertex.
constexpr float kLongestEdge = 7;
constexpr float kBackdropFrom = 14;

using Quad = std::array<Vertex, 4>;

// Leaves the colour unset, so callers shade the result themselves. The mixed normal may be shorter
// than 1 until Emit normalizes it.
Vertex Blend(const Vertex& a, const Vertex& b, float share) {
    Vertex vertex;
    vertex.position = glm::mix(a.position, b.position, share);
    vertex.normal = glm::mix(a.normal, b.normal, share);
    vertex.uv = glm::mix(a.uv, b.uv, share);
    return vertex;
}

// The corners run around the quad: `u` goes from corner 0 to 1 and `v` from corner 0 to 3.
Vertex At(const Quad& quad, float u, float v) {
    return Blend(Blend(quad[0], quad[1], u), Blend(quad[3], quad[2], u), v);
}

/// What a `surface` declaration says about baking.
struct Finish {
    // World length over which uv grows by 1: with 2, a point 5 units along has u = 2.5. For a
    // fitted surface it cancels out.
    float metres;
    bool fitted;
    bool unlit;
    float mottle;

    explicit Finish(const Statement& surface)
        : metres(surface.number("metres", 1)), fitted(!surface.has("metres")),
          unlit(surface.text("shading", "") == "unlit"), mottle(surface.number("mottle", 0)) {}
};

// Sums the normals of the solid's facets that meet at this corner and bend less than about 57
// degrees from this one. A cylinder's side is smoothed that way, while its flat ends, at 90
// degrees, keep a hard edge. The facet counts itself, so the sum is not zero.
Vec3 RoundNormal(const Solid& solid, const Facet& facet, Vec3 corner) {
    constexpr float kSharpestRoundBend = 0.55F;
    constexpr float kSamePoint = 0.002F;
    Vec3 sum(0);
    for (const Facet& other : solid.facets()) {
        if (glm::dot(other.normal, facet.normal) > kSharpestRoundBend &&
            std::ranges::any_of(other.corners, [&](Vec3 each) { return glm::distance(each, corner) < kSamePoint; })) {
            sum += other.normal;
        }
    }
    return glm::normalize(sum);
}

/// A facet's corners, with the texture upright on it: tiled through the world, or fitted to the facet.
std::vector<Vertex> CornersOf(const Piece& piece, const Facet& facet, const Finish& finish) {
    // On a level facet the cross product with up would be close to zero and give no usable
    // direction, so another one is chosen.
    const bool level = std::abs(facet.normal.y) > 0.999F;
    const Vec3 right = !level          ? glm::normalize(glm::cross(facet.normal, kUp))
                       : finish.fitted ? glm::normalize(facet.corners[1] - facet.corners[0])
                                       : kRight;
    const Vec3 down = glm::cross(facet.normal, right);
    std::vector<Vertex> corners;
    Bounds span;
    for (const Vec3& position : facet.corners) {
        Vertex& corner = corners.emplace_back();
        corner.position = position;
        corner.normal = piece.round ? RoundNormal(piece.solid, facet, position) : facet.normal;
        corner.uv = Vec2(glm::dot(position, right), glm::dot(position, down)) / finish.metres;
        span.Add({corner.uv, 0});
    }
    // Stretches the uv so that the facet's own span runs from 0 to 1 both ways.
    if (finish.fitted) {
        for (Vertex& corner : corners) {
            corner.uv = (corner.uv - Vec2(span.low)) / Vec2(span.size());
        }
    }
    return corners;
}

/// Bakes one facet into a mesh.
class FacetBaker {
public:
    // Keeps references only, so a baker must not outlive its arguments. Bake uses it as a
    // temporary for one facet.
    FacetBaker(const Surroundings& surroundings, const BakeSetup& setup, const Piece& piece, const Finish& finish,
               const Facet& facet, float cellSize, Mesh& mesh)
        : surroundings_(surroundings), setup_(setup), piece_(piece), finish_(finish), facet_(facet),
          cellSize_(cellSize), mesh_(mesh) {
        for (const Vec3& corner : facet.corners) {
            middle_ += corner / static_cast<float>(facet.corners.size());
        }
    }

    void Bake() {
        const std::vector<Vertex> corners = CornersOf(piece_, facet_, finish_);
        if (corners.size() == 4) {
            // Facets without four corners are split into quads when they reach further than 1.5
            // cells from the middle; smaller ones need no inner vertices. A triangle of a round
            // piece becomes a fan at whatever size.
            BakeQuad({corners[0], corners[1], corners[2], corners[3]});
        } else if (glm::distance(corners[0].position, middle_) > 1.5F * cellSize_ &&
                   (corners.size() > 4 || !piece_.round)) {
            BakeAsQuads(corners);
        } else {
            BakeFan(corners);
        }
    }

private:
    /// Rows of columns.
    using Grid = std::vector<std::vector<Vertex>>;

    bool IsBuried(Vec3 point) const {
        constexpr float kInset = 0.01F;
        // Tests slightly inside the edge and in front of the surface, because a point right on the
        // edge may lie on the face of a neighbouring piece.
        const Vec3 inside = point + NormalizeOr(middle_ - point, Vec3(0)) * kInset;
        return surroundings_.IsBuried(inside + facet_.normal * kLift, piece_.solid);
    }

    /// A buried vertex takes the light of the nearest open spot, so that no dark blot spreads from under a wall.
    Vec3 OpenSpotNear(Vec3 point) const {
        const Vec3 along = glm::normalize(facet_.corners[1] - facet_.corners[0]);
        const Vec3 across = glm::cross(facet_.normal, along);
        const Vec3 start = point + NormalizeOr(middle_ - point, Vec3(0)) * kLift + facet_.normal * kLift;
        if (!surroundings_.IsBuried(start, piece_.solid)) {
            return start;
        }
        // Searches outwards in the facet's plane and takes the first open spot, so a nearer
        // distance wins. Spots beyond the piece's own extent are refused, since their light
        // belongs elsewhere. If none is open, the start is used after all.
        for (const float distance : {0.1F, 0.3F, 0.6F, 0.9F, 1.2F}) {
            for (const Vec3& direction :
                 {along, -along, across, -across, along + across, along - across, across - along, -along - across}) {
                const Vec3 spot = start + direction * distance;
                if (piece_.solid.extent().Grown(2 * kLift).Contains(spot) &&
                    !surroundings_.IsBuried(spot, piece_.solid)) {
                    return spot;
                }
            }
        }
        return start;
    }

    Color ColorAt(Vec3 point) const {
        constexpr float kMottleRepeat = 160;
        constexpr glm::ivec2 kMottleCells{20, 20};
        constexpr float kDeepestOcclusion = 0.7F;
        const Color paint = piece_.paint.color;
        if (finish_.unlit) {
            return paint;
        }
        Vec3 light = setup_.open;
        if (cellSize_ < kBackdropCell) {
            const Vec3 spot = OpenSpotNear(point);
            // The cap keeps the deepest corners from taking the full shade: with a shade of 0.2,
            // the light falls to 1 - 0.8 * 0.7 = 0.44 and no further.
            const float occlusion =
                std::min(surroundings_.Occlusion(spot, facet_.normal, piece_.solid), kDeepestOcclusion);
            // Lamps are added before the occlusion is applied, so corners dim their light as well.
            light = (light + surroundings_.LampLight(spot, facet_.normal, piece_.solid)) *
                    glm::mix(Vec3(1), setup_.shade, occlusion);
        }
        if (finish_.mottle > 0) {
            // Height is folded into both coordinates, so the pattern also varies up a wall.
            const Vec2 place = Vec2(point.x + point.y, point.z - point.y) / kMottleRepeat;
            light *= 1 - finish_.mottle * TilingNoise(place, kMottleCells, 2, 0);
        }
        return {glm::min(Vec3(paint) * light, 1.F), paint.a};
    }

    void BakeFan(std::vector<Vertex> corners) {
        // The middle, the corners and the points halfway between must all be buried before the
        // facet is dropped, so one that is partly covered stays whole.
        const auto spokeIsBuried = [this](Vec3 corner) {
            return IsBuried(corner) && IsBuried((corner + middle_) / 2.F);
        };
        if (IsBuried(middle_) && std::ranges::all_of(facet_.corners, spokeIsBuried)) {
            return;
        }
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (Vertex& corner : corners) {
            corner.color = ColorAt(corner.position);
            mesh_.vertices.push_back(corner);
        }
        // Triangles share the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
        // This needs a convex facet.
        for (std::uint32_t i = 2; i < corners.size(); ++i) {
            mesh_.indices.insert(mesh_.indices.end(), {first, first + i - 1, first + i});
        }
    }

    void BakeAsQuads(const std::vector<Vertex>& corners) {
        Vertex center = corners[0];
        for (std::size_t i = 1; i < corners.size(); ++i) {
            // A running mean: shares of 1/2, 1/3, 1/4 and so on leave all corners with equal
            // weight.
            center = Blend(center, corners[i], 1 / static_cast<float>(i + 1));
        }
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vertex& previous = corners[(i + corners.size() - 1) % corners.size()];
            const Vertex& next = corners[(i + 1) % corners.size()];
            // One quad for each corner, from it to the next edge's midpoint, the centre and the
            // previous edge's midpoint. Neighbours blend their common midpoint in the same order,
            // so they meet exactly.
            BakeQuad({corners[i], Blend(corners[i], next, 0.5F), center, Blend(previous, corners[i], 0.5F)});
        }
    }

    std::size_t CellsAlong(const Vertex& from, const Vertex& to) const {
        constexpr float kSlack = 0.35F;
        // The slack lets a cell stretch a little before another is added: with cells of 1.1, a
        // side of 1.4 stays one cell and a side of 1.6 becomes two.
        return static_cast<std::size_t>(
            std::max(1.F, std::ceil(glm::distance(from.position, to.position) / cellSize_ - kSlack)));
    }

    bool IsBuried(const Quad& cell) const {
        // Nine spots have to be buried before a cell counts as hidden. The middle is tried first,
        // which settles most open cells early.
        constexpr std::array kSpots{0.5F, 0.02F, 0.98F};
        return std::ranges::all_of(kSpots, [&](float u) {
            return std::ranges::all_of(kSpots, [&](float v) { return IsBuried(At(cell, u, v).position); });
        });
    }

    void BakeQuad(const Quad& quad) {
        const std::size_t columns = CellsAlong(quad[0], quad[1]);
        const std::size_t rows = CellsAlong(quad[0], quad[3]);
        Grid grid(rows + 1);
        for (std::size_t row = 0; row <= rows; ++row) {
            for (std::size_t column = 0; column <= columns; ++column) {
                grid[row].push_back(At(quad, static_cast<float>(column) / static_cast<float>(columns),
                                       static_cast<float>(row) / static_cast<float>(rows)));
                grid[row].back().color = kUnseen;
            }
        }
        // Must run before the lines are chosen, as NeededLines compares the colours set here.
        Shade(grid);
        // Whole lines go or stay, which leaves no cracks between cells of different sizes.
        const std::vector<std::size_t> keptRows =
            NeededLines(rows, columns, [&](auto line, auto at) { return &grid[line][at]; });
        // The lookup swaps its arguments, so the same search runs over columns.
        const std::vector<std::size_t> keptColumns =
            NeededLines(columns, rows, [&](auto line, auto at) { return &grid[at][line]; });
        Emit(grid, keptRows, keptColumns);
    }

    /// Colours the corners of every cell that shows.
    void Shade(Grid& grid) {
        // Set up anew for each quad, since one facet may be baked as several.
        shown_.assign(grid.size() - 1, std::vector<bool>(grid[0].size() - 1));
        for (std::size_t row = 0; row + 1 < grid.size(); ++row) {
            for (std::size_t column = 0; column + 1 < grid[row].size(); ++column) {
                const std::array cell{&grid[row][column], &grid[row][column + 1], &grid[row + 1][column + 1],
                                      &grid[row + 1][column]};
                shown_[row][column] = !IsBuried(Quad{*cell[0], *cell[1], *cell[2], *cell[3]});
                for (Vertex* corner : cell) {
                    // Neighbouring cells share corners; the mark makes sure that a corner is
                    // shaded once.
                    if (shown_[row][column] && corner->color == kUnseen) {
                        corner->color = ColorAt(corner->position);
                    }
                }
            }
        }
    }

    template <typename Lookup>
    static std::vector<std::size_t> NeededLines(std::size_t last, std::size_t length, Lookup vertex) {
        // Tells whether the lines between two others can go: no edge across the gap may grow too
        // long, and each colour in between must match the blend of both ends.
        const auto spans = [&](std::size_t from, std::size_t to) {
            for (std::size_t at = 0; at <= length; ++at) {
                const Vertex& a = *vertex(from, at);
                const Vertex& b = *vertex(to, at);
                if (glm::distance(a.position, b.position) > kLongestEdge) {
                    return false;
                }
                for (std::size_t line = from + 1; line < to; ++line) {
                    const float share = static_cast<float>(line - from) / static_cast<float>(to - from);
                    // Unseen corners take part with their -1, so lines where hidden cells meet
                    // shown ones tend to stay.
                    const Color error = glm::abs(glm::mix(a.color, b.color, share) - vertex(line, at)->color);
                    if (glm::any(glm::greaterThan(error, Color(kTolerance)))) {
                        return false;
                    }
                }
            }
            return true;
        };
        std::vector<std::size_t> kept{0};
        for (std::size_t line = 1; line < last; ++line) {
            if (!spans(kept.back(), line + 1)) {
                kept.push_back(line);
            }
        }
        kept.push_back(last);
        return kept;
    }

    void Emit(const Grid& grid, const std::vector<std::size_t>& rows, const std::vector<std::size_t>& columns) {
        // Remembers the mesh index of each grid point, so adjoining cells share vertices.
        std::vector<std::optional<std::uint32_t>> emitted(grid.size() * grid[0].size());
        const auto emit = [&](std::size_t row, std::size_t column) {
            std::optional<std::uint32_t>& index = emitted[row * grid[0].size() + column];
            if (!index) {
                index = static_cast<std::uint32_t>(mesh_.vertices.size());
                Vertex& vertex = mesh_.vertices.emplace_back(grid[row][column]);
                vertex.normal = glm::normalize(vertex.normal);
                // A merged cell can show in part and still have a corner that only touched hidden
                // cells; it gets its colour here.
                vertex.color = vertex.color == kUnseen ? ColorAt(vertex.position) : vertex.color;
            }
            return *index;
        };
        for (std::size_t row = 1; row < rows.size(); ++row) {
            for (std::size_t column = 1; column < columns.size(); ++column) {
                if (AnyShown(rows[row - 1], rows[row], columns[column - 1], columns[column])) {
                    AddCell({emit(rows[row - 1], columns[column - 1]), emit(rows[row - 1], columns[column]),
                             emit(rows[row], columns[column]), emit(rows[row], columns[column - 1])});
                }
            }
        }
    }

    bool AnyShown(std::size_t fromRow, std::size_t toRow, std::size_t fromColumn, std::size_t toColumn) const {
        for (std::size_t row = fromRow; row < toRow; ++row) {
            for (std::size_t column = fromColumn; column < toColumn; ++column) {
                if (shown_[row][column]) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Splits along the diagonal whose ends are more alike, so that shade does not run out in spikes.
    void AddCell(std::array<std::uint32_t, 4> cell) {
        // Compares two opposite corners, by green alone: 0 with 2, or 1 with 3.
        const auto contrast = [&](std::size_t corner) {
            return std::abs(mesh_.vertices[cell[corner]].color.g - mesh_.vertices[cell[corner + 2]].color.g);
        };
        if (contrast(0) > contrast(1)) {
            // The split runs between entries 0 and 2. Moving all four by one puts it on the other
            // diagonal and keeps the winding.
            std::ranges::rotate(cell, cell.begin() + 1);
        }
        mesh_.indices.insert(mesh_.indices.end(), {cell[0], cell[1], cell[2], cell[0], cell[2], cell[3]});
    }

    static constexpr Color kUnseen{-1};

    const Surroundings& surroundings_;
    const BakeSetup& setup_;
    const Piece& piece_;
    const Finish& finish_;
    const Facet& facet_;
    float cellSize_;
    Mesh& mesh_;
    Vec3 middle_{0};
    // One entry for each cell of the current grid by row and column, so one fewer each way than
    // its points.
    std::vector<std::vector<bool>> shown_;
};

// True if some part of the bounds lies in front of the facet's plane. For a wall at x = 10 facing
// +x, bounds from 0 to 8 give -6 + 4 = -2, so no; bounds from 0 to 12 give -4 + 6 = 2, so yes.
bool FacesPlayers(const Facet& facet, const Extent& bounds) {
    return glm::dot(bounds.center() - facet.corners[0], facet.normal) +
               glm::dot(bounds.size(), glm::abs(facet.normal)) / 2 >
           0;
}

// The reference holds only until a later call adds a mesh, which may move the others. Bake
// finishes a piece before it asks again.
Mesh& MeshFor(std::vector<BakedMesh>& meshes, const Statement* surface, bool backdrop) {
    const auto found = std::ranges::find_if(
        meshes, [&](const BakedMesh& each) { return each.surface == surface && each.backdrop == backdrop; });
    return found != meshes.end() ? found->mesh : meshes.emplace_back(BakedMesh{surface, backdrop, {}}).mesh;
}

} // namespace

std::vector<BakedMesh> Bake(const Scenery& scenery, const BakeSetup& setup) {
    const Surroundings surroundings(scenery);
    const Extent near = scenery.bounds.Grown(kBackdropFrom);
    // Ignores height, so a tall piece beside the bounds still counts as near.
    const auto isNear = [&](Vec3 point) { return near.Contains({point.x, near.min.y, point.z}); };
    std::vector<BakedMesh> meshes;
    for (const Piece& piece : scenery.pieces) {
        if (!piece.visible()) {
            continue;
        }
        const Finish finish(*piece.paint.surface);
        // One end beyond the margin is enough to make the whole piece backdrop.
        const bool backdrop = !isNear(piece.solid.extent().min) || !isNear(piece.solid.extent().max);
        Mesh& mesh = MeshFor(meshes, piece.paint.surface, backdrop);
        for (const Facet& facet : piece.solid.facets()) {
            const bool facesPlayers = FacesPlayers(facet, scenery.bounds);
            const bool underside = facet.normal.y < -0.99F && facet.corners[0].y <= scenery.bounds.min.y + kLift;
            // Near pieces keep facets that face away from the players, in coarser cells; backdrop
            // pieces keep those only if they tilt upwards. Undersides at or below the floor are
            // left out.
            if (!underside && (facesPlayers || !backdrop || facet.normal.y > 0)) {
                const float cellSize = backdrop ? kBackdropCell : facesPlayers ? kFineCell : kCoarseCell;
                FacetBaker(surroundings, setup, piece, finish, facet, cellSize, mesh).Bake();
            }
        }
    }
    // A mesh is made before it is known whether a facet of the piece shows, so some may have
    // stayed empty.
    std::erase_if(meshes, [](const BakedMesh& each) { return each.mesh.empty(); });
    return meshes;
}

} // namespace corvane::art::maps
