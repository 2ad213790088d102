/*
 * Routes typed and received chat lines to the rows of their tab, the collapsed box and the game
 * server. CreateText masks typed text and picks the battle, whisper or lobby path, which writes
 * the own row and hands the line to ChattingServer_Req; received lines come in through the
 * ChattingSet methods and IngameChattingWrite. The current tab lives in ChattingManager, outlasts
 * the panel and decides where typed lobby text goes. BindWidgets has to run before lists or
 * buttons are used, and a battle panel leaves the lobby widgets unbound, so shared methods branch
 * on isInGameChatting before touching them.
 */
#include "community/chat/chatting_system.h"

#include "battle/character/character.h"
#include "battle_scene/ingame.h"
#include "community/chat/whisper_obj.h"
#include "engine/core/data.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kIndividualLabel{2721};
constexpr TextId kTeamLabel{2722};

constexpr Color kOwnHead = Color::FromBytes(169, 205, 142);
constexpr Color kOwnMessage = Color::FromBytes(222, 222, 222);
constexpr Color kIndividualHead = Color::FromBytes(157, 195, 230);
constexpr Color kRedHead = Color::FromBytes(255, 0, 0);
constexpr Color kBlueHead = Color::FromBytes(0, 0, 255);

/// How the heads of a tab's received lines look, there and as copies in the first tab.
struct TabStyle {
    TextId tag;
    Color head;
    Color copiedHead;
};
// Indexed by the value of ChatTab, so the entries must keep the order of that enum: Clan is 1 and
// takes the second entry.
constexpr TabStyle kTabStyles[] = {
    {TextId{1907}, Color::FromBytes(157, 195, 230), Color::FromBytes(136, 235, 246)},
    {TextId{1908}, Color::FromBytes(244, 177, 131), Color::FromBytes(241, 172, 81)},
    {TextId{1909}, Color::FromBytes(241, 172, 81), Color::FromBytes(128, 241, 82)},
    {TextId{1910}, Color::FromBytes(251, 125, 218), Color::FromBytes(251, 125, 218)},
};

// First field of the lobby requests. Channel and whisper may share the value 0 because their
// request ids differ.
constexpr std::uint8_t kChannelRelation = 0;
constexpr std::uint8_t kClanRelation = 1;
constexpr std::uint8_t kWhisperRelation = 0;

const TabStyle& StyleOf(ChatTab tab) {
    return kTabStyles[static_cast<std::size_t>(tab)];
}

// The tab character divides the tag from the name; ShowLastChannelRow looks for it to get the name
// back.
std::string HeadOf(ChatTab tab, const std::string& sender) {
    return UIBase::GetLanguageText(StyleOf(tab).tag) + '\t' + sender;
}

/// Prototypes hang from the root of the screen that the panel lies in.
Object* PrototypeOf(const Component& panel, std::string_view name) {
    return panel.object().GetComponentInParent<UIBase>()->object().Find(name);
}

ChatTab& CurrentTab() {
    return ChattingManager::instance().curTabType;
}

// Without a battle, in individual mode or before the own character exists, the scope is
// Individual. The result is sent with own lines and compared with the scope of received ones.
CHATTINGTYPE OwnScope() {
    if (!Ingame::Instance || Ingame::Instance->isIndividualMode || !Character::Player)
        return CHATTINGTYPE::Individual;
    return Character::Player->GetTeamFlag() == eTEAMFLAG::REDTEAM ? CHATTINGTYPE::Group_Red : CHATTINGTYPE::Group_Blue;
}

// The label follows the own scope, not the sender's. That fits received lines too, because
// IngameChattingWrite has already dropped those of another scope.
std::string BattleHead(const std::string& sender) {
    return UIBase::GetLanguageText(OwnScope() == CHATTINGTYPE::Individual ? kIndividualLabel : kTeamLabel) + ' ' +
           sender;
}

Color HeadColorOf(CHATTINGTYPE scope) {
    if (scope == CHATTINGTYPE::Individual)
        return kIndividualHead;
    return scope == CHATTINGTYPE::Group_Red ? kRedHead : kBlueHead;
}

} // namespace

REGISTER_COMPONENT(ChattingSystem);

