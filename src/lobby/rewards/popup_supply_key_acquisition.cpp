/*
 * Shows the number of supply keys earned, for example the key text followed by x3, and on OK lets
 * the room screen bring up a rank-up that was parked meanwhile.
 */
#include "lobby/rewards/popup_supply_key_acquisition.h"

#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/room/lobby_enter_room_ui.h"

namespace corvane {
namespace {
constexpr TextId kSupplyKey{2324};
} // namespace

REGISTER_COMPONENT(Popup_SupplyKeyAcquisition);

void Popup_SupplyKeyAcquisition::OnCreate() {
    UIBase::OnCreate();
    Bind(itemName, "itemName");
    BindClick("okButton", &Popup_SupplyKeyAcquisition::OnClick_OK);
}

void Popup_SupplyKeyAcquisition::Init(int rewardKey) {
    itemName->SetText(GetLanguageText(kSupplyKey) + " x" + std::to_string(rewardKey));
}

void Popup_SupplyKeyAcquisition::OnClick_OK() {
    // It has to close first, since ShowParked would park the rank-up again while this popup is
    // open.
    OnClose();
    if (auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>())
        room->gameResultInfo.ShowParked();
}

} // namespace corvane
