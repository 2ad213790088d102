// The game server's answers and notices about SP and owned items.

#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "items/inventory/inventory_rules.h"
#include "items/inventory/inventory_ui.h"
#include "items/inventory/item_requests.h"
#include "items/inventory/weapon_popups.h"
#include "items/inventory/web_item_popups.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/network_lobby.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

// Texts for the message boxes below. The titles name the dealing that an answer belongs to, and
// the others say how it ended.
constexpr TextId kPurchaseTitle{1147};
constexpr TextId kPurchased{1166};
constexpr TextId kPurchaseFailed{1167};
constexpr TextId kRepaired{1418};
constexpr TextId kCannotPayRepair{1419};
constexpr TextId kSold{1424};
constexpr TextId kUseFailed{1434};
constexpr TextId kRepairFailed{1439};
constexpr TextId kColorTitle{2600};
constexpr TextId kColorChanged{2602};
constexpr TextId kNicknameTitle{2603};
constexpr TextId kNicknameChanged{2605};
constexpr TextId kSaleFailed{2910};

constexpr int kSuccess = 1;
// Each repair result below success belongs to one group only, since GameServer_RepairItem_ACK
// picks its message by group. A result in none of them is ignored.
constexpr int kRepairCalledOff = -1;
constexpr int kRepairUnpaid = -9;
constexpr std::array kRepairFailures{-3, -5, -6, -7, -98, -99};
constexpr std::array kRepairNeedless{-4, -8};
constexpr std::array kSaleFailures{-1, -2, -3, -4, -5, -6, -98, -99};

constexpr std::size_t kMostLoadouts = 4;
constexpr int kSerialsPerNotice = 2;
constexpr std::string_view kAllMail = "A";

bool IsAmong(int result, const auto& results) {
    return std::ranges::count(results, result) > 0;
}

void Conclude(TextId title, TextId text) {
    UIManager::CloseWaiting();
    UIManager::OpenTextUI(title, text);
}

// Answers are matched to requests by order alone: with sales 12 and 40 pending, the next answer is
// for 12 and leaves 40. An empty queue yields nullopt, so callers must allow for an answer that
// nothing awaits. The value is moved out before pop_front, which destroys the element.
template <class Request>
std::optional<Request> TakeOldest(std::deque<Request>& requests) {
    if (requests.empty())
        return std::nullopt;
    Request oldest = std::move(requests.front());
    requests.pop_front();
    return oldest;
}

void GameServer_GetSalary_Notice(Packet& packet) {
    // The balance goes straight into the account, so it is kept even when there is no top bar to
    // show it.
    packet.Read(MyAccount().salary);
    if (auto* topBar = UIManager::GetUI<LobbyTopUI>())
        topBar->UpdateMoney();
}

// The account is updated first, because TurnOffReapir decides by the durations stored there.
void ApplyRepair(int serial) {
    QV_ITEM* weapon = MyAccount().qv_item.Find(serial);
    if (weapon)
        weapon->duration = InventoryRules::kFullDurability;
    if (auto* inventory = UIManager::IfOpen<InventoryUI>())
        inventory->CheckAllWeapone();

    // Without the popup nothing calls TurnOffReapir, so the balance is asked for here. With it,
    // TurnOffReapir asks itself, and returns false while another weapon of the same repair is
    // still damaged; the popup then stays open for the next answer.
    auto* popup = UIManager::IfOpen<InventoryRepairPopup>();
    if (!popup) {
        UIManager::CloseWaiting();
        UIBase::CheckBalance();
    } else if (!weapon) {
        Conclude(texts::kRepairTitle, kRepairFailed);
    } else if (popup->TurnOffReapir()) {
        popup->OnClose();
        Conclude(texts::kRepairTitle, kRepaired);
    }
}

/// A repair that failed, told only when asked for and when its popup is still open.
void RepairFailCall(bool isTold) {
    UIManager::CloseWaiting();
    if (isTold && UIManager::IsOpen<InventoryRepairPopup>())
        UIManager::OpenTextUI(texts::kRepairTitle, kRepairFailed);
    // Closed last, since the check above must still see it open.
    UIManager::CloseUI<InventoryRepairPopup>();
}

