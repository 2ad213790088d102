#pragma once

#include "network/wire/packet_reader.h"
#include "network/wire/packet_writer.h"

#include <algorithm>
#include <limits>
#include <type_traits>

// Forms that say how a value lies on the wire where its type does not. Each serves both directions, so a record states
// its layout once:
//
//     struct Member {
//         std::uint16_t id = 0;
//         std::string nickname;
//         Team team{};
//         std::vector<Weapon> weapons;
//
//         static auto Layout(auto& r) {
//             return Fields(r.id, FixedText<16>(r.nickname), U8(r.team), Counted<std::uint16_t>(r.weapons));
//         }
//     };
//
// A form refers to the variables it was made from and owns the temporaries.

namespace corvane {
namespace wire_forms {

template <class... Ts>
struct Group {
    std::tuple<Ts...> fields;

    void WriteTo(PacketWriter& writer) const {
        std::apply([&](const auto&... field) { writer.Write(field...); }, fields);
    }
    void ReadFrom(PacketReader& reader) {
        std::apply([&](auto&... field) { reader.Read(field...); }, fields);
    }
};

template <WireNumber Wire, class T>
struct Sized {
    T value;

    void WriteTo(PacketWriter& writer) const { writer.Write(static_cast<Wire>(value)); }
    void ReadFrom(PacketReader& reader) {
        static_assert(std::is_lvalue_reference_v<T>, "read into a variable");
        value = static_cast<std::remove_reference_t<T>>(reader.Read<Wire>());
    }
};

void WritePadded(PacketWriter& writer, std::string_view text, std::size_t width);
std::string StripPadding(std::string text);

template <class T>
struct Padded {
    T text;
    std::size_t width;
    bool stripped;

    void WriteTo(PacketWriter& writer) const { WritePadded(writer, text, width); }
    void ReadFrom(PacketReader& reader) {
        text = stripped ? StripPadding(reader.ReadFixedText(width)) : reader.ReadFixedText(width);
    }
};

template <std::integral Count, class T>
struct List {
    T entries;

    void WriteTo(PacketWriter& writer) const {
        std::size_t left = std::min<std::size_t>(std::size(entries), std::numeric_limits<Count>::max());
        writer.Write(static_cast<Count>(left));
        for (auto entry = std::begin(entries); left > 0; ++entry, --left)
            writer.Write(*entry);
    }
    void ReadFrom(PacketReader& reader) {
        entries = reader.ReadList<Count, typename std::remove_reference_t<T>::value_type>();
    }
};

template <class T>
struct Conditional {
    bool present;
    T field;

    void WriteTo(PacketWriter& writer) const {
        if (present)
            writer.Write(field);
    }
    void ReadFrom(PacketReader& reader) {
        if (present)
            reader.Read(field);
    }
};

} // namespace wire_forms

/// Several fields in wire order, as one.
template <class... Ts>
auto Fields(Ts&&... fields) {
    return wire_forms::Group<Ts...>{std::tuple<Ts...>(std::forward<Ts>(fields)...)};
}

/// A number or an enumeration at a stated width; a wider value keeps its low bits.
template <WireNumber Wire, class T>
auto As(T&& value) {
    return wire_forms::Sized<Wire, T>{std::forward<T>(value)};
}

// clang-format off
template <class T> auto I8(T&& value) { return As<std::int8_t>(std::forward<T>(value)); }
template <class T> auto U8(T&& value) { return As<std::uint8_t>(std::forward<T>(value)); }
template <class T> auto I16(T&& value) { return As<std::int16_t>(std::forward<T>(value)); }
template <class T> auto U16(T&& value) { return As<std::uint16_t>(std::forward<T>(value)); }
template <class T> auto I32(T&& value) { return As<std::int32_t>(std::forward<T>(value)); }
template <class T> auto U32(T&& value) { return As<std::uint32_t>(std::forward<T>(value)); }
template <class T> auto I64(T&& value) { return As<std::int64_t>(std::forward<T>(value)); }
// clang-format on

/// A text of exactly `Width` bytes, padded with zeros that a read strips from both ends.
template <std::size_t Width, class T>
auto FixedText(T&& text) {
    return wire_forms::Padded<T>{std::forward<T>(text), Width, true};
}

/// Like FixedText, but a read keeps the zeros.
template <std::size_t Width, class T>
auto UnstrippedText(T&& text) {
    return wire_forms::Padded<T>{std::forward<T>(text), Width, false};
}

/// A count of the given width, then that many entries.
template <std::integral Count, class T>
auto Counted(T&& entries) {
    return wire_forms::List<Count, T>{std::forward<T>(entries)};
}

/// A field that only some messages carry.
template <class T>
auto OnlyIf(bool present, T&& field) {
    return wire_forms::Conditional<T>{present, std::forward<T>(field)};
}

/// `Count` fields that are written as zeros or empty texts, and stepped over when read.
template <class T, std::size_t Count = 1>
struct Unused {
    void WriteTo(PacketWriter& writer) const { writer.Write(std::array<T, Count>{}); }
    void ReadFrom(PacketReader& reader) const { reader.Skip<std::array<T, Count>>(); }
};

} // namespace corvane
