/*
 * Draws one room member from userdata. Attached binds the widgets and must come before Init, which
 * copies the record and runs the setters that read it. The state goes from the ready byte through
 * status and MarkOf to one of two sets of marks, the clan set being used in clan channels. Clicks
 * reach the room screen with the nickname that the widget shows.
 */
#include "lobby/room/player_slot_data.h"

#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "lobby/room/lobby_enter_room_ui.h"

namespace corvane {
namespace {

Lobby_EnterRoomUI& RoomScreen() {
    return *Ref{UIManager::GetUI<Lobby_EnterRoomUI>()};
}

// Image 0 of the same set stands in when the number has no sprite.
SpritePtr BadgeOrPlain(int number, std::string_view set) {
    const SpritePtr badge = UIBase::GetImage(number, set);
    return badge ? badge : UIBase::GetImage(0, set);
}

} // namespace

REGISTER_COMPONENT(PlayerSlotData);

// Loading, playing and the end of loading share one mark. The cast in status lets any byte
// through, so a value outside the cases ends at nullopt, and SetReadyState then leaves the marks
// alone.
std::optional<PlayerSlotData::Mark> PlayerSlotData::MarkOf(StatusType status) {
    switch (status) {
    case StatusType::None: return Mark::None;
    case StatusType::Ready: return Mark::Ready;
    case StatusType::Loading:
    case StatusType::Ingame:
    case StatusType::LoadingEnd: return Mark::InGame;
    case StatusType::Inventory: return Mark::Inventory;
    case StatusType::Other: return Mark::Waiting;
    }
    return std::nullopt;
}

// Not Created: members arrive while the room screen is still hidden.
void PlayerSlotData::Attached() {
    Bind(rankImage, "rankImage");
    Bind(emblemImage, "emblemImage");
    Bind(titleImage, "titleImage");
    Bind(countryImage, "countryImage");
    Bind(nickText, "nickText");
    Bind(clanText, "clanText");
    Bind(captainObj, "captainObj");
    Bind(profileButton, "profileButton");
    BindMarks(marks_, "");
    BindMarks(clanMarks_, "_Clan");
    BindClick("playerButton", &PlayerSlotData::OnClick_PlayerObject);
    BindClick("profileButton", &PlayerSlotData::OnClick_RequestProfile);
}

// Both sets differ in the suffix alone, as in readyObj and readyObj_Clan.
void PlayerSlotData::BindMarks(Marks& marks, const std::string& suffix) {
    Bind(marks.ready, "readyObj" + suffix);
    Bind(marks.inGame, "inGameObj" + suffix);
    Bind(marks.inventory, "inventoryObj" + suffix);
    Bind(marks.waiting, "waitingObj" + suffix);
}

void PlayerSlotData::Init(const QV_GAMEROOM_USERINFO& member) {
    userdata = member;
    SetRank();
    SetUserNick();
    SetEmblem();
    SetTitleImage();
    SetClanName({});
    SetCountry();
    rect().SetProperty("mine", userdata.id == MyAccount().id);
    SetReadyState();
}

void PlayerSlotData::SetRank() {
    rankImage->SetSprite(UIBase::GetImage(userdata.rank, UIBase::kRankImage, UIBase::kSmallRank));
}

// A member without a colour gets white rather than whatever the widget showed for the one it was reused from.
void PlayerSlotData::SetUserNick() {
    nickText->SetText(userdata.nickname);
    nickText->SetColor(
        UIBase::returnColor(CSVManager::GetStringItem(CSVList::Colors, "Code", userdata.color_nickname, "ColorValue")));
}

void PlayerSlotData::SetEmblem() {
    emblemImage->SetSprite(BadgeOrPlain(userdata.emblem_id, UIBase::kEmblemImage));
}

void PlayerSlotData::SetTitleImage() {
    titleImage->SetSprite(BadgeOrPlain(userdata.title_id, UIBase::kTitleImage));
}

void PlayerSlotData::SetCountry() {
    countryImage->SetSprite(UIBase::GetFlag(userdata.nCode));
}

void PlayerSlotData::SetClanName(std::string_view clanName) {
    clanText->SetText(clanName.empty() ? userdata.clan_name : clanName);
}

void PlayerSlotData::DeleteClanName() {
    // The record's name has to go first: SetClanName falls back to it for an empty argument and
    // would show the old clan again.
    userdata.clan_name.clear();
    SetClanName({});
}

void PlayerSlotData::Change_Country(std::uint16_t id, std::int32_t nCode) {
    if (userdata.id != id)
        return;
    userdata.nCode = nCode;
    SetCountry();
    if (userdata.nickname == MyAccount().nick)
        MyAccount().nCode = nCode;
}

void PlayerSlotData::SetReadyState() {
    // A record without the captain flag does not hide the crown here; StateObjReset does that.
    if (userdata.captain)
        captainObj->SetActive(true);
    if (RoomScreen().gameEndCheck) {
        // Changes this widget's copy, not the room's member table. No mark is switched on in this
        // branch.
        userdata.ready = static_cast<std::uint8_t>(userdata.captain ? StatusType::Ready : StatusType::None);
        HideInGameMark();
    } else if (const std::optional<Mark> mark = MarkOf(status())) {
        StateObjSetting(userdata.captain, *mark);
    }
}

void PlayerSlotData::Marks::Show(Mark mark, bool keepsReady) const {
    // With keepsReady the ready object is not touched, so it stays as an earlier call left it.
    // Mark::None equals none of the four and hides the rest.
    if (!keepsReady)
        ready->SetActive(mark == Mark::Ready);
    inGame->SetActive(mark == Mark::InGame);
    inventory->SetActive(mark == Mark::Inventory);
    waiting->SetActive(mark == Mark::Waiting);
}

// The channel type is asked anew on each call, and the set not chosen keeps its look.
void PlayerSlotData::StateObjSetting(bool isCaptain, Mark mark) {
    (Util::IsClanChannelType() ? clanMarks_ : marks_).Show(mark, isCaptain);
}

// Clears both sets, as StateObjSetting may have drawn in either.
void PlayerSlotData::HideInGameMark() {
    marks_.inGame->SetActive(false);
    clanMarks_.inGame->SetActive(false);
}

// The ready marks must be hidden here, because StateObjSetting skips them for a captain and they
// would stay beside the crown. Only widgets change; userdata.captain is left to the caller.
void PlayerSlotData::BecomeCaptain() {
    marks_.ready->SetActive(false);
    clanMarks_.ready->SetActive(false);
    captainObj->SetActive(true);
}

void PlayerSlotData::StateObjReset() {
    captainObj->SetActive(false);
    marks_.Show(Mark::None, false);
    clanMarks_.Show(Mark::None, false);
}

// Redraws through the usual setters from a default record, so no text or picture of the former
// member remains in them. The flag is not redrawn here; AllDataReset clears it.
void PlayerSlotData::InfoReset() {
    userdata = {};
    SetRank();
    SetUserNick();
    SetEmblem();
    SetTitleImage();
    DeleteClanName();
}

void PlayerSlotData::AllDataReset() {
    InfoReset();
    StateObjReset();
    ProfileButtonSet(false);
    countryImage->SetSprite(nullptr);
}

void PlayerSlotData::OnClick_PlayerObject() {
    RoomScreen().Recive_Select_Userinfo(nickText->text());
}

void PlayerSlotData::OnClick_RequestProfile() {
    // A kick that was called off forgets the picked nickname, and leaves this button standing.
    OnClick_PlayerObject();
    RoomScreen().RequestProfile();
    ProfileButtonSet(false);
}

void PlayerSlotData::OnClick_ProfileButtonOff() {
    ProfileButtonSet(false);
    RoomScreen().Recive_Select_Userinfo({});
}

} // namespace corvane
