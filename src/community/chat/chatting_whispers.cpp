// The whisper tab of ChattingSystem, and the rebuilding of the conversations that are kept across scenes.

#include "community/chat/chatting_system.h"
#include "community/chat/whisper_obj.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

ChattingManager& Chat() {
    return ChattingManager::instance();
}

// An empty name finds the first free entry, because freed lists and slots have their name cleared.
// Null means that there is no match.
template <class T>
T* FindByNick(const std::vector<Ref<T>>& all, std::string_view nick) {
    const auto found = std::ranges::find_if(all, [&](const T* one) { return one->nick == nick; });
    return found == all.end() ? nullptr : found->get();
}

} // namespace

WhisperChattingScroll* ChattingSystem::FindList(std::string_view nick) const {
    return FindByNick(whisperScrollList, nick);
}

WhisperObj* ChattingSystem::FindSlot(std::string_view nick) const {
    return FindByNick(whisperObjList, nick);
}

void ChattingSystem::WhisperSlotOn(const std::string& userName) {
    // Partner and tab are set before the window opens, because opening reads both:
    // ChattingButtonSetting then stays on the whisper tab and calls WhisperCreate. Set later, they
    // would let it pick the channel or the room.
    whisperName = userName;
    Chat().curTabType = ChatTab::Whisper;
    OnClick_ChattingWindow(true);
    UIManager::GetUI<LobbyTopUI>()->DefultChattingSetting(false, false);
}

// The list stands for the pair here: if it is missing, both list and slot are made.
void ChattingSystem::WhisperCreate() {
    if (!FindList(whisperName)) {
        WhisperScrollCreate(whisperName);
        WhisperObjCreate(whisperName);
    }
    SelectWhisperUser(whisperName);
}

WhisperChattingScroll& ChattingSystem::WhisperScrollCreate(const std::string& id) {
    WhisperChattingScroll* list = FindList({});
    if (!list) {
        // Cloned when no freed list is left. The clone stays hidden until SelectWhisperUser picks
        // its partner.
        list = &CloneCell<WhisperChattingScroll>(*whisperChatting_Scroll, *whisperScrollCenter);
        list->object().SetActive(false);
        whisperScrollList.emplace_back(list);
    }
    list->nick = id;
    // A reused list must count from zero, or the kept lines of its new partner would be taken as
    // already written.
    list->keptLinesWritten = 0;
    return *list;
}

WhisperObj& ChattingSystem::WhisperObjCreate(const std::string& id) {
    // A freed slot just gets a new name; Init is for fresh clones, which do not know their panel
    // yet.
    if (WhisperObj* free = FindSlot({})) {
        free->NameSetting(id);
        free->object().SetActive(true);
        return *free;
    }
    auto& slot = CloneCell<WhisperObj>(*whisperObj, *whisperContent);
    slot.Init(*this, id);
    whisperObjList.emplace_back(slot);
    return slot;
}

void ChattingSystem::SelectWhisperUser(const std::string& nick) {
    whisperName = nick;
    for (WhisperObj* slot : whisperObjList) {
        // Free entries have an empty name too, so without the first test an empty selection would
        // mark them all.
        const bool isSelected = !nick.empty() && slot->nick == nick;
        slot->selectImage->SetActive(isSelected);
        if (isSelected)
            slot->object().SetAsFirstSibling();
    }
    for (WhisperChattingScroll* list : whisperScrollList)
        list->object().SetActive(!nick.empty() && list->nick == nick);
}

// Clearing the name frees the list for another partner. The slot and the kept lines are not
// touched here.
void ChattingSystem::WhisperScrollOff(const std::string& nick) {
    if (WhisperChattingScroll* list = FindList(nick)) {
        list->object().SetActive(false);
        list->HideRows();
        list->nick.clear();
    }
}

// The slot is marked unless its partner is selected, the tab unless it is the current one; a
// selected partner behind another tab therefore marks the tab alone.
void ChattingSystem::RaiseAlarm(WhisperObj& slot) {
    if (!slot.selectImage->active())
        slot.alamImage->SetActive(true);
    if (Chat().curTabType != ChatTab::Whisper)
        whisperTabAlarm->SetActive(true);
}

