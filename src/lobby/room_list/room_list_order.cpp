// The room list's filters and sort buttons.

#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "lobby/room_list/room_filter.h"
#include "lobby/room_list/waiting_room_obj.h"

namespace corvane {
namespace {

// Also the mark of an unset filter: ShowFilters leaves out captions equal to this text.
constexpr TextId kAll{1400};

// What the buttons of each filter stand for, in the template's order.
constexpr FILTER_GAMEMODE kModeChoices[] = {FILTER_GAMEMODE::ALL,       FILTER_GAMEMODE::DEATHMATCH,
                                            FILTER_GAMEMODE::TEAMMATCH, FILTER_GAMEMODE::TEAMDEATHMATCH,
                                            FILTER_GAMEMODE::SNIPER,    FILTER_GAMEMODE::EVENT};
// Loading has no button here, though RoomFilter can match it.
constexpr FILTER_STATE kStateChoices[] = {FILTER_STATE::ALL, FILTER_STATE::WAITING, FILTER_STATE::PLAYING};
constexpr FILTER_INTRUSION kIntrusionChoices[] = {FILTER_INTRUSION::ALL, FILTER_INTRUSION::POSSIBLE,
                                                  FILTER_INTRUSION::IMPOSSIBLE};

// The button at index i stands for choices[i]. Too few buttons in the template make at() throw;
// buttons beyond N are left untouched.
template <class Value, std::size_t N>
void MarkChoice(const std::vector<Ref<Button>>& buttons, const Value (&choices)[N], Value chosen) {
    for (std::size_t i = 0; i < N; ++i)
        buttons.at(i)->SetSelected(choices[i] == chosen);
}

} // namespace

void Lobby_WaitingRoomUI::BindFilters() {
    Bind(filterPage, "filterPage");
    Bind(filterButton, "filterButton");
    Bind(filterSummary, "filterSummary");
    Bind(filterGameModeBtn, "filterGameModeBtn");
    Bind(filterStatusBtn, "filterStatusBtn");
    Bind(filterIntrusionBtn, "filterIntrusionBtn");
    // Both buttons pass false and so toggle the page: the first press opens it, and either button
    // then closes it and sorts the rooms.
    BindClick("filterButton", &Lobby_WaitingRoomUI::OnClick_DivisionRoomFilter, false);
    BindClick("applyFilterButton", &Lobby_WaitingRoomUI::OnClick_DivisionRoomFilter, false);
    // The index picks from the same array that MarkChoice uses, so a click and its highlight agree
    // as long as the buttons keep the array's order.
    BindClicks("filterGameModeBtn", [this](int index) { OnClick_Filter_GameMode(kModeChoices[index]); });
    BindClicks("filterStatusBtn", [this](int index) { OnClick_Filter_Status(kStateChoices[index]); });
    BindClicks("filterIntrusionBtn", [this](int index) { OnClick_Filter_Intrusion(kIntrusionChoices[index]); });
    BindClick("stateSortButton", &Lobby_WaitingRoomUI::OnClick_SortStatus, RoomStatus::Waiting);
    BindClick("intrusionSortButton", &Lobby_WaitingRoomUI::OnClick_SortIntrusion, true);
}

// Redraws the buttons and the summary from the account's stored filters, so each change of a
// filter is followed by a call to it.
void Lobby_WaitingRoomUI::ShowFilters() {
    const LobbyUserData& account = MyAccount();
    MarkChoice(filterGameModeBtn, kModeChoices, account.filter_GameMode);
    MarkChoice(filterStatusBtn, kStateChoices, account.filter_State);
    MarkChoice(filterIntrusionBtn, kIntrusionChoices, account.filter_Intrusion);

    std::string summary;
    for (const std::string& caption : {ChangeGameModeSTR(), ChangeStatusSTR(), ChangeIntrusionSTR()}) {
        // With the mode unset and both other filters chosen, the summary holds two captions with
        // one separator; with nothing chosen it is empty.
        if (caption != GetLanguageText(kAll))
            summary += (summary.empty() ? "" : "  ·  ") + caption;
    }
    filterSummary->SetText(summary);
}

// Goes through the click handlers, so the stored values and the display change together. The rows
// keep their order until DivisionRoomList runs.
void Lobby_WaitingRoomUI::FilterReset() {
    OnClick_Filter_GameMode(FILTER_GAMEMODE::ALL);
    OnClick_Filter_Status(FILTER_STATE::ALL);
    OnClick_Filter_Intrusion(FILTER_INTRUSION::ALL);
}

void Lobby_WaitingRoomUI::OnClick_Filter_GameMode(FILTER_GAMEMODE mode) {
    MyAccount().filter_GameMode = mode;
    ShowFilters();
}

void Lobby_WaitingRoomUI::OnClick_Filter_Status(FILTER_STATE state) {
    MyAccount().filter_State = state;
    ShowFilters();
}

void Lobby_WaitingRoomUI::OnClick_Filter_Intrusion(FILTER_INTRUSION intrusion) {
    MyAccount().filter_Intrusion = intrusion;
    ShowFilters();
}

// True forces the page shut without sorting, whatever its state. False toggles it, and closing it
// that way applies the filters.
void Lobby_WaitingRoomUI::OnClick_DivisionRoomFilter(bool waitingRoomOff) {
    const bool opens = !waitingRoomOff && !filterPage->active();
    filterPage->SetActive(opens);
    filterButton->SetSelected(opens);
    if (!opens && !waitingRoomOff)
        DivisionRoomList();
}

// Moves the rows to the top rank by rank, from 1 up to 7, so the best matches are moved last and
// end up first. Rooms of rank 0 are not moved and sink below the rest. With A of rank 5, B of 0, C
// of 7 and D of 5, the order becomes C, D, A, B: equals come out reversed.
void Lobby_WaitingRoomUI::DivisionRoomList() {
    const LobbyUserData& account = MyAccount();
    const RoomFilter filter{account.filter_GameMode, account.filter_State, account.filter_Intrusion};
    // The rows are held in a list of their own, since moving them changes the order on screen
    // during the loop.
    const std::vector<WaitingRoomOBJ*> rows = shownRows();
    for (int rank = 1; rank <= RoomFilter::kHighestRank; ++rank) {
        for (WaitingRoomOBJ* row : rows) {
            if (filter.RankOf(row->info) == rank)
                row->object().SetAsFirstSibling();
        }
    }
}

void Lobby_WaitingRoomUI::OnClick_SortStatus(RoomStatus first) {
    // The status to put last is the opposite end: Playing when Waiting comes first, and Waiting
    // when Playing does. Loading rooms are then not moved and stay in the middle.
    const RoomStatus last = first == RoomStatus::Playing ? RoomStatus::Waiting : RoomStatus::Playing;
    for (WaitingRoomOBJ* row : shownRows()) {
        if (row->info.status() == first)
            row->object().SetAsFirstSibling();
        else if (row->info.status() == last)
            row->object().SetAsLastSibling();
    }
}

// Every row is moved to one end or the other. Matching rows come out in reverse, as each goes
// above the one before; the rest keep their order.
void Lobby_WaitingRoomUI::OnClick_SortIntrusion(bool ispossible) {
    for (WaitingRoomOBJ* row : shownRows()) {
        if (row->info.room_intrude == ispossible)
            row->object().SetAsFirstSibling();
        else
            row->object().SetAsLastSibling();
    }
}

std::string Lobby_WaitingRoomUI::ChangeGameModeSTR() {
    const FILTER_GAMEMODE mode = MyAccount().filter_GameMode;
    // The cast relies on both enums using the same numbers for a mode, as does RoomFilter when it
    // compares the filter with game_type.
    return mode == FILTER_GAMEMODE::ALL ? GetLanguageText(kAll)
                                        : WaitingRoomOBJ::GetGameTypeName(static_cast<EGameModeType>(mode));
}

// Uses the same wording as the rows, so the summary and the list name a state alike.
std::string Lobby_WaitingRoomUI::ChangeStatusSTR() {
    switch (MyAccount().filter_State) {
    case FILTER_STATE::ALL: return GetLanguageText(kAll);
    case FILTER_STATE::WAITING: return WaitingRoomOBJ::GetGameStateText(RoomStatus::Waiting);
    case FILTER_STATE::PLAYING: return WaitingRoomOBJ::GetGameStateText(RoomStatus::Playing);
    default: return {};
    }
}

std::string Lobby_WaitingRoomUI::ChangeIntrusionSTR() {
    const FILTER_INTRUSION intrusion = MyAccount().filter_Intrusion;
    // Past the test for ALL, the comparison turns the remaining choice into the yes or no that
    // GetIntrudeText takes.
    return intrusion == FILTER_INTRUSION::ALL ? GetLanguageText(kAll)
                                              : WaitingRoomOBJ::GetIntrudeText(intrusion == FILTER_INTRUSION::POSSIBLE);
}

} // namespace corvane
