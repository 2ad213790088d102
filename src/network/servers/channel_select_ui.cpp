/*
 * Shows the channels as numbered rows and sends the requests for changing channel. A list from the
 * server reaches Init, which fills the rows, or EnterAnyOf, which picks a channel unseen. Pressing
 * Enter first asks to leave the current channel, and Enter_Channel_Req asks for the selected one.
 * A refusal leads to TryAnotherChannel, an acceptance to Enter_Channel_Ack. Numbers start at 1, so
 * a channel's place in qv_channel is its number minus one.
 */
#include "network/servers/channel_select_ui.h"

#include "community/chat/chatting_system.h"
#include "engine/ui/scroll_view.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"
#include "network/servers/place_entry.h"

namespace corvane {
namespace {

constexpr TextId kChannel{1915};
constexpr TextId kNotPossible{1953};
constexpr TextId kNoSelection{1968};
constexpr TextId kChooseChannel{1969};
constexpr TextId kFull{2031};

constexpr int kBusyFrom = 100;
constexpr int kFreePlacesOnNewServer = 5;
constexpr int kFreePlacesAfterRefusals = 20;

// The free places: 285 users of at most 300 leave 15, enough for kFreePlacesOnNewServer but not
// for kFreePlacesAfterRefusals.
int PersonnelCheck(const QV_CHANNEL& channel) {
    return channel.max_user_count - channel.current_user_count;
}

bool IsClanChannel(const QV_CHANNEL& channel) {
    return channel.channel_type == CHANNEL_TYPE::CT_CLAN_CHANNEL;
}

void GoBack() {
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>())
        topBar->OnClick_Back();
}

/// The button that names the player's channel, and asks for the list of all.
class ChannelBox final : public Component {
    void Created() override {
        GetComponent<Button>()->clicked.Add(this, [] { OnClick_OnChannelChangeBox(); });
    }

    // The waiting screen opened here is closed by ChannelSelectUI::OnOpen, once the list has
    // arrived.
    static void OnClick_OnChannelChangeBox() {
        ChannelSelectUI::ChannelList_Req();
        UIManager::OpenWaiting();
    }
};

REGISTER_COMPONENT(ChannelBox);

} // namespace

REGISTER_COMPONENT(ChannelOBJ);
REGISTER_COMPONENT(ChannelSelectUI);

void ChannelOBJ::Fill(const QV_CHANNEL& channel, ChannelSelectUI& screen, std::size_t number) {
    channelUI = &screen;
    channel_num = number;
    const std::string caption = IsClanChannel(channel)
                                    ? Util::ChangeClanChannelText(static_cast<int>(number), false)
                                    : UIBase::GetLanguageText(kChannel) + " " + std::to_string(number);
    Show(caption, channel.current_user_count, channel.max_user_count, kBusyFrom);
}

void ChannelOBJ::OnClick_ChannelOBJ() {
    channelUI->Select(channel_num);
}

void ChannelSelectUI::OnCreate() {
    UIBase::OnCreate();
    Bind(list_, "channels");
    BindClick("enterButton", &ChannelSelectUI::OnClick_Enter);
    BindClick("refreshButton", &ChannelSelectUI::OnClick_Refresh);
    BindClick("closeButton", &ChannelSelectUI::OnClick_OffChannelChangeBox);
}

void ChannelSelectUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    UIManager::CloseWaiting();
    // Starts from the player's own channel, so pressing Enter without another choice just goes
    // back.
    selectedChannel = MyAccount().my_channel;
}

void ChannelSelectUI::OnClose() {
    UIBase::OnClose();
    selectedChannel = MyAccount().my_channel;
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>())
        topBar->ShowQuickMatchLock();
}

void ChannelSelectUI::Init(std::vector<QV_CHANNEL> channels) {
    qv_channel = std::move(channels);
    cObj.clear();
    for (Object* row : TakeRows(list_->content().object(), "Pooling/ChannelOBJ", qv_channel.size())) {
        // Taken before emplace_back makes the list longer: the first row gets position 0 and
        // number 1.
        const std::size_t position = cObj.size();
        cObj.emplace_back(row->GetComponent<ChannelOBJ>())->Fill(qv_channel[position], *this, position + 1);
    }
    // A refreshed list may arrive after the player has chosen a row, or even pressed Enter.
    Select(selectedChannel);
}

