#pragma once

#include "foundation/records/lobby_user_data.h"
#include "foundation/texts/language_manager.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/wire/room_messages.h"

namespace corvane {

class WaitingRoomOBJ;

/// The channel's rooms, one to a row, and the way into one of them. The notices keep it current even while it is
/// hidden.
class Lobby_WaitingRoomUI final : public UIBase, public LanguageListener {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    /// Adds or replaces a room, at the bottom of the list unless a filter wants it higher.
    void Add_Room_Dictionary(const Room_Info& room);
    void Delete_Room_Dictionary(std::uint16_t roomId);
    void Change_RoomUserCount_Dictaionary(std::uint8_t count, std::uint16_t roomId);
    void Change_RoomLeader_Dictaionary(const std::string& leaderName, std::uint16_t roomId);
    void Change_RoomAutoFire_Dictaionary(bool useAutoFire, std::uint16_t roomId);
    void ChangeRoomType_Notice(std::uint16_t roomId, std::uint8_t type);
    void ChangeIntrude_Notice(std::uint16_t roomId, bool intrude);
    void ChangeTeamSwap_Notice(std::uint16_t roomId, bool team_swap);
    void ChangeRoomStatus_Notice(std::uint16_t roomId, std::uint8_t status);
    /// Frees every row, and keeps the records.
    void RoomListObjOff();
    void ForgetRooms();
    /// Nothing for a room that is not shown.
    WaitingRoomOBJ* RowOf(std::uint16_t roomId) const;

    // Order: room_list_order.cpp.
    void FilterReset();
    void DivisionRoomList();
    /// Opens or closes the filter page; with `waitingRoomOff` it only goes away.
    void OnClick_DivisionRoomFilter(bool waitingRoomOff);
    void OnClick_Filter_GameMode(FILTER_GAMEMODE mode);
    void OnClick_Filter_Status(FILTER_STATE state);
    void OnClick_Filter_Intrusion(FILTER_INTRUSION intrusion);
    void OnClick_SortStatus(RoomStatus first);
    void OnClick_SortIntrusion(bool ispossible);
    /// The captions of the current filter values.
    static std::string ChangeGameModeSTR();
    static std::string ChangeStatusSTR();
    static std::string ChangeIntrusionSTR();
    void OnLanguageChanged() override { ShowFilters(); }
    /// Redraws the intrusion, mode and state texts of every pooled row, whether the list is shown or not.
    void RoomListLanguageChange();
    void LanguageChanged() override { RoomListLanguageChange(); }

    // Entry: room_list_entry.cpp.
    /// Nothing clears the selection, and keeps `SelectRoomInfo`.
    void Select(WaitingRoomOBJ* row);
    void OnClick_GoRoom();
    /// Asks for the password of a private room, and enters any other.
    void RoomPrivateCheck();
    void RoomPrivateCheckOK(std::string typed);
    /// Asks to enter the selected room or, with `invite`, the one of that id.
    void GoRoom(bool invite, std::uint16_t roomId);
    void OnClick_MakeRoom();
    void OnClick_GoPracticeRoom();
    static void PracticeRoomCreate();
    void InviteRoom_ACK(const LobbyTopUI::Invitation& invitation);
    /// Keeps an accepted invitation's password for the next entry.
    void InviteGoRoomInfo(std::uint16_t roomID, std::string roomPassword);
    /// An accepted invitation has come to nothing, and must not be tried again.
    void DropInvitation();
    void reject(bool rejectsInvitations);
    void KickedRoomOut();

    /// The rooms as last received, by id.
    OrderedMap<std::uint16_t, Room_Info> Room_Dictionary;
    /// The chosen room as it was when chosen; the room screen reads it after the entry.
    Room_Info SelectRoomInfo;

private:
    void Started() override;
    void BindFilters();
    void ShowFilters();
    WaitingRoomOBJ& FreeRow();
    std::vector<WaitingRoomOBJ*> shownRows() const;
    /// Changes a listed room's record, and gives its row if it has one.
    template <class T>
    WaitingRoomOBJ* Change(std::uint16_t roomId, T Room_Info::*field, const T& value);
    void RefuseEntry(TextId title, TextId reason);
    static Routine DelayKickMessage();

    Ref<ScrollView> roomScroll;
    Ref<Object> waitingRoomOBJ;
    /// Every row ever made, oldest first.
    std::vector<Ref<WaitingRoomOBJ>> roomList;
    Ref<WaitingRoomOBJ> selectRoomObj;

    Ref<Object> filterPage;
    Ref<Button> filterButton;
    Ref<Text> filterSummary;
    std::vector<Ref<Button>> filterGameModeBtn;
    std::vector<Ref<Button>> filterStatusBtn;
    std::vector<Ref<Button>> filterIntrusionBtn;
    Ref<Toggle> rejectToggle;

    std::string password;
    /// `password` came with an invitation.
    bool roomSelectCheck = false;
};

} // namespace corvane