void ChattingSystem::SendWhisper(const std::string& text) {
    if (whisperName.empty())
        return;
    ShowLastLine(record().nick, text);
    // The partner may have been ended since the selection.
    WhisperCreate();
    // WhisperCreate has just made sure of this list, so the lookup cannot give null.
    ChatList& list = *FindList(whisperName);
    Chatting_All_Write(text, ChatTab::Whisper, true, {});
    // Keep comes before the write, so that unwritten earlier lines land above the new one.
    Keep(list, ChatTab::Whisper, Chat().saveWhispers[whisperName], {record().nick, text});
    list.Write(*itemGrid, OwnLine(ChatTab::Whisper, text));
    ChattingServer_Req(ChatTab::Whisper, text);
}

void ChattingSystem::ChattingSet_Whisper(const std::string& id, const std::string& msg) {
    // The empty name marks a free slot, and can be nobody's.
    if (id.empty())
        return;
    std::vector<SaveChattingInfo>& kept = Chat().saveWhispers[id];
    // An empty message is recorded for the partner, but raises no alarm and makes no row, slot or
    // list now.
    if (msg.empty()) {
        kept.push_back({id, msg});
        return;
    }
    ShowLastLine(id, msg);
    // Has to follow ShowLastLine, which switches this alarm off.
    whisperdisabledChatAlarm->SetActive(true);
    ChatList& list = FindList(id) ? *FindList(id) : WhisperScrollCreate(id);
    RaiseAlarm(FindSlot(id) ? *FindSlot(id) : WhisperObjCreate(id));
    Chatting_All_Write(msg, ChatTab::Whisper, false, id);
    Keep(list, ChatTab::Whisper, kept, {id, msg});
    list.Write(*itemGrid, ReceivedLine(ChatTab::Whisper, id, msg));
}

// Catches up with a running rebuild. With 5 kept lines of which 3 are written, it writes the lines
// at 3 and 4, appends the new one and sets the count to 6. The caller must then write the new line
// itself, as the rebuild will take it for done.
void ChattingSystem::Keep(ChatList& list, ChatTab tab, std::vector<SaveChattingInfo>& kept, SaveChattingInfo line) {
    for (; list.keptLinesWritten < kept.size(); ++list.keptLinesWritten) {
        if (const SaveChattingInfo& earlier = kept[list.keptLinesWritten]; !earlier.message.empty())
            list.Write(*itemGrid, KeptLine(tab, earlier));
    }
    kept.push_back(std::move(line));
    list.keptLinesWritten = kept.size();
}

bool ChattingSystem::WriteNextKeptLine(ChatList& list, ChatTab tab, const std::vector<SaveChattingInfo>& kept) {
    if (list.keptLinesWritten >= kept.size())
        return false;
    // The count moves on with each row, so Keep and the rebuild never write the same kept line
    // twice.
    list.Write(*itemGrid, KeptLine(tab, kept[list.keptLinesWritten++]));
    return true;
}

Routine ChattingSystem::DelaySaveWhisperWrite() {
    // The names are copied because the map can change while the routine waits for the next frame.
    std::vector<std::string> partners;
    for (const auto& [partner, lines] : Chat().saveWhispers)
        partners.push_back(partner);

    for (const std::string& partner : partners) {
        // A partner may have gone from the map since the copy; the lookup by [] further down would
        // otherwise add an empty conversation.
        if (partner.empty() || !Chat().saveWhispers.contains(partner))
            continue;
        if (!FindList(partner)) {
            WhisperScrollCreate(partner);
            WhisperObj& slot = WhisperObjCreate(partner);
            // Partners who whispered during a battle get their alarm when their slot is first
            // rebuilt.
            if (std::ranges::count(Chat().IngameDuringWhisper, partner) > 0)
                RaiseAlarm(slot);
        }
        // The player may end the conversation between two lines.
        while (FindList(partner) &&
               WriteNextKeptLine(*FindList(partner), ChatTab::Whisper, Chat().saveWhispers[partner]))
            co_await NextFrame();
    }
}

// Writes one line per frame and reads the record afresh each time, so lines kept in the meantime
// are counted in.
Routine ChattingSystem::DelaySaveClanChattingWrite() {
    while (WriteNextKeptLine(listOf(ChatTab::Clan), ChatTab::Clan, Chat().saveClanChatting))
        co_await NextFrame();
}

} // namespace corvane
