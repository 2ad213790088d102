#pragma once

#include "art/core/maker.h"
#include "art/map/scenery.h"

namespace corvane::art::maps {

/// A sham window or door, which is left out if anything ends up standing in front of it.
struct Dressing {
    Extent room;
    std::vector<Piece> pieces;
};

/// Where the lines of a map are built: the scenery so far, and the placement that the groups around a line give it.
class Site {
public:
    Site(Scenery& scenery, std::vector<Dressing>& dressings, Job& job)
        : scenery_(&scenery), dressings_(&dressings), job_(&job) {}

    Site Moved(const Mat4& placement) const;
    Site As(Role role) const;

    void Add(const Solid& solid, const Paint& paint, bool round = false) const;
    void AddBox(Vec3 corner, Vec3 opposite, const Paint& paint) const;
    void AddVolume(std::string layer, const Extent& extent) const;
    void AddDressing(const Extent& room, std::span<const std::pair<Extent, Paint>> boxes) const;

    Vec3 place(Vec3 point) const { return TransformPoint(transform_, point); }
    Pose pose(Vec3 point) const;
    /// Reads "surface" or "surface:#colour".
    Paint paint(const Statement& line, std::string_view text) const;

    Scenery& scenery() const { return *scenery_; }
    Job& job() const { return *job_; }

private:
    Scenery* scenery_;
    std::vector<Dressing>* dressings_;
    Job* job_;
    Mat4 transform_{1};
    Role role_ = Role::Whole;
};

/// "X,Y,Z", or "X,Z" on the ground.
Vec3 ToPoint(const Statement& line, std::string_view text);
/// The words of a line that are points; fails if there are fewer than `least`.
std::vector<Vec3> PointsOf(const Statement& line, std::size_t least);
/// The box between a line's two points.
Extent ExtentOf(const Statement& line);

} // namespace corvane::art::maps
