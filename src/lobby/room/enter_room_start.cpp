/*
 * Handles the ready and start buttons of a room: a click is checked on this side first, then sent
 * as a request, and the server's answers and notices set the buttons and the members' states.
 * continuousPress holds back further ready clicks while a request is out, and gameStartReqCheck
 * does the same for the start. One button serves both for starting and for joining, so
 * isIntrudeCheck must be up to date before its click is acted on. A member's ready state is kept
 * both in the widget and in the room data, and the start check reads the room data.
 */
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/room/player_slot_data.h"
#include "lobby/room/room_rules.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "network/send.h"

#include <algorithm>

namespace corvane {
namespace {

using enum EGameModeType;
using RoomRules::Side;

constexpr TextId kCheckLoadout{1765};
constexpr TextId kNoMainWeapon{1766};
constexpr TextId kOnlySniperRifles{3322};
constexpr TextId kCannotStart{1955};
constexpr TextId kNotEveryoneReady{1956};
constexpr TextId kAloneInRoom{1957};
constexpr TextId kBlueIsShort{1948};
constexpr TextId kRedIsShort{1949};

constexpr int kSniperRifleGroup = 117;
constexpr float kStartLockSeconds = 1;
constexpr std::uint8_t kBattleLoading = 1;
constexpr std::uint8_t kBattleRunning = 2;

/// Tells the player why not, and gives false.
bool Refuse(TextId title, TextId reason) {
    UIManager::OpenTextUI(title, reason);
    return false;
}

bool RefuseUneven(Side shortSide) {
    return Refuse(kCannotStart, shortSide == Side::Blue ? kBlueIsShort : kRedIsShort);
}

// Looks only at the front slot of each loadout. An empty slot, or an item that the account does
// not hold, passes, so this cannot tell that a weapon is missing; CheckLoadouts asks HasMainWeapon
// before it.
bool CheckSniperMode(const LobbyUserData& account) {
    return std::ranges::all_of(account.qv_ware, [&](const QV_WARE& loadout) {
        const QV_ITEM* weapon = loadout.iware.front() > 0 ? account.qv_item.Find(loadout.iware.front()) : nullptr;
        return !weapon ||
               CSVManager::GetIntItem(CSVList::Weapon, "ITEMCODE", weapon->itemcode, "GROUP") == kSniperRifleGroup;
    });
}

// The side follows from the slot position, and whoever is not red counts as blue: five players
// with three on red give ShortSide(3, 2). An empty result means that no side is short.
std::optional<Side> ShortSideOf(const std::vector<PlayerSlotData*>& players) {
    const auto red = std::ranges::count(
        players, Side::Red, [](const PlayerSlotData* player) { return RoomRules::SideOf(player->userdata.pos); });
    return RoomRules::ShortSide(static_cast<int>(red), static_cast<int>(std::ssize(players) - red));
}

// Changes the room data only, not the widget. ReadyChecker reads this copy, so each handled status
// has to arrive here too; an id that is not in the room is ignored.
void StoreStatus(std::uint16_t id, StatusType status) {
    if (QV_GAMEROOM_USERINFO* member = MyRoom().room_userdata.Find(id))
        member->ready = static_cast<std::uint8_t>(status);
}

} // namespace

void Lobby_EnterRoomUI::ShowActions(Actions actions) {
    // Hidden only for a member who can get ready. ShowReadyButtons relies on this to know whether
    // the ready pair may show.
    startButton->object().SetActive(actions != Actions::Ready);
    // Whoever becomes the captain while waiting outside the battle still joins it.
    startButton->rect().SetProperty("joins", actions == Actions::Join || MyRoom().isIntrudeCheck);
    readyButton->SetActive(actions == Actions::Ready);
    readyCancelButton->SetActive(false);
    kickButton->SetActive(actions == Actions::Start);
    commonActions->SetActive(actions != Actions::Practice);
}

void Lobby_EnterRoomUI::ShowReadyButtons(bool isCancelShown) {
    // While the room's battle runs the join button stands in their place.
    if (host || startButton->object().active())
        return;
    readyButton->SetActive(!isCancelShown);
    readyCancelButton->SetActive(isCancelShown);
}

void Lobby_EnterRoomUI::LockStartButton() {
    startButton->SetInteractable(false);
}

void Lobby_EnterRoomUI::LockStartButtonBriefly() {
    LockStartButton();
    buttonRoutine = StartRoutine(DelayStartButtonON(kStartLockSeconds));
}

// Waits the given seconds and one further frame before the button reacts again.
Routine Lobby_EnterRoomUI::DelayStartButtonON(float time) {
    co_await Seconds(time);
    co_await NextFrame();
    startButton->SetInteractable(true);
}

bool Lobby_EnterRoomUI::CheckLoadouts() const {
    if (!RoomRules::HasMainWeapon(MyAccount()))
        return Refuse(kCheckLoadout, kNoMainWeapon);
    // Refuse gives false, so as the last operand it both opens the message and fails the check.
    // Outside the sniper mode the chain ends at its first operand.
    return modeNum != MODETYPE_SNIPER || CheckSniperMode(MyAccount()) || Refuse(kCheckLoadout, kOnlySniperRifles);
}

// Serves the ready and the cancel button alike, so it flips the state. The flip is provisional:
// GameReady_Ark sets isReady again from the status that the server confirms.
void Lobby_EnterRoomUI::OnClick_Ready() {
    if (continuousPress || !CheckLoadouts())
        return;
    isReady = !isReady;
    GameServer_GameReady_Req(isReady ? StatusType::Ready : StatusType::None);
}

void Lobby_EnterRoomUI::GameServer_GameReady_Req(StatusType status) {
    SendToGameServer(QV_GAMEREADY_REQ, U8(0), U8(0), U8(status), U8(0));
    continuousPress = true;
}

void Lobby_EnterRoomUI::GameReady_Ark(StatusType status) {
    PlayerSlotData* mine = WidgetOf(myId());
    if (!mine)
        return;
    // Ingame, or a status without a mark, leaves isReady and the shown mark as they were.
    if (const auto mark = PlayerSlotData::MarkOf(status); mark && status != StatusType::Ingame) {
        isReady = status == StatusType::Ready;
        mine->StateObjSetting(host, *mark);
    }
    if (status == StatusType::None || status == StatusType::Ready || status == StatusType::Other)
        ShowReadyButtons(isReady);
    StoreStatus(myId(), status);
    continuousPress = false;
}

void Lobby_EnterRoomUI::GameReady_Notice(std::uint16_t user_id, StatusType status) {
    if (PlayerSlotData* widget = WidgetOf(user_id)) {
        if (const auto mark = PlayerSlotData::MarkOf(status))
            widget->StateObjSetting(status == StatusType::Ready && widget->userdata.captain, *mark);
        if (user_id == myId() && (status == StatusType::Inventory || status == StatusType::Other))
            isReady = false;
        widget->userdata.ready = static_cast<std::uint8_t>(status);
        StoreStatus(user_id, status);
    }
    // So that the captain does not start in the very moment in which somebody backs out.
    if (status != StatusType::Ready && amCaptain()) {
        // The earlier unlock has to stop first. With a lock at 0 s and another at 0.6 s, the first
        // routine would otherwise free the button at about 1 s instead of 1.6 s.
        buttonRoutine.Stop();
        LockStartButtonBriefly();
    }
}

// Decides whether joining keeps the sides balanced. If the others stand at three red and two blue
// and ShortSide names blue, a player in a blue slot may join and one in a red slot is refused.
bool Lobby_EnterRoomUI::IntrudeCheck() const {
    const PlayerSlotData* mine = WidgetOf(myId());
    if (!mine || !RoomRules::HasSides(modeNum) || modeNum == MODETYPE_CLAN)
        return true;
    std::vector<PlayerSlotData*> others = shownWidgets();
    // The player's own slot must not count, or it would weigh in the balance that it is tested
    // against.
    std::erase(others, mine);
    const std::optional<Side> shortSide = ShortSideOf(others);
    return !shortSide || shortSide == RoomRules::SideOf(mine->userdata.pos) || RefuseUneven(*shortSide);
}

// The order decides which reason the player reads: alone in the room, then somebody not ready,
// then uneven sides. A mode without sides, other than single and training, needs only a second
// member.
bool Lobby_EnterRoomUI::ReadyChecker() const {
    const GameRoomData& room = MyRoom();
    const EGameModeType mode = room.gameMode();
    if (mode != MODETYPE_TRAINING && room.room_userdata.size() == 1)
        return Refuse(kCannotStart, kAloneInRoom);
    if (mode != MODETYPE_SINGLE && mode != MODETYPE_TRAINING && !RoomRules::HasSides(mode))
        return true;
    for (const auto& [id, member] : room.room_userdata) {
        // The player who starts is exempt, as the captain has a start button in place of a ready
        // button.
        if (id != myId() && static_cast<StatusType>(member.ready) != StatusType::Ready)
            return Refuse(kCannotStart, kNotEveryoneReady);
    }
    if (!RoomRules::HasSides(mode))
        return true;
    // Everybody counts: the renewal after a battle wipes the widget's state of a member who got ready before it.
    const std::optional<Side> shortSide = ShortSideOf(shownWidgets());
    return !shortSide || RefuseUneven(*shortSide);
}

void Lobby_EnterRoomUI::RefreshBattleState() {
    auto* list = UIManager::GetUI<Lobby_WaitingRoomUI>();
    Room_Info& selected = list->SelectRoomInfo;
    // With the room list closed the last known status stands, which GameRoomStatus_Notice keeps
    // current.
    if (const Room_Info* listed = list->isOpen() ? list->Room_Dictionary.Find(selected.room_id) : nullptr)
        selected.room_status = listed->room_status;
    MyRoom().isPlaying = selected.room_status == kBattleLoading || selected.room_status == kBattleRunning;
    MyRoom().isIntrudeCheck = MyRoom().isPlaying;
}

void Lobby_EnterRoomUI::GameServer_GameStart_Req() {
    if (gameStartReqCheck || !CheckLoadouts())
        return;
    if (!amCaptain()) {
        if (!IntrudeCheck() || gameEndCheck)
            return;
        // Has to run before the test below, since it sets isIntrudeCheck and so decides between a
        // join and a start.
        RefreshBattleState();
    }
    if (MyRoom().isIntrudeCheck) {
        // gameStartReqCheck stays unset here; the handler of the answer sets it once the join is
        // accepted.
        SendToGameServer(QV_INTRUSIONMODE_REQ, U16(0), U8(0));
    } else if (ReadyChecker()) {
        SendToGameServer(QV_GAMESTART_REQ);
        gameStartReqCheck = true;
    } else {
        return;
    }
    UIManager::OpenWaiting();
}

// Loading turns the button into a locked join button, and running frees it a second later. Other
// statuses change nothing.
void Lobby_EnterRoomUI::GameRoomStatus_Notice(std::uint8_t status) {
    if (status != kBattleLoading && status != kBattleRunning)
        return;
    UIManager::GetUI<Lobby_WaitingRoomUI>()->SelectRoomInfo.room_status = status;
    if (status == kBattleRunning) {
        buttonRoutine = StartRoutine(DelayStartButtonON(kStartLockSeconds));
        return;
    }
    // Only a player who was ready takes it back, and the exchange clears the state before the
    // request goes out.
    if (std::exchange(isReady, false))
        GameServer_GameReady_Req(StatusType::None);
    // With the start button active, ShowReadyButtons returns early, so the answer to the request
    // above cannot bring the ready button back.
    ShowActions(Actions::Join);
    LockStartButton();
}

} // namespace corvane
