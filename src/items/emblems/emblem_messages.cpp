// The game server's notices about emblems and titles.

#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "items/emblems/emble_ui.h"
#include "items/emblems/popup_emblem_title_reward_ui.h"
#include "lobby/network_lobby.h"

#include <algorithm>

namespace corvane {
namespace {

template <class Badge>
void Acquire(Packet& packet, EmblemType type, std::vector<Badge>& owned) {
    Badge badge;
    packet.Read(Unused<std::uint8_t>(), badge.define_id, badge.timeleft);
    if (const auto known = std::ranges::find(owned, badge.define_id, &Badge::define_id); known != owned.end()) {
        known->timeleft = badge.timeleft;
        return;
    }
    owned.push_back(badge);
    if (UIManager::GetUI<Popup_Emblem_TItle_RewardUI>()->Init(type, badge.define_id))
        UIManager::OpenUI<Popup_Emblem_TItle_RewardUI>();
    // Only a new title moves what is owned to the front; a new emblem is unlocked where it stands until then.
    if (auto* screen = UIManager::IfOpen<EmbleUI>(); screen && type == EmblemType::Title)
        screen->HasCheckTitleOrEmblem();
    else if (screen)
        screen->ShowOwnership(type);
}

void GameServer_Emblem_Acquire_Notice(Packet& packet) {
    Acquire(packet, EmblemType::Emblem, MyAccount().qv_emblem);
}

void GameServer_Title_Acquire_Notice(Packet& packet) {
    Acquire(packet, EmblemType::Title, MyAccount().qv_title);
}

/// The progress towards each emblem or title, which no screen shows. The count is the peer's word, so the reading
/// ends with the body.
void IgnoreStateList(Packet& packet) {
    packet.Repeat(packet.Read<std::int32_t>(), [&] { packet.Read(Unused<std::int32_t, 3>{}); });
}

void GameServer_EmblemStateList_Notice(Packet& packet) {
    IgnoreStateList(packet);
}

void GameServer_TitleStateList_Notice(Packet& packet) {
    IgnoreStateList(packet);
}

const LobbyMessages kMessages{
    {QV_EMBLEM_ACQUIRE_NOTICE, GameServer_Emblem_Acquire_Notice},
    {QV_TITLE_ACQUIRE_NOTICE, GameServer_Title_Acquire_Notice},
    {QV_EMBLEM_STATELIST_NOTICE, GameServer_EmblemStateList_Notice},
    {QV_TITLE_STATELIST_NOTICE, GameServer_TitleStateList_Notice},
};

} // namespace
} // namespace corvane
