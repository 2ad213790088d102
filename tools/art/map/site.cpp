/*
 * Places what the builders make into the scenery. A Site is a small value, a transform and a role,
 * with pointers to the scenery, dressings and job that its copies share. Moved and As return
 * changed copies, so a nested block cannot disturb its parent, while the const Add methods still
 * append to the shared lists.
 */
#include "art/map/site.h"

#include <fmt/format.h>

namespace corvane::art::maps {

Site Site::Moved(const Mat4& placement) const {
    Site moved = *this;
    // Multiplying on the right applies the inner placement first, so an inner offset turns and
    // scales with the outer group.
    moved.transform_ *= placement;
    return moved;
}

Site Site::As(Role role) const {
    Site changed = *this;
    changed.role_ = role;
    return changed;
}

void Site::Add(const Solid& solid, const Paint& paint, bool round) const {
    scenery_->pieces.push_back({solid.Transformed(transform_), paint, role_, round});
}

void Site::AddBox(Vec3 corner, Vec3 opposite, const Paint& paint) const {
    constexpr float kThinnest = 0.001F;
    const Extent extent = Extent::Between(corner, opposite);
    // Lets callers pass spans that may shrink to nothing; such boxes are skipped.
    if (glm::all(glm::greaterThan(extent.size(), Vec3(kThinnest)))) {
        Add(Solid::Box(extent), paint);
    }
}

void Site::AddVolume(std::string layer, const Extent& extent) const {
    // The result stays aligned with the axes, so a turned volume grows: a 2 by 2 square at 45
    // degrees becomes about 2.83 wide.
    scenery_->volumes.push_back({std::move(layer), Solid::Box(extent).Transformed(transform_).extent()});
}

void Site::AddDressing(const Extent& room, std::span<const std::pair<Extent, Paint>> boxes) const {
    Dressing dressing{Solid::Box(room).Transformed(transform_).extent(), {}};
    for (const auto& [extent, boxPaint] : boxes) {
        dressing.pieces.push_back({Solid::Box(extent).Transformed(transform_), boxPaint, Role::Decor});
    }
    dressings_->push_back(std::move(dressing));
}

Pose Site::pose(Vec3 point) const {
    // The third column is where the z axis ends up; after a turn of 90 degrees it is 1,0,0, and
    // atan2(1, 0) gives 90 back.
    return {place(point), glm::degrees(std::atan2(transform_[2].x, transform_[2].z))};
}

Paint Site::paint(const Statement& line, std::string_view text) const {
    const std::size_t colon = text.find(':');
    return {&job_->Get("surface", text.substr(0, colon), line),
            colon == std::string_view::npos ? kWhite : line.toColor(text.substr(colon + 1))};
}

Vec3 ToPoint(const Statement& line, std::string_view text) {
    const std::vector<float> numbers = line.toNumbers(text);
    // Two numbers are x and z on the ground: "3,4" becomes 3,0,4.
    return numbers.size() == 2 ? Vec3(numbers[0], 0, numbers[1]) : line.toVec3(text);
}

std::vector<Vec3> PointsOf(const Statement& line, std::size_t least) {
    std::vector<Vec3> points;
    for (const std::string& word : line.words) {
        // The comma marks a point; other words are passed over.
        if (word.find(',') != std::string::npos) {
            points.push_back(ToPoint(line, word));
        }
    }
    if (points.size() < least) {
        line.Fail(fmt::format("'{}' needs {} points", line.keyword, least));
    }
    return points;
}

Extent ExtentOf(const Statement& line) {
    const std::vector<Vec3> corners = PointsOf(line, 2);
    return Extent::Between(corners[0], corners[1]);
}

} // namespace corvane::art::maps