void GameServer_RepairItem_ACK(Packet& packet) {
    const auto [code, serial] = packet.Read<std::int8_t, std::int32_t>();
    // A negative second field is a result of its own and overrides the first. Code 1 with serial
    // -4 counts as -4, so the weapon needs no repair; code 1 with serial 57 repairs weapon 57. A
    // serial of -200 does not fit into eight bits, so there the code stands.
    const int result = serial < 0 && std::in_range<std::int8_t>(serial) ? serial : code;
    if (result == kSuccess) {
        ApplyRepair(serial);
    } else if (result == kRepairUnpaid || IsAmong(result, kRepairNeedless)) {
        Conclude(texts::kRepairTitle, result == kRepairUnpaid ? kCannotPayRepair : texts::kNeedsNoRepair);
    } else if (result == kRepairCalledOff || IsAmong(result, kRepairFailures)) {
        RepairFailCall(result != kRepairCalledOff);
    }
}

/// A sale that failed is told only through its own popup.
void CallFailedSell(InventorySellPopup* popup) {
    if (!popup)
        return;
    popup->OnClose();
    UIManager::OpenTextUI(texts::kSaleTitle, kSaleFailed);
}

void GameServer_SellItem_ACK(Packet& packet) {
    const auto result = packet.Read<std::int8_t>();
    // Any other result is no answer yet, and the sale stays pending.
    if (result != kSuccess && !IsAmong(result, kSaleFailures))
        return;
    // Taken only once the result is known to be final; taken earlier, it would shift the later
    // answers onto the wrong weapons.
    const auto serial = TakeOldest(ItemRequests::instance().sales);
    if (!serial)
        return;
    UIManager::CloseWaiting();
    auto* popup = UIManager::IfOpen<InventorySellPopup>();
    // The popup may by now ask about another weapon. With 12 sold and the popup showing 40, this
    // is null: 12 is forgotten below and the popup stays open.
    InventorySellPopup* popupOfSale = popup && popup->Myisn == serial ? popup : nullptr;
    if (result != kSuccess) {
        CallFailedSell(popupOfSale);
        return;
    }
    // The sold weapon goes even when its popup has been closed.
    if (popupOfSale) {
        popupOfSale->DestoryItem();
        popupOfSale->OnClose();
    } else {
        InventoryUI::ForgetWeapon(*serial);
    }
    UIManager::OpenTextUI(texts::kSaleTitle, kSold);
}

void GameServer_Recycle_Weapon_req(Packet& packet) {
    // The entry leaves the queue even when the server refuses with a negative number, or the next
    // answer would be matched with this weapon. A refusal changes nothing else.
    const auto serial = TakeOldest(ItemRequests::instance().recyclings);
    if (!serial || packet.Read<std::int32_t>() < 0)
        return;
    if (auto* popup = UIManager::IfOpen<InventoryDestoryPopup>(); popup && popup->MyIsn == serial) {
        popup->DestoryCallItem();
        popup->OnClose();
    } else {
        InventoryUI::ForgetWeapon(*serial);
    }
}

void GameServer_ExpirationofTerm_ItemCode_Notice(Packet& packet) {
    for (const std::uint32_t code : packet.ReadList<std::uint16_t, std::uint32_t>())
        MyAccount().qv_webitem.erase(code);
}

void GameServer_BuyWareSerial_Notice(Packet& packet) {
    std::vector<QV_WARE>& loadouts = MyAccount().qv_ware;
    // A serial is read only while there is room for it: an account with three loadouts takes the
    // first and leaves the second unread, and one with four reads none.
    for (int i = 0; i < kSerialsPerNotice && loadouts.size() < kMostLoadouts; ++i)
        packet.Read(loadouts.emplace_back().iwsn);
}

/// The server has taken the new nickname or colour, whether or not its popup is still open.
void Adopt(const ItemRequests::PendingUse& use) {
    // Restore is the value that was sent with the request. For other items it is neither a name
    // nor a colour, so they return before the lobby is told to redraw.
    if (use.code == kNicknameItem)
        MyAccount().nick = use.Restore;
    else if (use.code == kNicknameColorItem)
        MyAccount().color_codename = use.Restore;
    else
        return;
    if (Lobby_MainUI::Instance) {
        Lobby_MainUI::Instance->NickNameChenage();
        Lobby_MainUI::Instance->NickNameColorChange();
    }
}