// The bound input field doubles as the mark that binding is done, so repeated calls from Created,
// from opening the window or from an early battle line do nothing.
void ChattingSystem::BindWidgets() {
    if (input)
        return;
    isInGameChatting = fields()["isInGameChatting"].AsBool();
    ChattingTestCheck = fields()["ChattingTestCheck"].AsBool(true);
    // At once, for the lines and notices that reach a panel before it is first shown.
    TakeRecord();
    Bind(input, "chatInput");
    itemGrid = PrototypeOf(*this, "itemGrid");
    std::vector<Ref<ChatList>> lists;
    Bind(lists, "chattingSlot");
    // The buttons stay empty here; BindLobbyWidgets fills them in, and so needs this list
    // complete.
    for (const Ref<ChatList>& list : lists)
        chattingSlot.push_back({list, nullptr});
    BindClick("chatSendButton", &ChattingSystem::CreateText);
    // The submit event of the field and the send button end in the same method.
    input->submitted.Add(this, [this](const std::string&) { CreateText(); });
    if (isInGameChatting)
        Bind(inGameChattingBGType, "inGameChattingBGType");
    else
        BindLobbyWidgets();
}

void ChattingSystem::BindLobbyWidgets() {
    Bind(tabs, "chatTabs");
    // List and button are paired by position. More lists than the four tabs would make at() throw.
    for (std::size_t i = 0; i < chattingSlot.size(); ++i)
        chattingSlot[i].slotButton = tabs.at(i);
    Bind(chattingWindow, "chattingWindow");
    Bind(activeChattingBox, "defultChattingBox");
    Bind(disabledChatIDText, "disabledChatIDText");
    Bind(disabledChatText, "disabledChatText");
    Bind(clanActiveObj, "clanActiveObj");
    Bind(whisperBox, "whisperBox");
    Bind(whisperContent, "whisperContent");
    Bind(whisperScrollCenter, "whisperScrollCenter");
    whisperObj = PrototypeOf(*this, "whisperObj");
    whisperChatting_Scroll = PrototypeOf(*this, "whisperChatting_Scroll");
    Bind(whisperTabAlarm, "whisperTabAlarm");
    Bind(whisperdisabledChatAlarm, "whisperdisabledChatAlarm");
    // The position of the clicked button is cast straight to ChatTab, so the buttons must lie in
    // the order of the enum.
    BindClicks("chatTabs", [this](int index) { OnClick_ChangeTab(static_cast<ChatTab>(index)); });
    BindClick("defultChattingBox", &ChattingSystem::OnClick_ChattingWindow, true);
    BindClick("chatCloseButton", &ChattingSystem::OnClick_ChattingWindow, false);
}

// A test panel leaves the pointer null, which makes record() fall back to its stand-alone tester.
void ChattingSystem::TakeRecord() {
    if (!ChattingTestCheck)
        lobbyUserData = &MyAccount();
}

const LobbyUserData& ChattingSystem::record() const {
    // Built once and shared by all test panels. Having no clan, the tester gets a disabled clan
    // tab.
    static const LobbyUserData tester = [] {
        LobbyUserData record;
        record.nick = "Test";
        record.clan_in_grade = GradeInClan::GRADE_NOCLAN;
        return record;
    }();
    return lobbyUserData ? *lobbyUserData : tester;
}

// Runs each time the panel is shown. The two rebuilds at the end continue from each list's count
// of written lines, so showing the panel again does not repeat rows.
void ChattingSystem::Enabled() {
    input->SetText({});
    TakeRecord();
    filter_ = WordFilter::Load();
    if (isInGameChatting) {
        ShowBattleBackground();
        return;
    }
    ChattingButtonSetting(false, true);
    SaveWhisperWrite();
    SaveClanChattingWrite();
}

void ChattingSystem::TextBestFitSetting() {
    disabledChatIDText->SetBestFit(false);
    disabledChatText->SetBestFit(false);
}

// Opening prepares the tabs through ChattingStart before the window appears. Closing drops the
// whisper partner and leaves the clan and whisper tabs for the channel, while the room tab stays
// selected.
void ChattingSystem::OnClick_ChattingWindow(bool check) {
    BindWidgets();
    if (check)
        ChattingStart(true);
    // The window and the collapsed box are bound in the lobby alone, so a battle panel has to stop
    // here.
    if (isInGameChatting)
        return;
    chattingWindow->SetActive(check);
    if (!check) {
        SelectWhisperUser({});
        OnClick_ChangeTab(CurrentTab() == ChatTab::Room ? ChatTab::Room : ChatTab::Channel);
    }
    activeChattingBox->SetActive(!check);
}

// Whether the room screen is open decides between the room tab and the channel tab.
void ChattingSystem::ChattingStart(bool chattingCheck) {
    input->SetText({});
    TakeRecord();
    if (isInGameChatting)
        ShowBattleBackground();
    else
        ChattingButtonSetting(UIManager::IsOpen(eUItype::Lobby_EnterRoomUI), chattingCheck);
}

void ChattingSystem::ShowBattleBackground() {
    // Scopes start at 2 and the backgrounds at 0: Group_Red, 3, gives index 1, the second
    // background.
    const auto own = static_cast<std::size_t>(OwnScope()) - static_cast<std::size_t>(CHATTINGTYPE::Individual);
    for (std::size_t i = 0; i < inGameChattingBGType.size(); ++i)
        inGameChattingBGType[i]->SetActive(i == own);
}

