/*
 * Parses a binary glTF model from memory and hands out its buffer views and accessors as plain
 * vectors. The constructor fills model_ with file access and picture decoding turned off. Vectors,
 * Matrices and Indices all read through ForEachNumber, which finds its bytes through Bytes and
 * checks type and extent before it touches an element. A fault ends the read with a Damage
 * exception.
 */
#include "engine/render/gltf/gltf_file.h"

#include <cmath>
#include <cstring>

namespace corvane::gltf {
namespace {

/// The parser leaves a chunk's header out when it checks the chunk's length, so it may read this far past the end.
constexpr std::size_t kChunkHeaderSize = 8;

/// A model is one file; it may not name others.
tinygltf::FsCallbacks NoFileAccess() {
    tinygltf::FsCallbacks callbacks{};
    callbacks.FileExists = [](const std::string&, void*) { return false; };
    callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
    callbacks.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) {
        return false;
    };
    return callbacks;
}

/// Pictures stay packed until they are drawn.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // True tells the parser that the picture is in order, so loading goes on; its packed bytes can
    // still be reached through its buffer view.
    return true;
}

// Copies the bytes because they may not be aligned for T. Normalized integers are divided by the
// type's largest value: an unsigned byte of 255 gives 1, and a signed -128 gives -1.008, which is
// raised to -1.
template <class T>
double Number(const char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof(value));
    const auto number = static_cast<double>(value);
    return normalized ? std::max(number / static_cast<double>(std::numeric_limits<T>::max()), -1.0) : number;
}

double Number(const char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Number<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Number<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Number<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Number<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Number<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Number<float>(bytes, false);
    default: throw Damage("an accessor has an unknown component type");
    }
}

} // namespace

File::File(std::string_view bytes) {
    std::vector<unsigned char> padded(bytes.begin(), bytes.end());
    padded.resize(bytes.size() + kChunkHeaderSize);
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(NoFileAccess());
    parser.SetImageLoader(SkipImage, nullptr);
    // Keeps the JSON text of extras, which the materials are later read from.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    std::string error;
    std::string warning;
    // The length passed leaves out the padding, so the parser does not take it for content.
    if (!parser.LoadBinaryFromMemory(&model_, &error, &warning, padded.data(), static_cast<unsigned>(bytes.size()))) {
        throw Damage(error.substr(0, error.find('\n')));
    }
}

std::string_view File::Bytes(int bufferView) const {
    const tinygltf::BufferView& view = At(model_.bufferViews, bufferView);
    const std::vector<unsigned char>& buffer = At(model_.buffers, view.buffer).data;
    // Subtracting after the first test avoids the sum of offset and length, which could wrap round
    // and pass.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a buffer view overruns its buffer");
    return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

// Visits the components of each element in order from 0, and callers start a new element whenever
// they see component 0.
template <class Visitor>
void File::ForEachNumber(int index, int mostComponents, Visitor&& visit) const {
    const tinygltf::Accessor& accessor = At(model_.accessors, index);
    Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
    const std::string_view bytes = Bytes(accessor.bufferView);
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    const int numberSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    // Unknown types give a size that is not positive; refusing them here also keeps the stride
    // below above zero.
    Require(components > 0 && components <= mostComponents && numberSize > 0, "an accessor has the wrong type");
    if (accessor.count == 0)
        return;

    const auto elementSize = static_cast<std::size_t>(components * numberSize);
    // A byteStride of 0 means tightly packed: three floats then advance by 12 bytes, while a
    // stride of 32 is kept.
    const std::size_t stride = std::max(At(model_.bufferViews, accessor.bufferView).byteStride, elementSize);
    // Dividing keeps a huge count from overflowing. With a view of 100 bytes, offset 4, elements
    // of 12 and stride 32, (100 - 4 - 12) / 32 is 2, so at most three elements fit; the third ends
    // at byte 80.
    Require(accessor.byteOffset <= bytes.size() && elementSize <= bytes.size() - accessor.byteOffset &&
                accessor.count - 1 <= (bytes.size() - accessor.byteOffset - elementSize) / stride,
            "an accessor overruns its buffer view");
    for (std::size_t element = 0; element < accessor.count; ++element) {
        const char* start = bytes.data() + accessor.byteOffset + element * stride;
        for (int component = 0; component < components; ++component) {
            const double number = Number(start + component * numberSize, accessor);
            Require(std::isfinite(number), "a number is not finite");
            visit(component, number);
        }
    }
}

std::vector<Vec4> File::Vectors(int accessor, Vec4 filler) const {
    std::vector<Vec4> vectors;
    ForEachNumber(accessor, Vec4::length(), [&](int component, double number) {
        if (component == 0)
            vectors.push_back(filler);
        vectors.back()[component] = static_cast<float>(number);
    });
    return vectors;
}

std::vector<Mat4> File::Matrices(int accessor) const {
    constexpr int kSide = Mat4::length();
    std::vector<Mat4> matrices;
    ForEachNumber(accessor, kSide * kSide, [&](int component, double number) {
        if (component == 0)
            matrices.emplace_back(1.0f);
        // The numbers come column by column: component 13 goes to column 3, row 1.
        matrices.back()[component / kSide][component % kSide] = static_cast<float>(number);
    });
    return matrices;
}

std::vector<std::uint32_t> File::Indices(int accessor) const {
    std::vector<std::uint32_t> indices;
    ForEachNumber(accessor, 1, [&](int, double number) {
        // The range is checked before the cast, as converting a double that does not fit is
        // undefined. A double holds every 32-bit index exactly.
        Require(number >= 0 && number <= std::numeric_limits<std::uint32_t>::max(), "an index is out of range");
        indices.push_back(static_cast<std::uint32_t>(number));
    });
    return indices;
}

} // namespace corvane::gltf
