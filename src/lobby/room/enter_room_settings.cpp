/*
 * Shows the room's settings and sends the player's changes to them: mode, victory condition, team
 * swap, map and the two on/off options. A click as a rule only sends a request; the methods ending
 * in ACK, Notice or Option then bring the controls, and in part MyRoom(), up to date. modeNum and
 * selectMap hold the mode and map on display, and much of the code chooses its controls by
 * modeNum, so it has to be set first. Controls filled by code are set with Notify::No, so that
 * showing a value is not taken for a choice by the player.
 */
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/widgets/dropdown_ex.h"
#include "lobby/room/game_room_mode.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/room/popup_select_map_ui.h"
#include "lobby/room/room_rules.h"
#include "network/send.h"

namespace corvane {
namespace {

using enum EGameModeType;

constexpr MAP_INDEX kUsualMap = MAP_INDEX::MAP_DESERTCAMP;
constexpr MAP_INDEX kEventMap = MAP_INDEX::MAP_SNIPER_VALLEY;
constexpr TextId kNameOfUnknownMap{1834};

} // namespace

// The two buttons work as one switch, so exactly one of them is selected.
void Lobby_EnterRoomUI::OptionPair::ThirdAndIntrudeSetting(bool isOn) const {
    on->SetSelected(isOn);
    off->SetSelected(!isOn);
}

void Lobby_EnterRoomUI::OptionPair::SetEnabled(bool isEnabled) const {
    on->SetEnabled(isEnabled);
    off->SetEnabled(isEnabled);
}

// The row's name is also the path to its buttons: autoFireOption leads to autoFireOption/on and
// autoFireOption/off, which call the same handler with true and false.
void Lobby_EnterRoomUI::BindOptionPair(OptionPair& pair, const std::string& row,
                                       void (Lobby_EnterRoomUI::*onClick)(bool)) {
    Bind(pair.row, row);
    Bind(pair.on, row + "/on");
    Bind(pair.off, row + "/off");
    BindClick(row + "/on", onClick, true);
    BindClick(row + "/off", onClick, false);
}

void Lobby_EnterRoomUI::BindSettings() {
    Bind(normalChannelPanel, "normalChannelPanel");
    Bind(clanChannelPanel, "clanChannelPanel");
    Bind(normalModeObj, "normalModeObj");
    Bind(uiClanGameType, "uiClanGameType");
    Bind(uiClanModeCondition, "uiClanModeCondition");
    Bind(gameModeOption, "gameModeOption");
    Bind(mapButton, "Map_BG");
    Bind(mapImage, "mapImage");
    Bind(mapNameText, "mapNameText");
    Bind(missionText, "missionText");
    Bind(teamBG, "teamBG");
    BindOptionPair(autoFireOption, "autoFireOption", &Lobby_EnterRoomUI::OnClick_Third);
    BindOptionPair(intrudeOption, "intrudeOption", &Lobby_EnterRoomUI::OnClick_Intrude);
    BindClick("Map_BG", &Lobby_EnterRoomUI::OnClick_MapChange);
    normalModeObj->itemChosen.Add(this, &Lobby_EnterRoomUI::OnClick_ModeChange);
    // The index passed by the dropdown is dropped, because the clan handlers read the selected
    // item's extra value, which is the mode or condition itself.
    uiClanGameType->changed.Add(this, [this](int) { OnClick_ModeChange_Clan(); });
    uiClanModeCondition->changed.Add(this, [this](int) { OnClick_ModeConditionChange_Clan(); });
    for (GameRoom_Mode* panel : gameModeOption) {
        panel->conditionChosen.Add(this, &Lobby_EnterRoomUI::OnClick_ModeConditionChange);
        panel->teamSwapChosen.Add(this, &Lobby_EnterRoomUI::OnClick_ModeOptionChange);
    }
}

// The result is null when no panel belongs to modeNum, so callers have to test it.
GameRoom_Mode* Lobby_EnterRoomUI::modePanel() const {
    for (GameRoom_Mode* panel : gameModeOption) {
        if (panel->modeNum() == modeNum)
            return panel;
    }
    return nullptr;
}

void Lobby_EnterRoomUI::ShowMode(EGameModeType mode) {
    modeNum = mode;
    // The dropdown has no item for training, which is also the mode of a practice room that is come back to.
    PracticeModeObj->SetActive(mode == MODETYPE_TRAINING);
    normalModeObj->object().SetActive(mode != MODETYPE_TRAINING);
    // Sniper mode has no choice here, in line with OnClick_Third, which sends nothing in that
    // mode.
    autoFireOption.row->SetActive(mode != MODETYPE_SNIPER && !practiceStart);
    for (GameRoom_Mode* panel : gameModeOption)
        panel->object().SetActive(panel->modeNum() == mode && !practiceStart);
    teamBG->SetActive(RoomRules::HasSides(mode));
}

// Everyone sees the values, but only the captain gets usable controls. Call it once modeNum is
// current, since the panel and the clan dropdowns are chosen by it.
void Lobby_EnterRoomUI::ShowSettings(bool isCaptain) {
    autoFireOption.SetEnabled(isCaptain);
    intrudeOption.SetEnabled(isCaptain);
    AllowMapChoice(isCaptain);
    autoFireOption.ThirdAndIntrudeSetting(MyRoom().autoFire);
    intrudeOption.ThirdAndIntrudeSetting(MyRoom().intrude);
    SetChoosable(*normalModeObj, isCaptain);
    ShowModeChoices(isCaptain);
    if (Util::IsClanGameModeType(modeNum)) {
        uiClanGameType->SetInteractable(isCaptain);
        uiClanModeCondition->SetInteractable(isCaptain);
        ShowClanChoices();
    }
}

// In the event mode not even the captain may choose, as ModeChange_ACK asks for that mode's map
// itself. The mode is read from modeNum, so set that before calling.
void Lobby_EnterRoomUI::AllowMapChoice(bool isCaptain) {
    const bool isAllowed = isCaptain && modeNum != MODETYPE_EVENT;
    mapButton->SetEnabled(isAllowed);
    mapButton->rect().SetProperty("changeable", isAllowed);
}

void Lobby_EnterRoomUI::ShowModeChoices(bool isCaptain) {
    normalModeObj->SetValue(RoomRules::ItemOfMode(modeNum), Notify::No);
    if (GameRoom_Mode* panel = modePanel())
        panel->Init(isCaptain, MyRoom().teamswap, MyRoom().condition);
}

void Lobby_EnterRoomUI::ShowClanChoices() {
    uiClanGameType->Select_byExtraValue(static_cast<int>(modeNum), Notify::No);
    uiClanModeCondition->Select_byExtraValue(MyRoom().condition, Notify::No);
}

// modeNum changes before the server answers, because AllowMapChoice depends on it. For sniper mode
// the third view is switched off by a direct request, sent ahead of the one for the mode.
void Lobby_EnterRoomUI::OnClick_ModeChange(int item) {
    if (!amCaptain())
        return;
    modeNum = RoomRules::ModeOfItem(item);
    if (modeNum == MODETYPE_SNIPER)
        SendToGameServer(QV_CHANGETHIRDVIEW_REQ, false);
    AllowMapChoice(true);
    SendToGameServer(QV_CHANGEGAMETYPE_REQ, U8(modeNum));
}

void Lobby_EnterRoomUI::ModeChange_ACK(EGameModeType mode) {
    // Whoever was ready may carry a rifle that the mode forbids.
    if (mode == MODETYPE_SNIPER)
        SendToGameServer(QV_GAMEREADY_REQ, U8(0), U8(0), U8(StatusType::None), U8(0));
    // ShowMode has to precede ShowModeChoices, which picks the dropdown item and the panel by the
    // modeNum set there.
    ShowMode(mode);
    if (Util::IsClanGameModeType(mode))
        uiClanGameType->Select_byExtraValue(static_cast<int>(mode), Notify::No);
    ShowModeChoices(amCaptain());
    // Each client gets here, so the captain alone asks for the map; otherwise one change of mode
    // would bring a request from every member. The event mode gets the sniper valley, other modes
    // the desert camp.
    if (amCaptain())
        MapChange_REQ(mode == MODETYPE_EVENT ? kEventMap : kUsualMap);
}

void Lobby_EnterRoomUI::OnClick_ModeConditionChange(std::uint8_t condition) {
    if (amCaptain())
        SendToGameServer(QV_CHANGEVICTORYCONDITION_REQ, condition);
}

// Clan modes show the condition in their dropdown and the others in their panel; training shows
// none.
void Lobby_EnterRoomUI::ModeConditionChange_ACK(std::uint8_t condition) {
    if (Util::IsClanGameModeType(modeNum))
        uiClanModeCondition->Select_byExtraValue(condition, Notify::No);
    else if (GameRoom_Mode* panel = modePanel(); panel && modeNum != MODETYPE_TRAINING)
        panel->ShowCondition(condition);
}

void Lobby_EnterRoomUI::OnClick_ModeOptionChange(bool teamSwap) {
    SendToGameServer(QV_CHANGETEAMSWAP_REQ, teamSwap);
}

void Lobby_EnterRoomUI::ModeOptionChange_ACK(bool teamSwap) {
    if (GameRoom_Mode* panel = modePanel())
        panel->ShowTeamSwap(teamSwap);
}

void Lobby_EnterRoomUI::OnClick_ModeChange_Clan() {
    if (amCaptain())
        SendToGameServer(QV_CHANGEGAMETYPE_REQ, U8(uiClanGameType->GetSelectedExtraValue().AsInt()));
}

void Lobby_EnterRoomUI::OnClick_ModeConditionChange_Clan() {
    OnClick_ModeConditionChange(static_cast<std::uint8_t>(uiClanModeCondition->GetSelectedExtraValue().AsInt()));
}

// There is no test for the captain, since ShowSettings enables this pair of buttons for him only.
void Lobby_EnterRoomUI::OnClick_Third(bool check) {
    if (!Util::IsClanGameModeType(MyRoom().gameMode()) && MyRoom().gameMode() != MODETYPE_SNIPER)
        SendToGameServer(QV_CHANGETHIRDVIEW_REQ, check);
}

void Lobby_EnterRoomUI::Change_Room_ThirdOption(bool check) {
    // Storing the value keeps a later ShowSettings from bringing back the old one.
    MyRoom().autoFire = check;
    autoFireOption.ThirdAndIntrudeSetting(check);
}

void Lobby_EnterRoomUI::OnClick_Intrude(bool check) {
    if (!Util::IsClanGameModeType(MyRoom().gameMode()))
        SendToGameServer(QV_CHANGEINTRUDE_REQ, check);
}

void Lobby_EnterRoomUI::Change_Room_IntrudeOption(bool check) {
    MyRoom().intrude = check;
    intrudeOption.ThirdAndIntrudeSetting(check);
}

void Lobby_EnterRoomUI::OnClick_MapChange() {
    UIManager::EnsureOpen<Popup_SelectMapUI>()->Init(*this, MyRoom().mapIndex());
}

void Lobby_EnterRoomUI::MapChange_REQ(MAP_INDEX map) {
    SendToGameServer(QV_CHANGEGAMEMAP_REQ, U8(map));
}

// A random map is not displayed as such: the usual map is requested in its place. A definite map
// is shown at once without a request.
void Lobby_EnterRoomUI::MapStateSetting(MAP_INDEX map) {
    if (map == MAP_INDEX::MAP_ALLRANDOM)
        MapChange_REQ(kUsualMap);
    else
        MapChange_Notice(map);
}

// selectMap must be set before ModeMissionTextSet, which builds its text from it and modeNum. A
// map without a name gets a general text in the current language.
void Lobby_EnterRoomUI::MapChange_Notice(MAP_INDEX map) {
    selectMap = map;
    MyRoom().map = static_cast<std::uint8_t>(map);
    mapImage->SetSprite(GetImage(MyRoom().map, "MapImage"));
    mapNameText->SetText(RoomRules::MapName(map).value_or(GetLanguageText(kNameOfUnknownMap)));
    ModeMissionTextSet();
}

// Writes the name again for the map already selected and leaves the picture and mission text
// alone.
void Lobby_EnterRoomUI::MapNameChange() {
    mapNameText->SetText(RoomRules::MapName(selectMap).value_or("NO NAME"));
}

void Lobby_EnterRoomUI::ModeMissionTextSet() {
    missionText->SetText(RoomRules::MissionText(modeNum, selectMap));
}

} // namespace corvane
