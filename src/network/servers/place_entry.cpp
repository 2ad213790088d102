/*
 * Sends the request for a channel and checks the player's clan grade.
 */
#include "network/servers/place_entry.h"

#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kCannotEnter{2319};
constexpr TextId kClanMembersOnly{1600};

} // namespace

void RequestChannelEntry(std::size_t channelNumber) {
    // Stored first, because the request sends this very field. It is one byte wide, so numbers
    // above 255 would wrap.
    MyAccount().my_channel = static_cast<std::uint8_t>(channelNumber);
    SendToGameServer(QV_ENTERCHANNEL_REQ, MyAccount().my_channel);
}

bool CheckClanMembership() {
    if (MyAccount().clan_in_grade >= GradeInClan::GRADE_REGULAR)
        return true;
    UIManager::OpenTextUI(kCannotEnter, kClanMembersOnly);
    return false;
}

} // namespace corvane
