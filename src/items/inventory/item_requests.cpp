#include "items/inventory/item_requests.h"

#include "foundation/screens/ui_manager.h"
#include "items/inventory/inventory_ui.h"
#include "lobby/network_lobby.h"
#include "network/send.h"

namespace corvane {

ItemRequests& ItemRequests::instance() {
    return Network_Lobby::State<ItemRequests>();
}

void ItemRequests::Sell(int serial) {
    UIManager::OpenWaiting();
    // The server answers every request in turn, a repeated one too, so each one waits for an answer of its own.
    instance().sales.push_back(serial);
    SendToGameServer(QV_SELLITEM_REQ, serial);
}

void ItemRequests::Recycle(int serial) {
    instance().recyclings.push_back(serial);
    SendToGameServer(QV_RECYCLE_WEAPON_REQ, serial, Unused<std::int32_t>{});
}

void ItemRequests::Use(std::uint16_t code, Object* cell, const std::string& value) {
    UIManager::OpenWaiting();
    if (auto* inventory = UIManager::FindUI<InventoryUI>())
        inventory->RestoreWebItemUseItem(cell);
    instance().uses.push_back({code, value});
    SendToGameServer(QV_SETITEMATTRIBUTE_REQ, code, value);
}

} // namespace corvane
