// The notices that grant the rewards of the attendance, the supply box and the daily mission.

#include "events/event_page/lobby_event_page_ui.h"
#include "events/rewards/reward_merge.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"

namespace corvane {
namespace {

using RewardMerge::HeldItem;

// The numbers are the ones the notices carry. A byte that matches neither leaves both branches
// untaken, so nothing is written into the records.
enum class Kind : std::uint8_t { Item = 1, WebItem = 2 };
enum class WebKind : std::uint8_t { Timed = 4, Counted = 6 };

Lobby_EventPageUI& Page() {
    return *UIManager::GetUI<Lobby_EventPageUI>();
}

// Has its own layout: both web kinds carry the same four fields, so they are read in one go and
// only the merge differs. The third field is a number of pieces for a counted item and a time for
// a timed one.
void GameServer_Attendance_Reward_Item_Notice(Packet& packet) {
    packet.Skip<std::int32_t>();
    packet.Skip<std::uint8_t>();
    packet.Skip<std::uint8_t>();
    const auto kind = static_cast<Kind>(packet.Read<std::uint8_t>());
    Lobby_EventPageUI& page = Page();
    if (kind == Kind::Item) {
        // The last field is 32 bits wide here but 16 bits in ReadGrant, so the two readers cannot
        // be swapped for one another.
        const auto [serial, code, timeleft, added] =
            packet.Read<std::int32_t, std::string, std::uint32_t, std::uint32_t>();
        RewardMerge::Item(MyAccount(), serial, code, timeleft, HeldItem::KeepsDurability);
        page.Get_Item(code, added);
    } else if (kind == Kind::WebItem) {
        const auto [webKind, code, amount, added] =
            packet.Read<std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t>();
        if (webKind == static_cast<std::uint8_t>(WebKind::Counted))
            RewardMerge::AttendanceCounted(MyAccount(), code, amount);
        else if (webKind == static_cast<std::uint8_t>(WebKind::Timed))
            RewardMerge::Timed(MyAccount(), code, amount);
        // Runs for every web kind, also for one that neither merge above took; such an item
        // reaches the page without a change to the records.
        page.Get_WebItem(code, added);
    }
}

/// The supply box's and the daily mission's notices share their layout.
struct Grant {
    // At most one of the two is set. Both stay empty when the kind or the web kind is unknown,
    // which is how a caller tells that nothing was granted.
    std::optional<QV_ITEM> item;
    std::optional<QV_WEBITEM_DATA> webItem;
    std::uint32_t added = 0;
    // True only for a counted web item, so that the page can tell a number of pieces from a time.
    bool isCount = false;
};

// Reading and granting are one step: the merge writes into the account while the packet is read.
// It must therefore run once for each notice, even when the caller has no use for the result.
Grant ReadGrant(Packet& packet, HeldItem held) {
    packet.Skip<std::uint8_t>();
    packet.Skip<std::int32_t>();
    packet.Skip<std::uint8_t>();
    Grant grant;
    const auto kind = static_cast<Kind>(packet.Read<std::uint8_t>());
    if (kind == Kind::Item) {
        const auto [serial, code, timeleft, added] =
            packet.Read<std::int32_t, std::string, std::uint32_t, std::uint16_t>();
        grant.item = RewardMerge::Item(MyAccount(), serial, code, timeleft, held);
        grant.added = added;
    } else if (kind == Kind::WebItem) {
        const auto webKind = static_cast<WebKind>(packet.Read<std::uint8_t>());
        // The web kind has to be known before the rest is read, because a counted item carries no
        // time: its second field is already the added amount, where a timed item has its time
        // left.
        if (webKind == WebKind::Counted) {
            const auto [code, added] = packet.Read<std::uint32_t, std::uint32_t>();
            grant.webItem = RewardMerge::Counted(MyAccount(), code);
            grant.added = added;
            grant.isCount = true;
        } else if (webKind == WebKind::Timed) {
            const auto [code, timeleft, added] = packet.Read<std::uint32_t, std::uint32_t, std::uint32_t>();
            grant.webItem = RewardMerge::Timed(MyAccount(), code, timeleft);
            grant.added = added;
        }
    }
    return grant;
}

void GameServer_SupplyBox_Reward_Item_Notice(Packet& packet) {
    Lobby_EventPageUI& page = Page();
    // The records are updated before the page hears of the prize, and the page gets the merged
    // record, not the bare fields of the packet.
    const Grant grant = ReadGrant(packet, HeldItem::Repaired);
    if (grant.item) {
        page.Receive_OpenSupplyBox(*grant.item, grant.added);
    } else if (grant.webItem) {
        page.Receive_OpenSupplyBox(*grant.webItem, grant.added, grant.isCount);
    } else {
        // Nothing that this client knows was drawn; the next draw must not wait for it.
        page.SupplyBoxRefused(false);
        UIManager::CloseWaiting();
    }
}

/// The claim's answer shows the reward.
void GameServer_DailyMission_Reward_Item_Notice(Packet& packet) {
    // The returned grant is dropped on purpose; the call is made for what it writes into the
    // records.
    ReadGrant(packet, HeldItem::KeepsDurability);
}

const LobbyMessages kMessages{
    {QV_ATTENDANCE_REWARD_ITEM_NOTICE, GameServer_Attendance_Reward_Item_Notice},
    {QV_SUUPLYBOX_REWARD_ITEM_NOTICE, GameServer_SupplyBox_Reward_Item_Notice},
    {QV_DAILYMISSION_REWARD_ITEM_NOTICE, GameServer_DailyMission_Reward_Item_Notice},
};

} // namespace
} // namespace corvane
