#pragma once

#include "network/wire/wire_types.h"

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float3.hpp>

#include <array>
#include <optional>
#include <string>
#include <tuple>

namespace corvane {

/// Reads the fields of a received body in order. Reading never fails: a field that no longer fits gives 0, false,
/// the empty text, the zero vector or the identity rotation, and leaves the position where it was.
class PacketReader {
public:
    PacketReader() = default;
    explicit PacketReader(ByteView body) : data_(body.begin(), body.end()) {}

    /// The next field: `const auto id = packet.Read<std::uint16_t>();`
    /// Never pass two of these to one call, whose arguments may be evaluated in any order.
    template <class T>
    [[nodiscard]] T Read() {
        T field{};
        ReadField(field);
        return field;
    }

    /// The next fields: `const auto [id, name] = packet.Read<std::uint16_t, std::string>();`
    template <class First, class Second, class... Rest>
    [[nodiscard]] std::tuple<First, Second, Rest...> Read() {
        return {Read<First>(), Read<Second>(), Read<Rest>()...};
    }

    /// Reads into variables, each as wide as its type, or into the forms of fields.h.
    template <class First, class... Rest>
    void Read(First&& first, Rest&&... rest) {
        ReadField(first);
        (ReadField(rest), ...);
    }

    [[nodiscard]] std::string ReadText() { return Read<std::string>(); }

    /// The next text's bytes, undecoded; nothing when the body ends before its terminator.
    [[nodiscard]] std::optional<Bytes> ReadTextBytes();

    /// A text field of a fixed width, padding included; empty when it does not fit.
    [[nodiscard]] std::string ReadFixedText(std::size_t width);

    /// The next `count` bytes; nothing when fewer remain.
    [[nodiscard]] std::optional<Bytes> ReadBytes(std::size_t count);

    /// Steps over fields that nobody uses.
    template <class... Fields>
    void Skip() {
        ((void)Read<Fields>(), ...);
    }

    /// Calls `readEntry` `count` times, but not beyond the end of the body, whatever count the peer announced.
    template <class ReadEntry>
    void Repeat(std::int64_t count, ReadEntry&& readEntry) {
        const std::size_t shortReadsBefore = shortReads_;
        for (std::int64_t i = 0; i < count && IsRemainData() && shortReads_ == shortReadsBefore; ++i)
            readEntry();
    }

    /// `count` entries, or as many as the body holds.
    template <class Entry>
    [[nodiscard]] std::vector<Entry> ReadEntries(std::int64_t count) {
        std::vector<Entry> entries;
        Repeat(count, [&] {
            const std::size_t start = position_;
            Entry entry = Read<Entry>();
            if (position_ != start)
                entries.push_back(std::move(entry));
        });
        return entries;
    }

    /// A count and its entries: `packet.ReadList<std::uint16_t, QV_SERVER>()`.
    template <std::integral Count, class Entry>
    [[nodiscard]] std::vector<Entry> ReadList() {
        return ReadEntries<Entry>(Read<Count>());
    }

    bool IsRemainData() const { return position_ != data_.size(); }
    bool IsReadable(std::size_t count) const { return count <= remaining(); }
    std::size_t remaining() const { return data_.size() - position_; }

    /// Whether some field did not fit.
    bool truncated() const { return shortReads_ != 0; }

    /// The whole body, wherever the position is.
    const Bytes& body() const { return data_; }

private:
    template <class T>
    void ReadField(T& field) {
        if constexpr (WireNumber<T>) {
            if (!Take(&field, sizeof field))
                field = 0;
        } else if constexpr (requires { T::Layout(field); }) {
            T::Layout(field).ReadFrom(*this);
        } else {
            static_assert(
                requires { field.ReadFrom(*this); },
                "this type has no width on the wire: wrap it in U8(), U16(), I32() or Counted<>()");
            field.ReadFrom(*this);
        }
    }

    template <class T, std::size_t N>
    void ReadField(std::array<T, N>& fields) {
        for (T& field : fields)
            ReadField(field);
    }

    void ReadField(bool& flag) { flag = Read<std::uint8_t>() != 0; }
    void ReadField(std::string& text);
    void ReadField(glm::vec3& vector);
    void ReadField(glm::quat& rotation);

    bool Take(void* target, std::size_t count);
    std::optional<ByteView> TakeView(std::size_t count);
    std::optional<ByteView> TakeTerminated();

    Bytes data_;
    std::size_t position_ = 0;
    std::size_t shortReads_ = 0;
};

} // namespace corvane
