#include "network/wire/room_messages.h"

namespace corvane {
namespace {

struct Rainbow {
    std::int32_t rainbow_count = 0;
    RainbowColors rainbow_color{};
    RainbowPositions rainbow_pos{};
};

auto RoomLayout(auto& r, Rainbow& rainbow) {
    return Fields(r.room_id, r.game_type, r.super, r.color_index, r.room_name, r.captain, r.color_captain,
                  r.currentuser_count, r.maxuser_count, r.room_private, r.room_status, r.room_intrude, r.room_teamswap,
                  r.autoFire, r.captain_emblem_id, r.captain_title_id, r.captain_rainbow_type, RainbowPairs(rainbow),
                  r.obs_num, r.obs_max, r.obs_has_pass);
}

} // namespace

void Room_Info::WriteTo(PacketWriter& writer) const {
    Rainbow none;
    writer.Write(RoomLayout(*this, none));
}

void Room_Info::ReadFrom(PacketReader& reader) {
    Rainbow rainbow;
    reader.Read(RoomLayout(*this, rainbow));
    captain_rainbow_color = rainbow.rainbow_color;
    captain_rainbow_pos = rainbow.rainbow_pos;
}

QV_GAMEROOM_USERINFO* ReadMemberAccount(PacketReader& reader, RoomMemberTable& members) {
    // The id lies within the head, so a first pass finds the record to read into.
    PacketReader ahead = reader;
    QV_GAMEROOM_USERINFO head;
    ahead.Read(MemberForms::AccountHead(head));
    if (ahead.truncated())
        return nullptr;

    QV_GAMEROOM_USERINFO& member = members[head.id];
    reader.Read(MemberForms::AccountHead(member), MemberForms::Equipment(member));
    member.equip_weapon_count = static_cast<std::uint16_t>(member.qv_equip_weapon_info.size());
    return &member;
}

void ReadMemberPerks(PacketReader& reader, RoomMemberTable& members) {
    const auto id = reader.Read<std::uint16_t>();
    reader.Read(MemberForms::Perks(members[id]));
}

void ReadMemberBuffs(PacketReader& reader, QV_GAMEROOM_USERINFO& member) {
    reader.Skip<std::uint16_t>();
    const auto buffs = reader.ReadList<std::uint32_t, std::int32_t>();
    member.buff_count = static_cast<std::uint32_t>(std::min(buffs.size(), kBuffSlots));
    member.buffitem_define_id = {};
    std::copy_n(buffs.begin(), member.buff_count, member.buffitem_define_id.begin());
}

OrderedMap<std::uint16_t, std::uint8_t> ReadMemberSlots(PacketReader& reader) {
    OrderedMap<std::uint16_t, std::uint8_t> slots;
    reader.Repeat(reader.Read<std::uint32_t>(), [&] {
        const auto [id, slot] = reader.Read<std::uint16_t, std::uint8_t>();
        if (!reader.truncated())
            slots[id] = slot;
    });
    return slots;
}

} // namespace corvane