void ConcludeChange(eUItype popup, TextId title, TextId text) {
    UIManager::CloseUI(popup);
    UIManager::CloseWaiting();
    UIManager::OpenTextUI(UIBase::GetLanguageText(title, Capitals::Yes), UIBase::GetLanguageText(text));
}

// Runs after a granted use. webitem is emptied before SubtractionCout can send the next use, which
// hands the inventory its cell again; emptied afterwards, it would lose that cell.
void ApplyUse(InventoryUI& inventory, std::uint16_t code) {
    // A cell that has been destroyed or put back into the pool shows nothing any more, and a rebuilt list may have
    // given it to another item.
    const Ref<Object> cell = std::exchange(inventory.webitem, nullptr);
    auto* used = cell && cell->active() ? cell->GetComponent<Item_Inentory>() : nullptr;
    if (used && used->itemCode == std::to_string(code))
        used->webItemUseSuccess();

    // The two nickname items have popups of their own to close. For other items an open
    // Popup_ItemUse takes over, since it may have more uses to send; the plain message is for a
    // use made without it.
    if (code == kNicknameColorItem)
        ConcludeChange(eUItype::Popup_ColorCodeName, kColorTitle, kColorChanged);
    else if (code == kNicknameItem)
        ConcludeChange(eUItype::Popup_Create_Nickname, kNicknameTitle, kNicknameChanged);
    else if (auto* stack = UIManager::IfOpen<Popup_ItemUse>())
        stack->SubtractionCout();
    else
        Conclude(texts::kItemUseTitle, texts::kItemUsed);
}

void GameServer_SetItemMattribute_Ack(Packet& packet) {
    const bool succeeded = packet.Read<std::int8_t>() == kSuccess;
    // Taken on failure too, so that the queue keeps step with the answers. The account is changed
    // before a screen is looked for, so a granted nickname is kept whichever one is open.
    const auto use = TakeOldest(ItemRequests::instance().uses);
    if (succeeded && use)
        Adopt(*use);
    // Only the first open screen in this order reacts: the shop reports a purchase, the inventory
    // a use, and the mail screen asks for its mails again after a success.
    if (UIManager::IsOpen(eUItype::LobbyShopUI)) {
        UIManager::OpenTextUI(kPurchaseTitle, succeeded ? kPurchased : kPurchaseFailed);
        if (UIManager::IsOpen(eUItype::Popup_Info))
            UIManager::CloseUI(eUItype::Popup_Info);
    } else if (auto* inventory = UIManager::IfOpen<InventoryUI>()) {
        if (succeeded)
            ApplyUse(*inventory, use ? use->code : 0);
        else
            Conclude(texts::kItemUseTitle, kUseFailed);
    } else if (UIManager::IsOpen(eUItype::LobbyMailUI)) {
        if (succeeded)
            SendToGameServer(QV_PLATFORM_MAIL_INFO_REQ, kAllMail);
        else
            Conclude(kPurchaseTitle, kPurchaseFailed);
    }
}

// The handlers above are reached only through these rows, so a new one needs its row here.
// GameServer_Recycle_Weapon_req handles the answer, not the request.
const LobbyMessages kMessages{
    {QV_GETSALARY_NOTICE, GameServer_GetSalary_Notice},
    {QV_REPAIRITEM_ACK, GameServer_RepairItem_ACK},
    {QV_SELLITEM_ACK, GameServer_SellItem_ACK},
    {QV_RECYCLE_WEAPON_ACK, GameServer_Recycle_Weapon_req},
    {QV_EXPIRATIONOFTERM_ITEMCODE_NOTICE, GameServer_ExpirationofTerm_ItemCode_Notice},
    {QV_BUYWARESERIAL_NOTICE, GameServer_BuyWareSerial_Notice},
    {QV_SETITEMATTRIBUTE_ACK, GameServer_SetItemMattribute_Ack},
};

} // namespace
} // namespace corvane
