/*
 * Draws one room of the room list into bound widgets from a copied record, and turns taps on it
 * into a selection or an entry. Init copies the record and runs the Change methods, which can also
 * be run singly after `info` has been altered. The room's status and its head count both lead to
 * RoomOnOffCheck, which decides whether the row shows as closed and whether its button reacts.
 * Attached has to bind the widgets before any of them is drawn.
 */
#include "lobby/room_list/waiting_room_obj.h"

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/room/room_rules.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"

#include <fmt/format.h>

namespace corvane {
namespace {

constexpr TextId kSniperMode{3320};
constexpr TextId kLateJoinAllowed{1970};
constexpr TextId kLateJoinBarred{1971};
constexpr TextId kWaiting{1972};
constexpr TextId kLoading{1973};
constexpr TextId kPlaying{1974};

constexpr Color kAllowedColor{0, 1, 0};
constexpr Color kBarredColor{1, 0.92f, 0.016f};

constexpr double kDoubleTapSeconds = 1.5;

} // namespace

REGISTER_COMPONENT(WaitingRoomOBJ);

std::string WaitingRoomOBJ::GetGameTypeName(EGameModeType type) {
    using enum EGameModeType;
    // The list words a few modes in its own way, and the rest as an invitation does.
    switch (type) {
    case MODETYPE_CLAN_LADDER: return "클랜 레더전";
    case MODETYPE_SNIPER: return TLanguageManager::GetText(kSniperMode);
    case MODETYPE_SINGLE_SNIPER: return "개인 저격전";
    // Relies on the order of the enum: values up to MODETYPE_ROBOT, and MODETYPE_EVENT wherever it
    // stands, are named by RoomRules. Another value gives an empty text.
    default: return type <= MODETYPE_ROBOT || type == MODETYPE_EVENT ? RoomRules::ModeName(type) : "";
    }
}

std::string WaitingRoomOBJ::GetGameStateText(RoomStatus state) {
    switch (state) {
    case RoomStatus::Waiting: return TLanguageManager::GetText(kWaiting);
    case RoomStatus::Loading: return TLanguageManager::GetText(kLoading);
    case RoomStatus::Playing: return TLanguageManager::GetText(kPlaying);
    }
    // Reached by a value outside the three cases, such as an unknown number cast to the enum.
    return "??????";
}

std::string WaitingRoomOBJ::GetIntrudeText(bool intrude) {
    return TLanguageManager::GetText(intrude ? kLateJoinAllowed : kLateJoinBarred);
}

void WaitingRoomOBJ::Attached() {
    WidgetOwner::Attached();
    button_ = object().GetComponent<Button>();
    button_->clicked.Add(this, &WaitingRoomOBJ::OnClick_Select);
    Bind(LocationText, "LocationText");
    Bind(ModeText, "ModeText");
    Bind(TitleText, "TitleText");
    Bind(LeaderText, "LeaderText");
    Bind(PersonnelText, "PersonnelText");
    Bind(StateText, "StateText");
    Bind(IntrudeText, "IntrudeText");
    Bind(roomOutObj, "roomOutObj");
    Bind(lockImage, "lockImage");
    Bind(autoFireOn, "autoFireOn");
    Bind(autoFireOff, "autoFireOff");
}

void WaitingRoomOBJ::Init(const Room_Info& room, int channelNumber) {
    info = room;
    // Channel 0 is shown as 1, so channel 0 with room 12 reads "1 - 12".
    LocationText->SetText(fmt::format("{} - {}", channelNumber == 0 ? 1 : channelNumber, info.room_id));
    TitleText->SetText(info.room_name);
    lockImage->SetActive(info.room_private);
    ChangeGameType();
    ChangeLeader();
    ChangePersonnel();
    ChangeState();
    ChangeIntrude();
    ChangeAutoFire();
}

void WaitingRoomOBJ::Reset() {
    object().SetActive(false);
    info = {};
    // A tap on the old room must not count as the first of two on the room that takes this row
    // next.
    firstTapAt_.reset();
    roomOutObj->SetActive(false);
}

void WaitingRoomOBJ::LanguageChanged() {
    // A hidden row holds an empty record after Reset, and drawing that would also set its cover
    // and button again.
    if (!isInUse())
        return;
    ChangeGameType();
    ChangeState();
    ChangeIntrude();
}

void WaitingRoomOBJ::ChangeGameType() {
    ModeText->SetText(GetGameTypeName(static_cast<EGameModeType>(info.game_type)));
}

void WaitingRoomOBJ::ChangeState() {
    StateText->SetText(GetGameStateText(info.status()));
    rect().SetProperty("underWay", info.isUnderWay());
    RoomOnOffCheck();
}

void WaitingRoomOBJ::ChangeIntrude() {
    IntrudeText->SetText(GetIntrudeText(info.room_intrude));
    IntrudeText->SetColor(info.room_intrude ? kAllowedColor : kBarredColor);
}

void WaitingRoomOBJ::ChangePersonnel() {
    Max_ChangePersonnel(info.maxuser_count);
    RoomOnOffCheck();
}

void WaitingRoomOBJ::Max_ChangePersonnel(std::uint8_t max_count) {
    PersonnelText->SetText(fmt::format("{} / {}", info.currentuser_count, max_count));
}

void WaitingRoomOBJ::ChangeLeader() {
    LeaderText->SetText(info.captain);
}

void WaitingRoomOBJ::ChangeAutoFire() {
    autoFireOn->SetActive(info.autoFire);
    autoFireOff->SetActive(!info.autoFire);
}

void WaitingRoomOBJ::ShowSelected(bool isSelected) {
    button_->SetSelected(isSelected);
}

void WaitingRoomOBJ::RoomOnOffCheck() {
    const bool isTraining = static_cast<EGameModeType>(info.game_type) == EGameModeType::MODETYPE_TRAINING;
    // A running match can be entered only with late join on and outside training. With 5 of 8
    // users, status Playing and late join on, a training room is barred and a room of another mode
    // is not.
    const bool isClosedBattle = info.status() == RoomStatus::Playing && (!info.room_intrude || isTraining);
    const bool isBarred = MaxUserCheck() || isClosedBattle || info.status() == RoomStatus::Loading;
    roomOutObj->SetActive(isBarred);
    button_->SetEnabled(!isBarred);
}

void WaitingRoomOBJ::OnClick_Select() {
    auto* list = UIManager::GetUI<Lobby_WaitingRoomUI>();
    list->Select(this);
    // The second tap clears the stored time whether or not it came soon enough. Taps at 10.0 and
    // 11.2 are 1.2 seconds apart and enter the room; taps at 10.0 and 12.0 do not, and the next
    // tap then counts as a first one.
    if (!firstTapAt_)
        firstTapAt_ = Time::now();
    else if (Time::now() - *std::exchange(firstTapAt_, std::nullopt) <= kDoubleTapSeconds)
        list->RoomPrivateCheck();
}

} // namespace corvane
