#pragma once

#include <cstdint>

namespace corvane {

/// What a member of a room is doing, as the other members see it.
enum class StatusType : std::uint8_t { None, Ready, Loading, Ingame, LoadingEnd, Inventory, Other };

} // namespace corvane
