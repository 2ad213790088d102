// The answers to purchases, and the notice that delivers a package's contents.

#include "battle_scene/tutorial/tutorial.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "items/shop/lobby_shop_ui.h"
#include "items/shop/popup_info.h"
#include "items/shop/purchase.h"
#include "lobby/network_lobby.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kRewardTitle{1146};
constexpr TextId kRewardReceived{1445};
constexpr TextId kMoneyTitle{1180};
constexpr std::int32_t kMoneyKindCash = 1;

// The values are those of the byte in the reward notice, which is cast without a check; a kind not
// listed here matches no case in TakeReward().
enum class RewardKind : std::uint8_t { WebItem = 0, Weapon = 1, Costume = 2, Sp = 3, Cash = 4, SupplyKeys = 11 };

void Report(std::int8_t result) {
    UIManager::GetUI<LobbyShopUI>()->Buy_CashItem_Ack(result);
}

/// The same answers deliver what is taken from the mailbox, silently.
void ReportDelivery(bool isShopping) {
    // With neither a shopping screen nor the mailbox open, the item has been stored and nothing
    // more happens.
    if (isShopping) {
        UIBase::CheckBalance();
        Report(Purchase::kBought);
    } else if (UIManager::IsOpen(eUItype::LobbyMailUI)) {
        SendToGameServer(QV_PLATFORM_MAIL_INFO_REQ, std::string{"A"});
    }
}

void EquipFirstWeapon(std::int32_t serial) {
    LobbyUserData& account = MyAccount();
    if (account.qv_ware.empty())
        return;
    QV_WARE& loadout = account.qv_ware.front();
    // The front slot is kMainWeaponSlot, so the new weapon becomes the first loadout's main
    // weapon.
    loadout.iware.front() = serial;
    // Relies on the item having been stored under this serial already.
    loadout.ware_info.Set(serial, account.qv_item[serial]);
    // Sends every loadout, not just the changed one.
    SendToGameServer(QV_SAVEWAREDATAINDB_REQ, Counted<std::int32_t>(account.qv_ware));
}

void GameServer_BuyCharacter_Ack(Packet& packet) {
    Report(packet.Read<std::int8_t>());
}

void GameServer_BuyItem_Ack(Packet& packet) {
    // A refusal is reported before any item field is read, so nothing is stored for it.
    if (const auto result = packet.Read<std::int8_t>(); result != Purchase::kBought)
        return Report(result);
    QV_ITEM item;
    packet.Read(item.iasn, item.timeleft, item.itemvalue, item.enchant_grade, item.enchant_grade2, item.enchant_type,
                item.itemcode);
    // StoreItem() has to stay the first operand: it must run outside the tutorial too. It returns
    // false for a renewed item, which is therefore not equipped again.
    if (Purchase::StoreItem(item) && Tutorial::tutorial_Type == Tutorial_Type::WeaponShop)
        EquipFirstWeapon(item.iasn);
    ReportDelivery(UIManager::IsOpen<LobbyShopUI>());
}

void GameServer_BuyDirectUseCashItem_Ack(Packet& packet) {
    const auto [result, code] = packet.Read<std::int8_t, std::uint32_t>();
    if (result != Purchase::kBought)
        return Report(result);
    // The days are read only when there is a code; with code 0 nothing is stored, but the success
    // is still reported.
    if (code != 0)
        Purchase::StoreWebItem(code, packet.Read<std::uint32_t>());
    // The event popup counts as shopping as well, so a purchase made there is reported like one in
    // the shop.
    ReportDelivery(UIManager::IsOpen<LobbyShopUI>() || UIManager::IsOpen(eUItype::Popup_Event));
}

void GameServer_Platform_Buy_Money_Notice(Packet& packet) {
    // The amount is the new balance and not a difference: a balance of 500 and an amount of 800
    // give 800, not 1300.
    const auto [kind, amount] = packet.Read<std::int32_t, std::int32_t>();
    (kind == kMoneyKindCash ? MyAccount().cash : MyAccount().salary) = amount;
    UIBase::CheckBalance();
    UIManager::GetUI<LobbyTopUI>()->UpdateMoney();
    if (auto* popup = UIManager::IfOpen<Popup_Info>())
        popup->OnClose();
    UIManager::OpenTextUI(kMoneyTitle, Purchase::kBoughtText);
}

void TakeReward(RewardKind kind, Packet& packet) {
    // Read ahead of the fields that depend on the kind, and used as days for items but as a count
    // for supply keys.
    const auto amount = packet.Read<std::int32_t>();
    const auto days = static_cast<std::uint16_t>(amount);
    switch (kind) {
    case RewardKind::WebItem: Purchase::StoreWebItem(packet.Read<std::uint32_t>(), days); break;
    case RewardKind::Weapon:
    case RewardKind::Costume: {
        QV_ITEM item;
        item.timeleft = days;
        // Only a weapon carries an item value, so reading one for a costume would take bytes that
        // are not there.
        packet.Read(item.itemcode, item.iasn, OnlyIf(kind == RewardKind::Weapon, item.itemvalue));
        // A costume that is already held gets new days, but its durability is left as it was.
        Purchase::StoreItem(item, kind == RewardKind::Weapon);
        break;
    }
    case RewardKind::Sp:
    case RewardKind::Cash:
        // The balance is not changed here; the player is only told, and not while the inventory is
        // open.
        if (!UIManager::IsOpen(eUItype::InventoryUI))
            UIManager::OpenTextUI(kRewardTitle, kRewardReceived);
        break;
    case RewardKind::SupplyKeys:
        if (auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>())
            room->ResultSetting_SupplyKey(amount);
        break;
    }
}

void GameServer_RewardItem_Notice(Packet& packet) {
    packet.Skip<std::uint16_t>();
    TakeReward(static_cast<RewardKind>(packet.Read<std::uint8_t>()), packet);
    if (auto* shop = UIManager::IfOpen<LobbyShopUI>(); shop && shop->curShopType == eShopType::Money)
        shop->RefreshItem();
    // Runs for every kind of reward, even one that TakeReward() ignores, so the waiting screen
    // does not stay up.
    UIManager::CloseWaiting();
}

const LobbyMessages kMessages{
    {QV_BUYCHARACTER_ACK, GameServer_BuyCharacter_Ack},
    {QV_BUYARMS_ACK, GameServer_BuyItem_Ack},
    {QV_BUYDIRECTUSECASHITEM_ACK, GameServer_BuyDirectUseCashItem_Ack},
    {QV_PLATFORM_BUY_MONEY_NOTICE, GameServer_Platform_Buy_Money_Notice},
    {QV_REWARDITEM_NOTICE, GameServer_RewardItem_Notice},
};

} // namespace
} // namespace corvane