void ChattingSystem::ChattingButtonSetting(bool gameRoomCheck, bool chattingCheck) {
    ClanChattingOnOff(record().clan_in_grade != GradeInClan::GRADE_NOCLAN);
    buttonOf(ChatTab::Channel).object().SetActive(!gameRoomCheck);
    buttonOf(ChatTab::Room).object().SetActive(gameRoomCheck);
    // Outside a room the old room lines are hidden, so they do not show up in the next room.
    if (!gameRoomCheck)
        listOf(ChatTab::Room).HideRows();

    // A selected whisper tab survives the switch; every other selection, the clan tab included,
    // moves to the room or the channel.
    if (CurrentTab() != ChatTab::Whisper) {
        OnClick_ChangeTab(gameRoomCheck ? ChatTab::Room : ChatTab::Channel);
        return;
    }
    // Makes sure that the chosen partner has a slot and a list and is selected before the tab
    // comes up.
    if (chattingCheck && !whisperName.empty())
        WhisperCreate();
    OnClick_ChangeTab(ChatTab::Whisper);
}

void ChattingSystem::ClanChattingOnOff(bool check) {
    buttonOf(ChatTab::Clan).SetInteractable(check);
    clanActiveObj->SetActive(check);
}

void ChattingSystem::OnClick_ChangeTab(ChatTab tab) {
    // Stored in the manager, so the next panel starts from this choice.
    CurrentTab() = tab;
    const bool isWhisper = tab == ChatTab::Whisper;
    if (tab == ChatTab::Channel)
        ShowLastChannelRow();
    // Clears the mark on the tab; the marks on single partners are left as they are.
    if (isWhisper)
        whisperTabAlarm->SetActive(false);
    whisperBox->SetActive(isWhisper);
    whisperScrollCenter->SetActive(isWhisper);
    const auto index = static_cast<std::size_t>(tab);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabs[i]->SetSelected(i == index);
    // For the whisper tab the lists of the other tabs go off, and whisperScrollCenter shows the
    // partner's list instead.
    for (std::size_t i = 0; i < chattingSlot.size(); ++i)
        chattingSlot[i].scrollView->object().SetActive(i == index);
}

void ChattingSystem::ShowLastChannelRow() {
    if (const auto row = listOf(ChatTab::Channel).lastRow()) {
        const auto& [head, message] = *row;
        // Cuts off the tag: with the tab character at position 4 the name starts at 5. Without
        // one, find gives npos, and adding 1 wraps to 0, so the whole head is shown.
        ShowLastLine(head.substr(head.find('\t') + 1), message);
    }
}

// Also switches the whisper alarm of the collapsed box off, so a caller that wants the alarm must
// raise it afterwards.
void ChattingSystem::ShowLastLine(std::string_view id, std::string_view msg) {
    disabledChatIDText->SetText(id);
    disabledChatText->SetText(msg);
    whisperdisabledChatAlarm->SetActive(false);
}

void ChattingSystem::DisabledChatReset() {
    disabledChatIDText->SetText({});
    disabledChatText->SetText({});
}

// Hides rows without touching the lists' counts of written lines, so a later rebuild does not
// bring the hidden lines back.
void ChattingSystem::RefreshChat(bool allRefreshCheck) {
    for (const ChattingTypeOption& slot : chattingSlot)
        slot.scrollView->HideRows();
    if (!allRefreshCheck)
        return;
    for (ChatList* list : whisperScrollList)
        list->HideRows();
}

void ChattingSystem::RefreshTargetChat(ChatTab tab) {
    // Whispers have one list for each partner and no list of the tab's own, so for them just the
    // collapsed box is emptied.
    if (tab != ChatTab::Whisper)
        listOf(tab).HideRows();
    ShowLastLine({}, {});
}

ChatLine ChattingSystem::OwnLine(ChatTab tab, const std::string& text) const {
    return {HeadOf(tab, record().nick), kOwnHead, text, kOwnMessage};
}

ChatLine ChattingSystem::ReceivedLine(ChatTab tab, const std::string& id, const std::string& msg) {
    return {HeadOf(tab, id), StyleOf(tab).head, msg};
}

ChatLine ChattingSystem::KeptLine(ChatTab tab, const SaveChattingInfo& line) const {
    // A kept line has no mark for its direction; the nickname alone tells whether it gets the own
    // or the received look.
    return line.nick == record().nick ? OwnLine(tab, line.message) : ReceivedLine(tab, line.nick, line.message);
}

