#pragma once

#include "art/core/maker.h"
#include "art/model/model.h"

namespace corvane::art {

/// Weapons are described in centimetres.
inline constexpr float kCentimetre = 0.01F;

/// Fine has bevels and small parts, for the first person and pictures; coarse is for a figure's hand.
enum class Detail { Coarse, Fine };

/// How a paint takes the light; also the index of its material in WeaponMaterials().
enum class Finish { Matte, Metal, Glow };

/// A rigid part of a weapon. Its surfaces lie in the space of its pivot.
struct Piece {
    std::string name;
    Mat4 pivot{1};
    Node geometry;
};

/// A named place on a piece: the muzzle, the ejection port, or somewhere a hand takes hold.
struct Point {
    std::size_t piece = 0;
    Mat4 placement{1};
};

/// A weapon or a hand, in metres. The first piece is everything that does not move.
struct WeaponShape {
    std::vector<Piece> pieces;
    std::map<std::string, Point, std::less<>> points;

    /// Where the point rests in the shape's space; nothing if there is no such point.
    std::optional<Mat4> point(std::string_view name) const;
    /// All pieces at rest, as one.
    std::vector<Surface> surfaces() const;
    /// From the shape's space to that of the fist that holds it.
    Mat4 inFist() const { return glm::inverse(point("hand").value_or(Mat4(1))); }
};

/// Reads the lines below a `weapon` or a `hand`.
WeaponShape ReadWeaponShape(const Statement& block, Detail detail, Job& job);

std::vector<Material> WeaponMaterials();

/// Adds a node that is placed by a matrix without scale.
int AddPlacedNode(Model& model, std::string name, int parent, const Mat4& placement);

/// Adds the places where the game shows a weapon's flash, spent cases and trail.
void AddEffectNodes(Model& model, int parent, const WeaponShape& shape, const std::string& prefix);

} // namespace corvane::art
