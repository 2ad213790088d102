#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/singletons/singleton.h"

#include <string>
#include <vector>

namespace corvane {

/// The tabs of the chat panel, in their order.
enum class ChatTab { Channel, Clan, Room, Whisper };

/// One chat line that is kept across scenes.
struct SaveChattingInfo {
    std::string nick;
    std::string message;
};

/// The chat's state that outlives a scene; the panels are rebuilt from it.
class ChattingManager : public Singleton<ChattingManager> {
public:
    ChatTab curTabType = ChatTab::Channel;
    /// By partner.
    OrderedMap<std::string, std::vector<SaveChattingInfo>> saveWhispers;
    /// Who has whispered during a battle.
    std::vector<std::string> IngameDuringWhisper;
    std::vector<SaveChattingInfo> saveClanChatting;
};

} // namespace corvane
