#include "network/wire/social_messages.h"

#include <cmath>

namespace corvane {
namespace {

constexpr float kPercent = 100;

std::uint8_t ToByte(float value) {
    constexpr float kLargest = std::numeric_limits<std::uint8_t>::max();
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, kLargest));
}

/// Truncated.
std::uint8_t Rate(std::uint32_t part, std::uint32_t whole) {
    return whole == 0 ? 0 : ToByte(static_cast<float>(part) * kPercent / static_cast<float>(whole));
}

/// Rounded, with halves going to the even neighbour.
std::uint8_t WinRate(float wins, float losses) {
    return wins <= 0 || wins + losses <= 0 ? 0 : ToByte(std::nearbyint(wins / (wins + losses) * kPercent));
}

} // namespace

void ProfileCard::WriteTo(PacketWriter& writer) const {
    writer.Write(Head(*this), Unused<std::int32_t>{}, Middle(*this), U16(profile_Ware.size()), Unused<std::uint8_t>{});
    for (const ProfileLoadout& loadout : profile_Ware)
        writer.Write(loadout);
    writer.Write(Counted<std::uint8_t>(profile_Item));
}

void ProfileCard::ReadFrom(PacketReader& reader) {
    reader.Read(Head(*this));
    // The colour changes of the nickname.
    reader.Repeat(reader.Read<std::int32_t>(), [&] { reader.Skip<std::uint32_t, std::int32_t>(); });
    std::uint16_t loadouts = 0;
    reader.Read(Middle(*this), loadouts, Unused<std::uint8_t>{});
    profile_Ware = reader.ReadEntries<ProfileLoadout>(loadouts);
    reader.Read(Counted<std::uint8_t>(profile_Item));
}

ProfileCard ProfileCard::From(const ProfileInfo& info) {
    ProfileCard card;
    card.byteClass = ToByte(static_cast<float>(info.rank));
    card.byteWinRate = WinRate(static_cast<float>(info.win), static_cast<float>(info.lose));
    card.KillPerDeath = static_cast<float>(info.kill) / static_cast<float>(std::max(info.death, 1));
    card.byteCorrectShotRate = Rate(info.headchest_hit, info.hit);
    card.byteAliveRate = Rate(info.total_survival_round, info.total_round);
    card.nTotalAssist = static_cast<std::int32_t>(info.assist_count);
    card.dwTotalHeadShot_Kill = info.headshot_kill;
    card.wTotalSuccess_Mission = info.success_mission;
    card.nMain_Emblem = std::max(info.main_emblem_id, 0);
    card.nMain_Title = std::max(info.main_title_id, 0);
    card.nTotalWin = info.win;
    card.nTotalLose = info.lose;
    return card;
}

} // namespace corvane
