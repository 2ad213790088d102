// The capsule machines' messages; their list also opens the shop.

#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "items/capsule/capsule_shop_ui.h"
#include "items/shop/lobby_shop_ui.h"
#include "items/shop/popup_info.h"
#include "items/shop/purchase.h"
#include "lobby/network_lobby.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/network_box.h"

namespace corvane {
namespace {

constexpr TextId kCoinsTitle{1180};
constexpr TextId kCoinsBought{1181};
constexpr TextId kSessionEnded{2023};
constexpr TextId kRefused{3000};
constexpr std::int8_t kDrawEndsSession = -8;

// The list handler calls this before `OpenStore`, so the shop screen and its `CapsuleShop` have to
// be reachable while the shop is still closed; the result is dereferenced at once.
CapsuleShopUI& CapsuleTab() {
    return *UIManager::GetUI<LobbyShopUI>()->CapsuleShop;
}

void OpenStore() {
    // Opening an open shop again would bring the character back, beside the machine.
    if (!UIManager::IsOpen(eUItype::LobbyShopUI) && !UIManager::IsOpen(eUItype::Popup_Event))
        UIManager::OpenUI(eUItype::LobbyShopUI);
    // Runs even when no shop was opened here, so a shop that was already up also loses the waiting
    // sign and shows the current money.
    UIManager::CloseWaiting();
    UIManager::GetUI<LobbyTopUI>()->UpdateMoney();
}

// Sorts a prize by `itemType` first and by `web_Type` second. A prize that is neither serial nor
// one of the two web kinds leaves the account as it was.
void StorePrize(const CAPSULE_RESULT_INFO& prize) {
    if (IsSerialPrize(prize.itemType)) {
        QV_ITEM item;
        item.iasn = prize.item_serial;
        item.itemcode = prize.item_code;
        item.timeleft = static_cast<std::uint16_t>(prize.totalDay);
        Purchase::StoreItem(item);
    } else if (prize.web_Type == kTimedWebItem || prize.web_Type == kCountedWebItem) {
        // A counted item that the account does not hold yet is stored with `kForGood` in place of
        // its `totalDay`. With a `totalDay` of 5, the first win passes `kForGood` and a later one
        // passes 5; a timed item passes 5 both times.
        const bool startsStack = prize.web_Type == kCountedWebItem && !MyAccount().qv_webitem.contains(prize.web_ID);
        Purchase::StoreWebItem(prize.web_ID, startsStack ? Purchase::kForGood : prize.totalDay);
    }
}

// The numbers are totals that overwrite the account's own, so nothing is added or subtracted here.
// The order of the arguments is the order in the packet.
void GameServer_Capsule_CoinCount_Notice(Packet& packet) {
    LobbyUserData& account = MyAccount();
    packet.Read(account.salary, account.sp_coin, account.cash_coin);
    CapsuleTab().UpdateCoin();
}

void GameServer_CapsuleShop_TotalItemInfo_Notice(Packet& packet) {
    OrderedMap<std::uint8_t, CAPSULE_INFO> machines;
    packet.Skip<std::uint8_t>();
    for (const CAPSULE_INFO& machine : packet.ReadList<std::uint8_t, CAPSULE_INFO>())
        machines.Set(machine.capsule_id, machine);
    // The machines go in before the shop opens, because `Init` turns the player away from the tab
    // while `dCapsuleInfo` is empty.
    CapsuleTab().ReciveCapsuleShop_Info_Ack(std::move(machines));
    OpenStore();
}

void GameServer_CapsuleCoin_Ack(Packet& packet) {
    if (const auto result = packet.Read<std::int8_t>(); result < 0) {
        // A refusal brings no result to show, so the lock that `OnClick_Draw` set has to be
        // released here, before the notice opens.
        CapsuleTab().EndDraw();
        if (result == kDrawEndsSession)
            UIManager::OpenTextUI(texts::kNotice, kSessionEnded, TextUIType::Netwrok, BackToTitle);
        else
            UIManager::OpenTextUI(texts::kNotice, kRefused);
        return;
    }
    const auto addedSp = packet.Read<std::int32_t>();
    auto prizes = packet.ReadList<std::uint8_t, CAPSULE_RESULT_INFO>();
    // Every prize enters the account, though `DelayDraw` shows just the first. The loop comes
    // before the move, which gives the list away.
    for (const CAPSULE_RESULT_INFO& prize : prizes)
        StorePrize(prize);
    CapsuleTab().DelayDraw(addedSp, std::move(prizes));
}

void GameSever_CapsuleShopUpdate_ItemInfo_Notice(Packet& packet) {
    CapsuleShopUI& tab = CapsuleTab();
    CAPSULE_INFO* machine = tab.dCapsuleInfo.Find(packet.Read<std::uint8_t>());
    // Without the machine there is nowhere to put the counts, and the rest of the packet is left
    // unread.
    if (!machine)
        return;
    packet.Read(machine->current_capsule_count, machine->shake_count);
    packet.Repeat(packet.Read<std::uint8_t>(), [&] {
        packet.Skip<std::uint8_t>();
        const auto [cid, count] = packet.Read<std::uint32_t, std::uint16_t>();
        // No stop at the first match: one `cid` can stand in the list several times, once for each
        // period, and all of its entries take the same count.
        for (SUB_CAPSULE_INFO& prize : machine->sub_capsule_info) {
            if (prize.cid == cid)
                prize.count = count;
        }
    });
    tab.RefreshData();
}

void GameServer_Buy_Coin_Ack(Packet& packet) {
    if (packet.Read<std::uint8_t>() != Purchase::kBought) {
        UIManager::CloseWaiting();
        UIManager::OpenTextUI(kCoinsTitle, Purchase::kFailedText);
        return;
    }
    LobbyUserData& account = MyAccount();
    // The place where the player stands decides the layout: two numbers on the event page, three
    // elsewhere. Reading with the wrong branch would put one currency's sum into another's field.
    if (account.location == MY_CURRENT_LOCATION::EVENT) {
        packet.Read(account.salary, account.supplybox_coin);
        UIManager::GetUI<Lobby_EventPageUI>()->RefreshUI();
    } else {
        if (auto* eventPage = UIManager::IfOpen<Lobby_EventPageUI>())
            eventPage->OnClick_PageSelect(Lobby_EventPageUI::kSupplyBox);
        packet.Read(account.salary, account.sp_coin, account.cash_coin);
        CapsuleTab().UpdateCoin();
    }
    if (auto* popup = UIManager::IfOpen<Popup_Info>())
        popup->OnClose();
    UIManager::OpenTextUI(kCoinsTitle, kCoinsBought);
    UIBase::CheckBalance();
}

const LobbyMessages kMessages{
    {QV_USE_CAPSULECOIN_ACK, GameServer_CapsuleCoin_Ack},
    {QV_CAPSULE_COINCOUNT_NOTICE, GameServer_Capsule_CoinCount_Notice},
    {QV_CAPSULESHOPTOTALITEMINFO_NOTICE, GameServer_CapsuleShop_TotalItemInfo_Notice},
    {QV_CAPSULESHOPUPDATE_ITEMINFO_NOTICE, GameSever_CapsuleShopUpdate_ItemInfo_Notice},
    {QV_BUY_COIN_ACK, GameServer_Buy_Coin_Ack},
};

} // namespace
} // namespace corvane