void ChattingSystem::Chatting_All_Write(const std::string& text, ChatTab type, bool isMyChat, const std::string& id) {
    const ChatLine copy = isMyChat ? OwnLine(type, text) : ChatLine{HeadOf(type, id), StyleOf(type).copiedHead, text};
    // Reuse::Always takes any hidden row first, even while the list is below its cap.
    listOf(ChatTab::Channel).Write(*itemGrid, copy, ChatList::Reuse::Always);
}

// The field is cleared even if nothing is left to send. The battle check comes first because the
// current tab may still be the one chosen in the lobby.
void ChattingSystem::CreateText() {
    const std::string text = filter_.Mask(input->text());
    input->SetText({});
    if (text.empty())
        return;
    if (isInGameChatting)
        SendInBattle(text);
    else if (CurrentTab() == ChatTab::Whisper)
        SendWhisper(text);
    else
        SendInLobby(CurrentTab(), text);
}

void ChattingSystem::SendInLobby(ChatTab tab, const std::string& text) {
    ShowLastLine(record().nick, text);
    if (tab == ChatTab::Clan) {
        // Clan lines also go to the first tab and into the record. Keep must run before the write
        // below, since it first writes the earlier lines that a rebuild has not reached.
        Chatting_All_Write(text, tab, true, {});
        Keep(listOf(tab), tab, ChattingManager::instance().saveClanChatting, {record().nick, text});
    }
    listOf(tab).Write(*itemGrid, OwnLine(tab, text));
    ChattingServer_Req(tab, text);
}

void ChattingSystem::ChattingServer_Req(ChatTab chatType, const std::string& text) {
    // In a battle the scope, 2 to 4, takes the place of the room type 1 in the same request; lines
    // of other tabs are not sent.
    if (isInGameChatting) {
        if (chatType == ChatTab::Channel)
            SendToGameServer(QV_CHATINROOMALL_REQ, U8(OwnScope()), text);
        return;
    }
    switch (chatType) {
    case ChatTab::Channel: SendToGameServer(QV_CHATINCHANNELALL_REQ, kChannelRelation, text); break;
    case ChatTab::Clan: SendToGameServer(QV_MESSENGER_EX_ALLCHAT_REQ, kClanRelation, text); break;
    case ChatTab::Room: SendToGameServer(QV_CHATINROOMALL_REQ, kRoomLine, text); break;
    case ChatTab::Whisper: SendToGameServer(QV_MESSENGER_EX_WHISPER_REQ, kWhisperRelation, whisperName, text); break;
    }
}

void ChattingSystem::SendInBattle(const std::string& text) {
    // A battle panel has the first tab only, so a tab left over from the lobby is replaced.
    CurrentTab() = ChatTab::Channel;
    listOf(ChatTab::Channel).Write(*itemGrid, {BattleHead(record().nick), kOwnHead, text, kOwnMessage});
    ChattingServer_Req(ChatTab::Channel, text);
}

void ChattingSystem::ChattingSet_All(const std::string& id, const std::string& msg) {
    if (msg.empty())
        return;
    // While the room's tab button is shown, channel lines leave the collapsed box alone, but they
    // still get their row.
    if (!buttonOf(ChatTab::Room).object().active())
        ShowLastLine(id, msg);
    listOf(ChatTab::Channel).Write(*itemGrid, ReceivedLine(ChatTab::Channel, id, msg));
}

void ChattingSystem::ChattingSet_Clan(const std::string& id, const std::string& msg) {
    if (msg.empty())
        return;
    // Unlike channel lines, clan lines replace the collapsed box's text inside a room too.
    ShowLastLine(id, msg);
    Chatting_All_Write(msg, ChatTab::Clan, false, id);
    listOf(ChatTab::Clan).Write(*itemGrid, ReceivedLine(ChatTab::Clan, id, msg));
}

void ChattingSystem::ChattingSet_GameRoom(const std::string& id, const std::string& msg) {
    if (msg.empty())
        return;
    ShowLastLine(id, msg);
    listOf(ChatTab::Room).Write(*itemGrid, ReceivedLine(ChatTab::Room, id, msg));
}

void ChattingSystem::IngameChattingWrite(std::uint8_t scope, const std::string& id, const std::string& msg) {
    const Character* me = Character::Player;
    // The own character must exist and be dead, and the scope must match: a line with scope 3 is
    // dropped for a blue player, whose scope is 4. Unknown scope values match nothing and are
    // dropped as well.
    if (!me || me->Status.IsAlive() || msg.empty() || CHATTINGTYPE{scope} != OwnScope())
        return;
    BindWidgets();
    listOf(ChatTab::Channel).Write(*itemGrid, {BattleHead(id), HeadColorOf(OwnScope()), msg});
}

} // namespace corvane