// Highlights at most one row. With 0, or a number beyond the list, no row is highlighted.
void ChannelSelectUI::Select(std::size_t number) {
    selectedChannel = number;
    for (std::size_t i = 0; i < cObj.size(); ++i)
        cObj[i]->SetSelected(i + 1 == number);
}

void ChannelSelectUI::OnClick_Enter() {
    // The selection outlives a change of the list, so it may be 0 or point past the end of a
    // shorter one; indexing below relies on this test.
    if (selectedChannel == 0 || selectedChannel > qv_channel.size()) {
        UIManager::OpenTextUI(kNoSelection, kChooseChannel);
        return;
    }
    const QV_CHANNEL& chosen = qv_channel[selectedChannel - 1];
    // The player's own channel is tested before its free places, so being in a full channel gives
    // no message.
    if (selectedChannel == MyAccount().my_channel) {
        GoBack();
    } else if (PersonnelCheck(chosen) <= 0) {
        UIManager::OpenTextUI(kNotPossible, kFull);
    } else if (!IsClanChannel(chosen) || CheckClanMembership()) {
        // Remembered now, because RequestChannelEntry overwrites my_channel on asking, and the
        // first refusal has to lead back to the old one.
        preChannel = MyAccount().my_channel;
        SendToGameServer(QV_LEAVECHANNEL_REQ);
        UIManager::OpenWaiting();
    }
}

// Drops an unconfirmed choice. The rows stay as they are until the answer passes through Init.
void ChannelSelectUI::OnClick_Refresh() {
    Select(MyAccount().my_channel);
    ChannelList_Req();
}

void ChannelSelectUI::OnClick_OffChannelChangeBox() {
    // Enter_Channel_Ack comes through here too, so the next change of channel starts with no
    // refusals counted.
    refusals_ = 0;
    selectedChannel = 0;
    UIManager::GetUI<LobbyTopUI>()->chat().RefreshTargetChat(ChatTab::Channel);
    GoBack();
}

void ChannelSelectUI::ChannelList_Req() {
    SendToGameServer(QV_CHANNELLIST_REQ, false);
}

void ChannelSelectUI::Enter_Channel_Req() const {
    RequestChannelEntry(selectedChannel);
}

bool ChannelSelectUI::EnterAnyOf(std::vector<QV_CHANNEL> channels) {
    qv_channel = std::move(channels);
    preChannel = MyAccount().my_channel;
    return EnterFirstWith(kFreePlacesOnNewServer);
}

// The first refusal asks for preChannel again, the second for the first channel with at least 20
// free places, and a third gives up. The second also gives up when no channel has that much room.
bool ChannelSelectUI::TryAnotherChannel() {
    if (++refusals_ > 1)
        return refusals_ == 2 && EnterFirstWith(kFreePlacesAfterRefusals);
    RequestChannelEntry(preChannel);
    return true;
}

bool ChannelSelectUI::EnterFirstWith(int freePlaces) const {
    const auto roomy = std::ranges::find_if(
        qv_channel, [freePlaces](const QV_CHANNEL& channel) { return PersonnelCheck(channel) >= freePlaces; });
    if (roomy == qv_channel.end())
        return false;
    // Turns the position into a number: the first channel, at position 0, is asked for as 1.
    RequestChannelEntry(static_cast<std::size_t>(roomy - qv_channel.begin()) + 1);
    return true;
}

void ChannelSelectUI::Enter_Channel_Ack() {
    if (auto* mainPage = UIManager::IfOpen<Lobby_MainUI>())
        mainPage->ShowLocation();
    OnClick_OffChannelChangeBox();
    Lobby_MainUI::GameServer_UserListChannel_Req();
    UIManager::GetUI<LobbyTopUI>()->chat().DisabledChatReset();
    auto* roomList = UIManager::GetUI<Lobby_WaitingRoomUI>();
    // These rooms belong to the channel just left, so both the records and their rows are cleared.
    roomList->Room_Dictionary.clear();
    roomList->RoomListObjOff();
    UIManager::CloseWaiting();
}

} // namespace corvane
