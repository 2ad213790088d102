#pragma once

#include "foundation/records/lobby_user_data.h"

namespace corvane::RewardMerge {

/// How a notice treats an item that the player already holds.
enum class HeldItem { KeepsDurability, Repaired };

/// Writes a granted weapon or costume into the records and gives the record as it now stands. A new one is always
/// whole.
QV_ITEM Item(LobbyUserData& account, std::int32_t serial, const std::string& code, std::uint32_t timeleft,
             HeldItem held);
/// A counted web item: one more of a held one, or a new one kept for good.
QV_WEBITEM_DATA Counted(LobbyUserData& account, std::uint32_t code);
/// A timed web item takes the new time; one kept for good also stacks.
QV_WEBITEM_DATA Timed(LobbyUserData& account, std::uint32_t code, std::uint32_t timeleft);
/// The attendance's counted web item: the amount stacks a held one only when it is kept for good.
QV_WEBITEM_DATA AttendanceCounted(LobbyUserData& account, std::uint32_t code, std::uint32_t amount);

} // namespace corvane::RewardMerge
