// The event page's supply box: the board, the list of every prize, draws, refreshes and the board strip.

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "events/supply_box/supply_box_item.h"
#include "events/supply_box/supply_box_popups.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "items/shop/offers.h"
#include "lobby/rewards/popup_reward_result_message_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/game_net.h"
#include "network/send.h"

namespace corvane {
namespace {

/// The prize list's views, shown one at a time.
constexpr int kPrizeViews = 2;

// Runs the supply box: it keeps the prize list and the board in step, sends draws and refreshes,
// and slides the board strip. The prize list is the source of grades and counts, so a board that
// comes before the first list waits in pendingBoard. Board cells are hidden and reused rather than
// destroyed. A draw is locked by openSupplyBox and a refresh by supplyboxRefreshCheck until the
// answer, or the last flash, releases them. The strip's position follows from nextMoveNum times
// slotWidthSize, which OnOpen measures.
void OpenWaitingOnce() {
    if (!UIManager::IsOpen(eUItype::Popup_LoadingUI))
        UIManager::OpenWaiting();
}

} // namespace

void Lobby_EventPageUI::Onclick_SupplyBoxTab() {
    SendToGameServer(QV_SUPPLYBOX_ENTER, GameNet::eventserial);
    OpenWaitingOnce();
}

void Lobby_EventPageUI::GoodsRefreshUI() {
    const LobbyUserData& account = MyAccount();
    goodsText[0]->SetText(std::to_string(account.supplybox_coin));
    goodsText[1]->SetText(std::to_string(account.supplybox_key));
}

void Lobby_EventPageUI::Get_SupplyBox_Full_Item_Info(std::vector<QV_SUPPLYBOX_FULL_ITEM_INFO> info) {
    supplybox_full_item_info = std::move(info);
    // A box of another size is a new box: its list replaces the old one.
    if (sfullItemList.size() != supplybox_full_item_info.size()) {
        for (const Ref<SupplyBoxItem>& cell : sfullItemList)
            cell->object().Destroy();
        sfullItemList.clear();
    }
    if (sfullItemList.empty()) {
        for (const QV_SUPPLYBOX_FULL_ITEM_INFO& row : supplybox_full_item_info) {
            // Grades 1 to 3 map to prizeContent 0 to 2. A row with another grade still gets a
            // cell, hidden under the page itself: PrizeOf can then find it, and the number of
            // cells stays equal to the number of rows, which the size check above relies on.
            const bool hasGrade = row.item_type >= 1 && row.item_type <= prizeContent.size();
            Object& parent = hasGrade ? *prizeContent[row.item_type - 1] : object();
            auto& cell = CloneCell<SupplyBoxItem>(*supplyBoxViewItem, parent);
            cell.object().SetActive(hasGrade);
            cell.object().SetLocalScale(Vec3{1});
            cell.Init(row);
            sfullItemList.emplace_back(cell);
        }
    } else {
        // With the same number of rows the cells stay where they are and are matched by item id,
        // not by position.
        for (const QV_SUPPLYBOX_FULL_ITEM_INFO& row : supplybox_full_item_info) {
            for (const Ref<SupplyBoxItem>& cell : sfullItemList) {
                if (cell->finfo().item_id == row.item_id)
                    cell->Init(row);
            }
        }
    }
    // Set before the waiting board is laid out, and from now on boards go straight to
    // SupplyboxItemSet. The exchange empties pendingBoard, so the same board is not laid out again
    // by the next prize list.
    fullItemSetCheck = true;
    if (pendingBoard)
        SupplyboxItemSet(*std::exchange(pendingBoard, std::nullopt));
}

void Lobby_EventPageUI::Get_SupplyBox_Item_Info(std::vector<QV_SUPPLYBOX_ITEM_INFO> info) {
    if (fullItemSetCheck)
        return SupplyboxItemSet(std::move(info));
    // The board shows the grades and counts of the prize list, so it waits for the first one. It waits in a field
    // rather than in a routine, which would end, and lose the board, if the page were left meanwhile.
    for (const Ref<SupplyBoxItem>& cell : sItemList)
        cell->object().SetActive(false);
    GoodsRefreshUI();
    // A second board that arrives during the wait replaces the first. The waiting popup is left
    // open here; SupplyboxItemSet closes it once the board is shown.
    pendingBoard = std::move(info);
}

// Reads the cells rather than the stored rows, so a changed count must reach the prize cells
// before the board asks for it. If several cells share an id, the last one counts.
std::pair<std::uint16_t, std::int32_t> Lobby_EventPageUI::PrizeOf(std::int32_t item_id) const {
    std::pair<std::uint16_t, std::int32_t> prize{0, 0};
    for (const Ref<SupplyBoxItem>& cell : sfullItemList) {
        if (cell->finfo().item_id == item_id)
            prize = {cell->finfo().item_type, cell->finfo().item_count};
    }
    return prize;
}

// Takes the first hidden cell and clones a new one only when none is left. The caller must hide
// the old board first. Moving the cell to the last place among its siblings makes the strip follow
// the order of the calls.
SupplyBoxItem& Lobby_EventPageUI::TakeBoardCell() {
    for (const Ref<SupplyBoxItem>& cell : sItemList) {
        if (!cell->object().active()) {
            cell->object().SetAsLastSibling();
            cell->object().SetActive(true);
            return *cell;
        }
    }
    auto& cell = CloneCell<SupplyBoxItem>(*supplyBoxItem, *slot);
    cell.object().SetAsLastSibling();
    sItemList.emplace_back(cell);
    return cell;
}

void Lobby_EventPageUI::SupplyboxItemSet(std::vector<QV_SUPPLYBOX_ITEM_INFO> info) {
    for (const Ref<SupplyBoxItem>& cell : sItemList)
        cell->object().SetActive(false);
    GoodsRefreshUI();
    supplybox_item_info = std::move(info);
    for (const QV_SUPPLYBOX_ITEM_INFO& row : supplybox_item_info) {
        SupplyBoxItem& cell = TakeBoardCell();
        cell.object().SetLocalScale(Vec3{1});
        const auto [type, count] = PrizeOf(row.item_id);
        // refreshCheck is still set here during a refresh, which tells the cells that this board
        // is the refreshed one; it is cleared only after the loop.
        cell.Init(row, type, count, refreshCheck);
    }
    // The strip moves until its last cell is in view; the last cell needs no gap after it.
    if (slotWidthSize > 0) {
        // The gap is added to the view because the last cell has none after it. With cells of 100,
        // a gap of 10 and a view of 540, (540 + 10) / 110 gives 5 cells in view, where 540 / 110
        // would give 4; a board of 8 can then move 3 steps.
        const float gap = slot->GetComponent<Rect>()->property("spacing").AsFloat();
        const int inView = static_cast<int>((slotView->width() + gap) / slotWidthSize);
        maxMoveNum = std::max(0, static_cast<int>(supplybox_item_info.size()) - inView);
        // A shorter board may allow fewer steps than the strip has already taken, so the position
        // is limited and applied at once.
        nextMoveNum = std::min(nextMoveNum, maxMoveNum);
        GoTargetSlotPos();
    }
    // Nothing flashed, or every flash ended already: the refresh is over.
    if (std::exchange(refreshCheck, false) && supplyboxCount >= supplyboxFlashes)
        SupplyBoxRefused(true);
    UIManager::CloseWaiting();
}

void Lobby_EventPageUI::SupplyBoxFlashStarted() {
    ++supplyboxFlashes;
}

// While refreshCheck is set the board is still being laid out and more flashes may start, so an
// early one must not end the refresh. With 3 flashes started, the first two calls only count and
// the third releases the button.
void Lobby_EventPageUI::SupplyBoxRefreshChecker() {
    if (++supplyboxCount >= supplyboxFlashes && !refreshCheck)
        SupplyBoxRefused(true);
}

// Also called with true when a refresh ends normally, since the same fields have to be reset.
void Lobby_EventPageUI::SupplyBoxRefused(bool isRefresh) {
    if (isRefresh) {
        supplyboxRefreshCheck = false;
        refreshCheck = false;
        supplyboxCount = 0;
        supplyboxFlashes = 0;
    } else {
        openSupplyBox = false;
    }
}

void Lobby_EventPageUI::ItemRefreshUI(std::int32_t item_id, std::int32_t remain_count) {
    // The prize list first, so that the board shows the new count too.
    for (QV_SUPPLYBOX_FULL_ITEM_INFO& prize : supplybox_full_item_info) {
        if (prize.item_id != item_id)
            continue;
        prize.item_count = remain_count;
        RefreshFullItemInfo(prize);
    }
    for (QV_SUPPLYBOX_ITEM_INFO& row : supplybox_item_info) {
        if (row.item_id != item_id)
            continue;
        row.item_count = remain_count;
        RefreshItemInfo(row);
    }
}

void Lobby_EventPageUI::RefreshFullItemInfo(const QV_SUPPLYBOX_FULL_ITEM_INFO& prize) {
    for (const Ref<SupplyBoxItem>& cell : sfullItemList) {
        if (cell->finfo().item_id == prize.item_id)
            cell->Init(prize);
    }
}

void Lobby_EventPageUI::RefreshItemInfo(const QV_SUPPLYBOX_ITEM_INFO& row) {
    const auto [type, count] = PrizeOf(row.item_id);
    for (const Ref<SupplyBoxItem>& cell : sItemList) {
        // Hidden cells still hold the row of an earlier board, so the id alone is not enough. The
        // last argument is false because a changed count is not a refresh.
        if (cell->object().active() && cell->ninfo().item_id == row.item_id)
            cell->Init(row, type, count, false);
    }
}

void Lobby_EventPageUI::OnClick_OpenSupplyBox() {
    // A draw takes two keys.
    if (MyAccount().supplybox_key <= 1) {
        UIManager::EnsureOpen<Popup_SupplyBoxMessageUI>()->Init(Popup_SupplyBoxMessageUI::kTooFewKeys);
        return;
    }
    // The flag is set before sending, so a second press sends nothing until Receive_OpenSupplyBox
    // or SupplyBoxRefused(false) clears it.
    if (std::exchange(openSupplyBox, true))
        return;
    SendToGameServer(QV_SUPPLYBOX_USE_REQ, GameNet::eventserial);
    OpenWaitingOnce();
}

void Lobby_EventPageUI::OnClick_SupplyBox_Refresh() {
    if (MyAccount().supplybox_coin == 0) {
        UIManager::EnsureOpen<Popup_SupplyBoxMessageUI>()->Init(Popup_SupplyBoxMessageUI::kNoCoins);
        return;
    }
    // supplyboxRefreshCheck locks the button for the whole refresh, flashes included, while
    // refreshCheck only lasts until the new board is laid out. The counters start from 0 so that
    // flashes are counted for this refresh alone.
    if (std::exchange(supplyboxRefreshCheck, true))
        return;
    refreshCheck = true;
    supplyboxCount = 0;
    supplyboxFlashes = 0;
    SendToGameServer(QV_SUPPLYBOX_REFRESH_REQ, GameNet::eventserial);
    OpenWaitingOnce();
}

void Lobby_EventPageUI::SupplyBoxRefreshCost(std::int32_t cost) {
    std::uint32_t& coins = MyAccount().supplybox_coin;
    // A negative cost counts as 0. The coins are unsigned, so a price above them must give 0
    // instead of wrapping: 3 coins and a cost of 5 leave 0. The reference changes the account
    // itself, which RefreshUI then shows.
    const auto price = static_cast<std::uint32_t>(std::max(cost, 0));
    coins = price > coins ? 0 : coins - price;
    RefreshUI();
}

void Lobby_EventPageUI::Receive_OpenSupplyBox(const QV_ITEM& item, std::uint32_t increaseday) {
    UIManager::EnsureOpen<Popup_RewardResultMessageUI>()->Init(item, increaseday);
    RefreshUI();
    openSupplyBox = false;
    UIManager::CloseWaiting();
}

void Lobby_EventPageUI::Receive_OpenSupplyBox(const QV_WEBITEM_DATA& item, std::uint32_t increaseday, bool isCount) {
    UIManager::EnsureOpen<Popup_RewardResultMessageUI>()->Init_WebItem(item, increaseday, isCount);
    RefreshUI();
    openSupplyBox = false;
    UIManager::CloseWaiting();
}

void Lobby_EventPageUI::OnClick_Buy_SupplyBox_Coin() {
    LobbyTopUI* topBar = UIManager::GetUI<LobbyTopUI>();
    topBar->gotoCashShop = true;
    topBar->curMoneyType = static_cast<int>(eCashItemType::CapsuleCoin);
    topBar->OnClick_Shop();
}

void Lobby_EventPageUI::Buy_SupplyBox_Coin(int num) {
    // A number without a pack sends nothing.
    if (const auto pack = Popup_BuyCoin::PackOf(num))
        SendToGameServer(QV_BUY_COIN_REQ, I32(eCashItemType::SupplyCoin), pack->itemId);
}

// isleft is the direction in which the strip moves, not the side of the button: slotRightButton
// passes true, which brings later cells into view.
void Lobby_EventPageUI::OnClick_SlotMove(bool isleft) {
    nextMoveNum = isleft ? std::min(nextMoveNum + 1, maxMoveNum) : std::max(nextMoveNum - 1, 0);
    if (!routine)
        routine = StartRoutine(MoveImage(isleft));
}

Routine Lobby_EventPageUI::MoveImage(bool isleft) {
    movePosX = slot->localPosition().x;
    // Positions run from 0 down to negative values: with a step of 110, two moves put the strip at
    // -220.
    targetPosX = -slotWidthSize * static_cast<float>(nextMoveNum);
    while (true) {
        co_await NextFrame();
        const float step = Time::delta() * moveSpeed;
        if (isleft) {
            if (movePosX <= targetPosX)
                break;
            movePosX -= step;
        } else {
            if (movePosX >= 0)
                break;
            movePosX += step;
        }
        // A frame's step rarely ends exactly on the target, so the strip is set onto it: from -210
        // a step of 16 to the left would reach -226, and it stops at -220.
        const bool hasArrived = isleft ? movePosX <= targetPosX : movePosX >= targetPosX;
        if (hasArrived) {
            movePosX = targetPosX;
            slot->SetLocalPosition(Vec3{targetPosX, 0, 0});
            break;
        }
        slot->SetLocalPosition(Vec3{movePosX, 0, 0});
    }
}

// Jumps without sliding, for a new board and for a page that closes in the middle of a slide.
void Lobby_EventPageUI::GoTargetSlotPos() {
    movePosX = -slotWidthSize * static_cast<float>(nextMoveNum);
    slot->SetLocalPosition(Vec3{movePosX, 0, 0});
}

void Lobby_EventPageUI::OnClick_PercentageButton() {
    if (UIBase* page = UIManager::OpenUI(eUItype::Popup_PercentagePage))
        page->object().SetLocalPosition(Vec3{0});
}

void Lobby_EventPageUI::OnClick_RareItemListOnOff(bool check) {
    Type_ItemList[0]->SetActive(check);
    Type_ItemList[1]->SetActive(false);
}

void Lobby_EventPageUI::OnClick_CommonItemListOnOff(bool check) {
    Type_ItemList[0]->SetActive(false);
    Type_ItemList[1]->SetActive(check);
}

// A number other than 0 or 1 hides both views and selects neither tab.
void Lobby_EventPageUI::OnClick_ItemList(int typeNum) {
    for (int i = 0; i < kPrizeViews; ++i) {
        Type_ItemList[i]->SetActive(i == typeNum);
        // The tab's own look marks the choice; a recoloured caption would vanish on the dark tab.
        itemListSelectBtn[i]->SetSelected(i == typeNum);
    }
}

} // namespace corvane
