#pragma once

#include "engine/core/maths.h"

#include <tiny_gltf.h>

#include <stdexcept>

namespace corvane::gltf {

/// Thrown at the first fault in a file; it never leaves ReadModel.
struct Damage : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void Require(bool holds, const char* fault) {
    if (!holds)
        throw Damage(fault);
}

/// The item that an index from the file points to.
template <class List>
auto& At(List& list, int index) {
    Require(index >= 0 && static_cast<std::size_t>(index) < list.size(), "an index points to nothing");
    return list[static_cast<std::size_t>(index)];
}

/// Between the file's right-handed space and the game's.
inline Vec3 MirrorVector(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

/// For a quaternion as (x, y, z, w).
inline Vec4 MirrorRotation(Vec4 rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

inline Mat4 MirrorMatrix(const Mat4& matrix) {
    Mat4 mirror{1};
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

/// A parsed file, with reads that check every offset and length that it claims.
class File {
public:
    explicit File(std::string_view bytes);

    const tinygltf::Model* operator->() const { return &model_; }

    std::string_view Bytes(int bufferView) const;
    /// Elements of up to four finite numbers; those that the file lacks come from `filler`.
    std::vector<Vec4> Vectors(int accessor, Vec4 filler = Vec4{0}) const;
    std::vector<Mat4> Matrices(int accessor) const;
    std::vector<std::uint32_t> Indices(int accessor) const;

private:
    template <class Visitor>
    void ForEachNumber(int accessor, int mostComponents, Visitor&& visit) const;

    tinygltf::Model model_;
};

} // namespace corvane::gltf
