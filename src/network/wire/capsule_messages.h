/*
 * Describes prize machines and their results as wire records whose field order is stated once for
 * both reading and writing. A machine carries its own numbers and then a counted list of prizes. A
 * won prize has no fixed layout: its leading type byte selects the fields behind it, so that byte
 * has to be handled first in both directions.
 */
#pragma once

#include "network/wire/fields.h"

// The capsule machines, as the game server describes them.

namespace corvane {

inline constexpr std::uint8_t kSerialPrize = 1;
inline constexpr std::uint8_t kWebItemPrize = 2;
inline constexpr std::uint8_t kTimedWebItem = 4;
inline constexpr std::uint8_t kCountedWebItem = 6;

/// A weapon or a costume, which is owned under a serial.
constexpr bool IsSerialPrize(std::uint8_t type) {
    return type == kSerialPrize || type == 4;
}

constexpr bool IsWebItemPrize(std::uint8_t type) {
    return type == kWebItemPrize || type == 3;
}

/// One prize in a machine.
struct SUB_CAPSULE_INFO {
    std::uint8_t type = 0;
    std::uint8_t rare = 0;
    std::uint32_t cid = 0;
    std::uint16_t day = 0;
    std::uint16_t count = 0;

    static auto Layout(auto& r) { return Fields(r.type, r.rare, r.cid, r.day, r.count); }
};

/// One machine.
struct CAPSULE_INFO {
    std::uint8_t capsule_id = 0;
    std::uint8_t capsule_type = 0;
    bool iscash = false;
    std::uint8_t level = 0;
    std::uint16_t capsule_total_count = 0;
    std::uint16_t current_capsule_count = 0;
    std::uint8_t use_coin_count = 0;
    std::uint8_t shake_use_coin_count = 0;
    std::uint16_t shake_count = 0;
    std::uint16_t show_number = 0;
    std::vector<SUB_CAPSULE_INFO> sub_capsule_info;

    // The prize count takes one byte, so a write sends at most the first 255 prizes.
    static auto Layout(auto& r) {
        return Fields(r.capsule_id, r.capsule_type, r.iscash, r.level, r.capsule_total_count, r.current_capsule_count,
                      r.use_coin_count, r.shake_use_coin_count, r.shake_count, r.show_number,
                      Counted<std::uint8_t>(r.sub_capsule_info));
    }
};

/// One prize won; its type decides which fields follow.
struct CAPSULE_RESULT_INFO {
    std::uint8_t itemType = 0;
    std::uint8_t web_Type = 0;
    std::uint32_t web_ID = 0;
    std::int32_t item_serial = 0;
    std::string item_code;
    std::uint32_t totalDay = 0;
    std::int16_t web_AddDay = 0;
    std::uint16_t item_AddDay = 0;

    // The two conditions share no type, so at most one group is on the wire. Type 1, for example,
    // is followed by item_serial, item_code, totalDay and item_AddDay. Fields outside the chosen
    // group keep their previous values on a read.
    static auto Rest(auto& r) {
        return Fields(OnlyIf(IsWebItemPrize(r.itemType), Fields(r.web_Type, r.web_ID, r.totalDay, r.web_AddDay)),
                      OnlyIf(IsSerialPrize(r.itemType), Fields(r.item_serial, r.item_code, r.totalDay, r.item_AddDay)));
    }

    void WriteTo(PacketWriter& writer) const { writer.Write(itemType, Rest(*this)); }

    void ReadFrom(PacketReader& reader) {
        reader.Read(itemType);
        // Rest tests itemType at the moment it is called, so joining this with the read above
        // would choose the group by the old type.
        reader.Read(Rest(*this));
    }
};

} // namespace corvane
