/*
 * Gathers the settings of a new room in form and sends them to the game server. Opening picks the
 * panel for the channel and sets the defaults largely through the handlers that clicks use, which
 * keeps form and widgets in step. The mode in form decides how the size is read and whether
 * intrusion and auto fire can be set, so the order in which handlers run matters. Name and
 * password are taken from their fields only when the player confirms.
 */
#include "lobby/room_list/popup_create_room_ui.h"

#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/ui_util.h"
#include "foundation/widgets/toggle_ex.h"
#include "lobby/room/room_rules.h"
#include "network/send.h"

namespace corvane {
namespace {

using enum EGameModeType;

constexpr TextId kCannotCreate{1961};
constexpr TextId kNameIsMissing{1962};
constexpr TextId kPasswordIsMissing{1975};

// What the buttons and toggles stand for, in the template's order.
constexpr std::uint8_t kSizes[] = {2, 4, 8, 12, 16};
// Handed on as member counts, whereas the normal panel's buttons hand on an index into kSizes.
constexpr std::uint8_t kClanSizes[] = {4, 8, 12, 16};
constexpr EGameModeType kClanModes[] = {MODETYPE_CLAN};
// An index, not a count: 4, which stands for 16 members.
constexpr int kLargestSize = std::size(kSizes) - 1;

// An index that matches no button leaves them all unselected.
void MarkChoice(const std::vector<Ref<Button>>& buttons, int chosen) {
    for (int i = 0; i < std::ssize(buttons); ++i)
        buttons[i]->SetSelected(i == chosen);
}

} // namespace

void RequestNewRoom(const CreateRoomRequest& request) {
    // Recorded from the request, before any answer has come.
    MyRoom().max_user_count = request.max_count;
    SendToGameServer(QV_CREATEROOM_REQ, request);
}

REGISTER_COMPONENT(Popup_CreateRoomUI);

void Popup_CreateRoomUI::OnCreate() {
    UIBase::OnCreate();
    Bind(room_name, "room_name");
    Bind(room_Password, "room_Password");
    Bind(normalPanel, "normalPanel");
    Bind(clanPanel, "clanPanel");
    Bind(norGameTypeBtn, "norGameTypeBtn");
    Bind(norGameMaxCountBtn, "norGameMaxCountBtn");
    Bind(buttonSetting.PublicBtn, "PublicBtn");
    Bind(buttonSetting.PrivateBtn, "PrivateBtn");
    // The buttons must be in the order of the mode dropdown, since ModeOfItem turns the index into
    // the mode: button 1 is MODETYPE_TEAM.
    BindClicks("norGameTypeBtn", [this](int index) { OnClick_GameType(RoomRules::ModeOfItem(index)); });
    BindClicks("norGameMaxCountBtn", &Popup_CreateRoomUI::OnClick_GameMaxCount);
    BindClick("PublicBtn", &Popup_CreateRoomUI::OnClick_PublicORPrivate, false);
    BindClick("PrivateBtn", &Popup_CreateRoomUI::OnClick_PublicORPrivate, true);
    BindClick("createButton", &Popup_CreateRoomUI::OnClick_CreateRoom);
    BindClick("closeButton", &Popup_CreateRoomUI::OnClick_Close);
    BindSwitch(teamSwapToggle, "teamSwapToggle", &Popup_CreateRoomUI::OnClick_Team_Swap);
    BindSwitch(ingameViewToggle, "ingameViewToggle", &Popup_CreateRoomUI::OnClick_Ingameview);
    BindSwitch(intrude_Toggle, "intrude_Toggle", &Popup_CreateRoomUI::OnClick_Intrude);
    BindSwitch(autoFireToggle, "autoFireToggle", &Popup_CreateRoomUI::OnClick_AutoFire);
    BindClanChoices();
}

void Popup_CreateRoomUI::BindSwitch(Ref<Toggle>& toggle, std::string_view name,
                                    void (Popup_CreateRoomUI::*onChange)(bool)) {
    // The toggle is empty until it is bound, so the listener can only be added afterwards.
    Bind(toggle, name);
    toggle->changed.Add(this, onChange);
}

void Popup_CreateRoomUI::BindClanChoices() {
    const auto bind = [this](const ToggleGroupEx& group, const auto& values, auto choose) {
        for (int i = 0; i < std::ssize(values); ++i) {
            // The method and value are captured by copy, because the listener outlives this loop.
            // The group needs a toggle for each value, in the same order.
            group.GetToggle(i)->changed.Add(this, [this, choose, value = values[i]](bool isOn) {
                // A toggle that goes off reports too, and only the one going on carries a choice.
                if (isOn)
                    (this->*choose)(value);
            });
        }
    };
    Bind(uiClanGameType, "uiClanGameType");
    Bind(uiClanMaxUserCount, "uiClanMaxUserCount");
    bind(*uiClanGameType, kClanModes, &Popup_CreateRoomUI::OnToggle_GameType_Clan);
    bind(*uiClanMaxUserCount, kClanSizes, &Popup_CreateRoomUI::OnToggle_MaxUser_Clan);
}

void Popup_CreateRoomUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    const bool isClanChannel = Util::IsClanChannelType();
    normalPanel->SetActive(!isClanChannel);
    clanPanel->SetActive(isClanChannel);
    intrude_Toggle->SetInteractable(!isClanChannel);
    autoFireToggle->SetInteractable(!isClanChannel);
    ShowDefaults(isClanChannel);
}

