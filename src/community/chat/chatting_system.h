#pragma once

#include "community/chat/chat_list.h"
#include "community/chat/chatting_manager.h"
#include "community/chat/word_filter.h"
#include "foundation/records/lobby_user_data.h"

#include <array>

namespace corvane {

class InputField;
class Text;
class WhisperObj;

/// Who a battle line is for.
enum class CHATTINGTYPE : std::uint8_t { Individual = 2, Group_Red = 3, Group_Blue = 4 };

/// The chat panel of the top bar and, with the field `isInGameChatting`, of a battle, where it has the first tab only.
class ChattingSystem final : public WidgetOwner {
public:
    /// The type of a room line that is typed outside a battle.
    static constexpr std::uint8_t kRoomLine = 1;

    /// Sends the typed line.
    void CreateText();
    void OnClick_ChangeTab(ChatTab tab);
    void OnClick_ChattingWindow(bool check);
    void ChattingStart(bool chattingCheck);
    /// Offers the room's tab in place of the channel's, or the reverse.
    void ChattingButtonSetting(bool gameRoomCheck, bool chattingCheck);
    void ClanChattingOnOff(bool check);
    void TextBestFitSetting();

    // Received lines.
    void ChattingSet_All(const std::string& id, const std::string& msg);
    void ChattingSet_Clan(const std::string& id, const std::string& msg);
    void ChattingSet_GameRoom(const std::string& id, const std::string& msg);
    void ChattingSet_Whisper(const std::string& id, const std::string& msg);
    /// Only the dead read the lines of their side.
    void IngameChattingWrite(std::uint8_t scope, const std::string& id, const std::string& msg);

    /// Empties the tabs, and with `allRefreshCheck` the whispers too.
    void RefreshChat(bool allRefreshCheck);
    void RefreshTargetChat(ChatTab tab);
    /// Empties the collapsed box.
    void DisabledChatReset();

    /// Opens the window on a conversation with that player.
    void WhisperSlotOn(const std::string& userName);
    void SelectWhisperUser(const std::string& nick);
    void WhisperScrollOff(const std::string& nick);

    /// Write the kept whispers and clan lines again, after the rows already here.
    void SaveWhisperWrite() { StartRoutine(DelaySaveWhisperWrite()); }
    void SaveClanChattingWrite() { StartRoutine(DelaySaveClanChattingWrite()); }

private:
    /// What the panel keeps of one tab.
    struct ChattingTypeOption {
        /// The tab's view, with its rows and their scroll bar.
        Ref<ChatList> scrollView;
        /// None in a battle, whose panel has the one tab.
        Ref<Button> slotButton;
    };

    static constexpr std::size_t kTabCount = 4;

    void Created() override { BindWidgets(); }
    void Enabled() override;
    /// Once; a battle's panel takes lines before it is first shown.
    void BindWidgets();
    void BindLobbyWidgets();

    const ChattingTypeOption& slotOf(ChatTab tab) const { return chattingSlot.at(static_cast<std::size_t>(tab)); }
    ChatList& listOf(ChatTab tab) const { return *slotOf(tab).scrollView; }
    Button& buttonOf(ChatTab tab) const { return *slotOf(tab).slotButton; }
    /// Takes the player's record, unless the panel is a test panel.
    void TakeRecord();
    /// The player's record, or in a test panel one that only names the player "Test".
    const LobbyUserData& record() const;
    ChatLine OwnLine(ChatTab tab, const std::string& text) const;
    static ChatLine ReceivedLine(ChatTab tab, const std::string& id, const std::string& msg);
    ChatLine KeptLine(ChatTab tab, const SaveChattingInfo& line) const;
    void ShowLastLine(std::string_view id, std::string_view msg);
    void ShowLastChannelRow();
    /// Copies a clan line or a whisper into the first tab.
    void Chatting_All_Write(const std::string& text, ChatTab type, bool isMyChat, const std::string& id);

    void SendInLobby(ChatTab tab, const std::string& text);
    void SendWhisper(const std::string& text);
    void SendInBattle(const std::string& text);
    /// Sends a line of that tab to the game server.
    void ChattingServer_Req(ChatTab chatType, const std::string& text);
    void ShowBattleBackground();

    WhisperChattingScroll* FindList(std::string_view nick) const;
    WhisperObj* FindSlot(std::string_view nick) const;
    /// Brings up the selected partner, who gets a slot and a list if need be.
    void WhisperCreate();
    WhisperChattingScroll& WhisperScrollCreate(const std::string& id);
    WhisperObj& WhisperObjCreate(const std::string& id);
    void RaiseAlarm(WhisperObj& slot);

    /// Writes at once what a rebuild has not reached yet, so that `line` comes last, and keeps that line.
    void Keep(ChatList& list, ChatTab tab, std::vector<SaveChattingInfo>& kept, SaveChattingInfo line);
    /// False when the list has had all of them.
    bool WriteNextKeptLine(ChatList& list, ChatTab tab, const std::vector<SaveChattingInfo>& kept);
    Routine DelaySaveWhisperWrite();
    Routine DelaySaveClanChattingWrite();

    bool isInGameChatting = false;
    /// A panel that a template puts up without a player, to try the chat; the game's own panels clear it.
    bool ChattingTestCheck = true;
    const LobbyUserData* lobbyUserData = nullptr;
    WordFilter filter_;
    Ref<InputField> input;
    Ref<Object> itemGrid;
    /// By tab; the whisper tab has a list for each partner instead.
    std::vector<ChattingTypeOption> chattingSlot;
    /// For every player alone, the red team and the blue team.
    std::vector<Ref<Object>> inGameChattingBGType;

    std::array<Ref<Button>, kTabCount> tabs;
    Ref<Object> chattingWindow;
    Ref<Object> activeChattingBox;
    Ref<Text> disabledChatIDText;
    Ref<Text> disabledChatText;
    Ref<Object> clanActiveObj;

    /// The partner that typed whispers go to.
    std::string whisperName;
    Ref<Object> whisperBox;
    Ref<Object> whisperContent;
    Ref<Object> whisperScrollCenter;
    Ref<Object> whisperObj;
    Ref<Object> whisperChatting_Scroll;
    Ref<Object> whisperTabAlarm;
    Ref<Object> whisperdisabledChatAlarm;
    std::vector<Ref<WhisperObj>> whisperObjList;
    std::vector<Ref<WhisperChattingScroll>> whisperScrollList;
};

} // namespace corvane
