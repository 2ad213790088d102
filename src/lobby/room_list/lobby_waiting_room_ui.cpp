/*
 * Keeps the received rooms in Room_Dictionary and shows them through a pool of rows, each holding
 * its own copy of a record. A notice changes the record first, copies it to the row if there is
 * one, and then has the row redraw the part concerned. Changes that can affect order or filtering
 * end in DivisionRoomList. Rows are given back with Reset and taken again by FreeRow, so the
 * selection must be moved or dropped whenever its row is freed.
 */
#include "lobby/room_list/lobby_waiting_room_ui.h"

#include "battle_scene/tutorial/tutorial.h"
#include "engine/ui/widgets.h"
#include "foundation/options/game_optione.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/room_list/waiting_room_obj.h"
#include "network/send.h"

namespace corvane {

REGISTER_COMPONENT(Lobby_WaitingRoomUI);

void Lobby_WaitingRoomUI::OnCreate() {
    UIBase::OnCreate();
    Bind(roomScroll, "roomScroll");
    Bind(waitingRoomOBJ, "waitingRoomOBJ");
    Bind(rejectToggle, "rejectToggle");
    rejectToggle->changed.Add(this, &Lobby_WaitingRoomUI::reject);
    BindClick("enterRoomButton", &Lobby_WaitingRoomUI::OnClick_GoRoom);
    BindClick("createRoomButton", &Lobby_WaitingRoomUI::OnClick_MakeRoom);
    BindClick("practiceButton", &Lobby_WaitingRoomUI::OnClick_GoPracticeRoom);
    BindFilters();
}

void Lobby_WaitingRoomUI::OnOpen(const UIArgs& args) {
    UIManager::CloseWaiting();
    // Set without notifying, so that showing the stored option does not run reject as if the
    // player had changed it.
    rejectToggle->SetOn(Game_Optione::instance().rejectInvitationValue() != 0, Notify::No);
    ShowFilters();
    UIBase::OnOpen(args);
}

// A room that is still on record at the first showing is the one whose battle the player comes from.
void Lobby_WaitingRoomUI::Started() {
    // An id of 0 means that no room is on record.
    if (const std::uint16_t keptRoom = MyRoom().room_id; keptRoom != 0) {
        SendToGameServer(QV_USERLISTINROOM_REQ);
        // Only the copied info is restored, without selecting the row; with no row for the room,
        // SelectRoomInfo stays as it was.
        if (const WaitingRoomOBJ* row = RowOf(keptRoom))
            SelectRoomInfo = row->info;
    }
    FilterReset();
}

void Lobby_WaitingRoomUI::OnClose() {
    ForgetRooms();
    UIBase::OnClose();
}

void Lobby_WaitingRoomUI::ForgetRooms() {
    Room_Dictionary.clear();
    RoomListObjOff();
}

void Lobby_WaitingRoomUI::RoomListObjOff() {
    // Dropped before the rows are freed, so the selection does not point to a row that is about to
    // be reused.
    Select(nullptr);
    for (WaitingRoomOBJ* row : shownRows())
        row->Reset();
}

void Lobby_WaitingRoomUI::Add_Room_Dictionary(const Room_Info& room) {
    if (room.room_name == kUnlistedRoomName)
        return;
    // The argument may be the info of the very row that is reset below, as when
    // ChangeRoomStatus_Notice calls this. From here on the stored copy is read instead.
    const Room_Info& stored = Room_Dictionary.Set(room.room_id, room);
    WaitingRoomOBJ* former = RowOf(stored.room_id);
    // Remembered before the reset, so the selection can follow the room to its new row.
    const bool wasSelected = former && former == selectRoomObj;
    if (former)
        former->Reset();

    // This may be the row just freed; being made the last sibling puts it at the bottom either
    // way.
    WaitingRoomOBJ& row = FreeRow();
    row.object().SetAsLastSibling();
    row.object().SetActive(true);
    row.Init(stored, MyAccount().my_channel);
    if (wasSelected)
        Select(&row);
    DivisionRoomList();
}

void Lobby_WaitingRoomUI::Delete_Room_Dictionary(std::uint16_t roomId) {
    Room_Dictionary.erase(roomId);
    WaitingRoomOBJ* row = RowOf(roomId);
    if (!row)
        return;
    if (row == selectRoomObj)
        Select(nullptr);
    row->Reset();
}

// Updates the record even when the room has no row, and gives null both then and for an unknown
// room. The row receives the whole record, not just the field. For a count of 5, both copies hold
// 5 before the caller runs ChangePersonnel.
template <class T>
WaitingRoomOBJ* Lobby_WaitingRoomUI::Change(std::uint16_t roomId, T Room_Info::*field, const T& value) {
    Room_Info* stored = Room_Dictionary.Find(roomId);
    if (!stored)
        return nullptr;
    stored->*field = value;
    WaitingRoomOBJ* row = RowOf(roomId);
    if (row)
        row->info = *stored;
    return row;
}

void Lobby_WaitingRoomUI::Change_RoomUserCount_Dictaionary(std::uint8_t count, std::uint16_t roomId) {
    if (WaitingRoomOBJ* row = Change(roomId, &Room_Info::currentuser_count, count))
        row->ChangePersonnel();
}

void Lobby_WaitingRoomUI::Change_RoomLeader_Dictaionary(const std::string& leaderName, std::uint16_t roomId) {
    if (WaitingRoomOBJ* row = Change(roomId, &Room_Info::captain, leaderName))
        row->ChangeLeader();
}

void Lobby_WaitingRoomUI::Change_RoomAutoFire_Dictaionary(bool useAutoFire, std::uint16_t roomId) {
    if (WaitingRoomOBJ* row = Change(roomId, &Room_Info::autoFire, useAutoFire))
        row->ChangeAutoFire();
}

void Lobby_WaitingRoomUI::ChangeRoomType_Notice(std::uint16_t roomId, std::uint8_t type) {
    if (WaitingRoomOBJ* row = Change(roomId, &Room_Info::game_type, type))
        row->ChangeGameType();
    // Runs without a row as well, since the new type may change what the mode filter lets through.
    DivisionRoomList();
}

void Lobby_WaitingRoomUI::ChangeIntrude_Notice(std::uint16_t roomId, bool intrude) {
    if (WaitingRoomOBJ* row = Change(roomId, &Room_Info::room_intrude, intrude))
        row->ChangeIntrude();
    DivisionRoomList();
}

void Lobby_WaitingRoomUI::ChangeTeamSwap_Notice(std::uint16_t roomId, bool team_swap) {
    // No row method follows, so the row holds the new value without redrawing.
    Change(roomId, &Room_Info::room_teamswap, team_swap);
}

void Lobby_WaitingRoomUI::ChangeRoomStatus_Notice(std::uint16_t roomId, std::uint8_t status) {
    if (WaitingRoomOBJ* row = Change(roomId, &Room_Info::room_status, status)) {
        row->ChangeState();
        // Adding the room again moves it to the bottom of the list; in the tutorial it keeps its
        // place.
        if (!Tutorial::IsTutorial())
            Add_Room_Dictionary(row->info);
    }
    DivisionRoomList();
}

void Lobby_WaitingRoomUI::RoomListLanguageChange() {
    for (WaitingRoomOBJ* row : roomList)
        row->LanguageChanged();
}

WaitingRoomOBJ* Lobby_WaitingRoomUI::RowOf(std::uint16_t roomId) const {
    for (WaitingRoomOBJ* row : roomList) {
        // The id counts only on a row in use, whatever info a freed row may still hold.
        if (row->isInUse() && row->info.room_id == roomId)
            return row;
    }
    return nullptr;
}

std::vector<WaitingRoomOBJ*> Lobby_WaitingRoomUI::shownRows() const {
    // A separate list, so callers can reset rows while walking it. Its order is that of the pool,
    // not of the screen.
    std::vector<WaitingRoomOBJ*> rows(roomList.begin(), roomList.end());
    std::erase_if(rows, [](const WaitingRoomOBJ* row) { return !row->isInUse(); });
    return rows;
}

WaitingRoomOBJ& Lobby_WaitingRoomUI::FreeRow() {
    for (WaitingRoomOBJ* row : roomList) {
        if (!row->isInUse())
            return *row;
    }
    // The pool grows only when no row is free. The reference is to the row itself, not to the
    // vector's element, so later growth does not invalidate it.
    return *roomList.emplace_back(&CloneCell<WaitingRoomOBJ>(*waitingRoomOBJ, roomScroll->content().object()));
}

} // namespace corvane