void Popup_CreateRoomUI::ShowDefaults(bool isClanChannel) {
    room_name->SetText(UIUtil::GetRandomRoomNameMessage());
    // Replaces the whole form, so nothing remains of the last opening. It comes before the size is
    // set: with a clan mode left over, OnClick_GameMaxCount(4) would store 4 itself instead of
    // kSizes[4], which is 16.
    form = {.max_count = kMaxRoomMembers, .room_Observer_status = true};
    if (isClanChannel) {
        uiClanGameType->InitAllToggles();
        uiClanMaxUserCount->InitAllToggles();
    } else {
        OnClick_GameMaxCount(kLargestSize);
    }
    // Set ahead of the switches, because OnClick_AutoFire and OnClick_Intrude look at the mode. In
    // a clan channel the later OnClick_Intrude(true) therefore shows the toggle off and leaves
    // form.intrude alone.
    OnClick_GameType(isClanChannel ? MODETYPE_CLAN : MODETYPE_SINGLE);
    OnClick_PublicORPrivate(false);
    OnClick_Team_Swap(false);
    OnClick_AutoFire(false);
    OnClick_Ingameview(true);
    OnClick_Intrude(true);
}

void Popup_CreateRoomUI::OnClose() {
    UIManager::CloseWaiting();
    UIBase::OnClose();
}

bool Popup_CreateRoomUI::isClanMode() const {
    return Util::IsClanGameModeType(form.room_type);
}

void Popup_CreateRoomUI::OnClick_GameType(EGameModeType mode) {
    // Has to run before the mode is stored: once form says training, OnClick_Intrude no longer
    // writes form.intrude, and an earlier true would be sent along.
    if (mode == MODETYPE_TRAINING)
        OnClick_Intrude(false);
    form.room_type = static_cast<std::uint8_t>(mode);
    MarkChoice(norGameTypeBtn, RoomRules::ItemOfMode(mode));
}

void Popup_CreateRoomUI::OnClick_GameMaxCount(int num) {
    // In a clan mode the number is the member count itself; otherwise it is a button index. So 12
    // means 12 members here, while button 3 gives 12 below.
    if (isClanMode()) {
        form.max_count = static_cast<std::uint8_t>(num);
        return;
    }
    // An index out of range keeps the former size, though the buttons then show none selected.
    if (num >= 0 && num <= kLargestSize)
        form.max_count = kSizes[num];
    MarkChoice(norGameMaxCountBtn, num);
}

void Popup_CreateRoomUI::OnClick_PublicORPrivate(bool isPrivate) {
    form.private_status = isPrivate;
    buttonSetting.PublicBtn->SetSelected(!isPrivate);
    buttonSetting.PrivateBtn->SetSelected(isPrivate);
    room_Password->object().SetActive(isPrivate);
    // Going public empties the field, so a typed password does not return when the player switches
    // back to private.
    if (!isPrivate)
        room_Password->SetText({});
}

void Popup_CreateRoomUI::OnClick_Team_Swap(bool isOn) {
    form.team_swap = isOn;
    // This method listens to the same toggle, so setting it without notifying keeps it from being
    // called again by its own change. The other switches do likewise.
    teamSwapToggle->SetOn(isOn, Notify::No);
}

void Popup_CreateRoomUI::OnClick_Ingameview(bool isOn) {
    form.ingameview_status = isOn;
    ingameViewToggle->SetOn(isOn, Notify::No);
}

void Popup_CreateRoomUI::OnClick_Intrude(bool isOn) {
    // Where intrusion is not offered, form.intrude keeps its value and the toggle shows off, even
    // for a call with true.
    const bool isOffered = !isClanMode() && static_cast<EGameModeType>(form.room_type) != MODETYPE_TRAINING;
    if (isOffered)
        form.intrude = isOn;
    intrude_Toggle->SetOn(isOffered && isOn, Notify::No);
}

void Popup_CreateRoomUI::OnClick_AutoFire(bool isOn) {
    // Unlike intrusion, auto fire stays open to training and is held back for clan modes alone.
    if (!isClanMode())
        form.autoFire = isOn;
    autoFireToggle->SetOn(!isClanMode() && isOn, Notify::No);
}

void Popup_CreateRoomUI::OnClick_CreateRoom() {
    form.room_name = room_name->text();
    // A public room is sent with an empty password, whatever the field holds.
    form.room_password = form.private_status ? room_Password->text() : "";
    // Checked first, so a player who left out both name and password is told of the name alone.
    if (form.room_name.empty()) {
        UIManager::OpenTextUI(kCannotCreate, kNameIsMissing);
    } else if (form.private_status && form.room_password.empty()) {
        UIManager::OpenTextUI(kCannotCreate, kPasswordIsMissing);
    } else {
        // Opened before sending, and taken away again by OnClose; a refused form never gets this
        // far.
        UIManager::OpenWaiting();
        RequestNewRoom(form);
    }
}

} // namespace corvane
