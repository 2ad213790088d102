#pragma once

#include "network/wire/wire_types.h"

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float3.hpp>

#include <array>
#include <bit>
#include <memory>

namespace corvane {

static_assert(std::endian::native == std::endian::little, "numbers go to the wire as they lie in memory");

/// A message body under construction. A field's C++ type decides its width; see fields.h for the other forms.
class PacketWriter {
public:
    explicit PacketWriter(std::size_t capacity = kDefaultCapacity) { buffer_.reserve(capacity); }

    /// An empty writer, reusing the storage of the one that was released last.
    static std::unique_ptr<PacketWriter> CreateInstance(std::size_t capacity);
    static void ReleaseInstance(std::unique_ptr<PacketWriter> writer);

    /// Empties the body and makes room for the next one.
    void Remediate(std::size_t capacity);

    /// Appends the fields in order.
    template <class... Fields>
    void Write(const Fields&... fields) {
        (WriteField(fields), ...);
    }

    const Bytes& bytes() const { return buffer_; }

private:
    static constexpr std::size_t kDefaultCapacity = 32;

    template <class T>
    void WriteField(const T& field) {
        if constexpr (WireNumber<T>) {
            Append({reinterpret_cast<const std::uint8_t*>(&field), sizeof field});
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            AppendText(field);
        } else if constexpr (std::convertible_to<const T&, ByteView>) {
            Append(field);
        } else if constexpr (requires { T::Layout(field); }) {
            T::Layout(field).WriteTo(*this);
        } else {
            static_assert(
                requires { field.WriteTo(*this); },
                "this type has no width on the wire: wrap it in U8(), U16(), I32() or Counted<>()");
            field.WriteTo(*this);
        }
    }

    template <class T, std::size_t N>
    void WriteField(const std::array<T, N>& fields) {
        for (const T& field : fields)
            WriteField(field);
    }

    void WriteField(const glm::vec3& vector) { Write(vector.x, vector.y, vector.z); }
    void WriteField(const glm::quat& rotation) { Write(rotation.x, rotation.y, rotation.z, rotation.w); }

    void Append(ByteView bytes);
    void AppendText(std::string_view text);

    Bytes buffer_;
};

/// The body that the fields make.
template <class... Fields>
Bytes BodyOf(const Fields&... fields) {
    PacketWriter writer;
    writer.Write(fields...);
    return writer.bytes();
}

} // namespace corvane
