/*
 * Runs the battle pass screen: it builds the reward cells once, lets the player switch track, slot
 * and list position, and sends purchases and claims. OnCreate collects ten parallel sets of slot
 * widgets, cash slots before SP slots, and one slot index addresses them all. Opening starts
 * BattlePassSetting, which reads the tables and then creates the cells; later openings just
 * refresh them. A purchase or claim notes its target in members before the answer comes, and the
 * matching ACK method uses them to update battlePassInfo and the cells. Animations run as routines
 * that must be stopped before positions are reset.
 */
#include "events/battle_pass/lobby_battle_pass.h"

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "events/battle_pass/battle_pass_item.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/windows/option_buttons.h"
#include "lobby/rewards/popup_reward_result_message_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

using battle_pass::kPassesPerTrack;
using battle_pass::kSlots;

constexpr TextId kCashTitle{2627};
constexpr TextId kSpTitle{2628};
constexpr TextId kPassBought{2624};
constexpr TextId kPassBoughtText{2626};
constexpr std::string_view kPriceLabel = "100,000 SP";
constexpr std::string_view kPreviewFont = "Font/sui generis rg";
constexpr int kCashTrack = 0;
constexpr int kSpTrack = 1;
constexpr int kLastCashSlot = kPassesPerTrack - 1;
constexpr int kLastSpSlot = kSlots - 1;
/// Where a slot button rests, and where the selected one stands out.
constexpr float kRestX = 259;
// The way out is 323.5 - 259 = 64.5 units, which takes about 0.065 seconds at kSlotMoveSpeed.
constexpr float kSelectedX = 323.5f;
constexpr float kSlotMoveSpeed = 1000;
constexpr float kMoveSpeed = 500;
/// How far down the slot list goes for a track's last slot.
constexpr float kSlotListEnd = 83.69995f;
/// Cells that the list shows at once.
constexpr int kVisibleCells = 8;
constexpr Color kUnselected = Color::FromBytes(161, 161, 161);
constexpr Color kSelected{1, 1, 1, 1};

template <class T>
Ref<T> Part(Object& owner, std::string_view name) {
    // A missing part gives an empty Ref, which is how OnCreate finds out that a slot has no buy
    // button.
    Object* found = owner.FindDescendant(name);
    return Ref<T>{found ? found->GetComponent<T>() : nullptr};
}

Ref<Object> PartObject(Object& owner, std::string_view name) {
    return Ref<Object>{owner.FindDescendant(name)};
}

} // namespace

REGISTER_COMPONENT(Lobby_BattlePass);

void Lobby_BattlePass::OnCreate() {
    UIBase::OnCreate();
    std::vector<Ref<Object>> slots;
    std::vector<Ref<Object>> spSlots;
    Bind(slots, "cashSlots");
    Bind(spSlots, "spSlots");
    // With the SP slots appended, index i stands for pass number i + 1 in the tables, as SlotOf
    // expects.
    slots.insert(slots.end(), spSlots.begin(), spSlots.end());
    std::vector<Ref<Object>> pages;
    Bind(pages, "passPages");
    // The shorter list sets the number of slots, so select_Buttons, content, bestRewardItems and
    // buyText all grow to the same length.
    for (std::size_t i = 0; i < slots.size() && i < pages.size(); ++i) {
        Object& button = *slots[i];
        ButtonOption& option = select_Buttons.emplace_back();
        option.buttonRectT = Part<Rect>(button, "buttonRectT");
        option.selectImageObj = PartObject(button, "selectImageObj");
        option.select_Pages = pages[i];
        option.purchaseButton = {PartObject(button, "notBought"), PartObject(button, "bought")};
        option.alarmObj = PartObject(button, "alarmObj");
        option.slotText = Part<Text>(button, "slotText");
        content.push_back(Part<ScrollView>(*pages[i], "content"));
        BestReward& preview = bestRewardItems.emplace_back();
        preview.rewardObj = PartObject(*pages[i], "rewardObj");
        preview.itemImage = Part<Image>(*pages[i], "rewardImage");
        preview.itemName = Part<Text>(*pages[i], "rewardName");
        buyText.push_back(Part<Text>(button, "buyText"));
        const int slotNum = static_cast<int>(i);
        Part<Button>(button, "buttonRectT")->clicked.Add(this, [this, slotNum] { OnClick_PassRank_Slot(slotNum); });
        // The handler gets the pass number within the SP track: slot 5 gives 1 and slot 9 gives 5.
        // A cash slot would give 0 or less, which OnClick_BuyBattlePass turns away.
        if (Ref<Button> buy = Part<Button>(button, "buyButton"))
            buy->clicked.Add(this, [this, slotNum] { OnClick_BuyBattlePass(slotNum - kPassesPerTrack + 1); });
    }
    Bind(itemObject, "itemObject");
    Bind(SporCash, "SporCash");
    Bind(SelectButton_cash, "SelectButton_cash");
    Bind(SelectPage_cash, "SelectPage_cash");
    Bind(cashText, "cashText");
    Bind(SelectButton_sp, "SelectButton_sp");
    Bind(SelectPage_sp, "SelectPage_sp");
    Bind(slotLists[0], "SelectPage_cash");
    Bind(slotLists[1], "SelectPage_sp");
    Bind(spText, "spText");
    Bind(Back, "Back");
    Bind(title, "title");
    BindClick("leftArrow", &Lobby_BattlePass::OnClick_SlotMove, false);
    BindClick("rightArrow", &Lobby_BattlePass::OnClick_SlotMove, true);
    backCash = Sprite::Load("Images/BattlePass/BattlePass_Cash");
    backSp = Sprite::Load("Images/BattlePass/BattlePass_Sp");
    SporCash->EnableTodo = false;
}

void Lobby_BattlePass::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    // This runs while slot and nowSelectNum still belong together; the next lines move both to the
    // first slot.
    CoroutineReset();
    SlotMoveSetting(0);
    isCash = true;
    ResetOption();
    SporCash->GetValueTodo = [this](int track) { onClick_CashOrSpButton(track); };
    if (!isBuilt()) {
        // The cell list stays empty until CreateItem has run, so the handle keeps a second opening
        // in that time from starting another build.
        if (!building)
            building = StartRoutine(BattlePassSetting());
    } else {
        // The cells are kept between openings, while battlePassInfo may have been replaced, so
        // just their claim state is worked out again.
        for (BattlePassItem* cell : battlePassItemList)
            cell->SetReceiveButton();
        UIManager::CloseWaiting();
    }
    for (std::size_t i = kPassesPerTrack; i < buyText.size(); ++i) {
        if (buyText[i])
            buyText[i]->SetText(kPriceLabel);
    }
    SporCash->TouchButton(kCashTrack);
}

void Lobby_BattlePass::Disabled() {
    // Also when the lobby ends, by which time the slots may be gone.
    if (select_Buttons.empty() || !select_Buttons.front().buttonRectT)
        return;
    // The slot buttons must stand still before ResetOption places them. A routine left running
    // would move them away again, and its handle would block clicks on the slots.
    inRoutine.Stop();
    outRoutine.Stop();
    ResetOption();
    CoroutineReset();
    SlotMoveSetting(0);
}

void Lobby_BattlePass::ResetOption() {
    // The array has kSlots entries and is indexed by slot below, so there must be no more than ten
    // slot buttons.
    const std::array<bool, kSlots> bought = battle_pass::BoughtSlots(battlePassInfo);
    for (std::size_t k = 0; k < select_Buttons.size(); ++k) {
        ButtonOption& option = select_Buttons[k];
        const bool isFirst = k == 0;
        option.inCheck = isFirst;
        SelectLook(static_cast<int>(k), isFirst);
        PlaceSlotButton(static_cast<int>(k), isFirst ? kSelectedX : kRestX);
        option.purchaseButton[1]->SetActive(bought[k]);
        option.purchaseButton[0]->SetActive(!bought[k]);
    }
    nowSelectNum = 0;
    if (ScrollView& slots = *slotLists[isCash ? 0 : 1]; slots.offset() > 0)
        slots.ScrollToStart();
    // The lists start again from their first cell, and so do their scroll indices.
    for (ScrollView* list : content)
        list->ScrollToStart();
    // GoTargetSlotPos works from these indices, so an old one would send a list back to its former
    // place.
    nextMoveNum.fill(0);
}

void Lobby_BattlePass::SelectLook(int slotNum, bool isSelected) {
    ButtonOption& option = select_Buttons[static_cast<std::size_t>(slotNum)];
    option.selectImageObj->SetActive(isSelected);
    option.select_Pages->SetActive(isSelected);
    option.slotText->SetColor(isSelected ? kSelected : kUnselected);
    if (auto* button = option.buttonRectT->GetComponent<Button>())
        button->SetSelected(isSelected);
}

float Lobby_BattlePass::SlotButtonX(int slotNum) {
    ButtonOption& option = select_Buttons[static_cast<std::size_t>(slotNum)];
    // The first call records the resting place, so it has to come before the button is ever moved.
    if (!option.restPosition)
        option.restPosition = option.buttonRectT->position();
    // The result is on the scale of kRestX and kSelectedX, wherever the template put the button:
    // at its resting place it is 259, and 64.5 to the right of it 323.5.
    return option.buttonRectT->position().x - option.restPosition->x + kRestX;
}

void Lobby_BattlePass::PlaceSlotButton(int slotNum, float x) {
    // Called for its side effect: it makes sure that restPosition is set before it is read below.
    SlotButtonX(slotNum);
    ButtonOption& option = select_Buttons[static_cast<std::size_t>(slotNum)];
    option.buttonRectT->SetPosition(*option.restPosition + Vec2{x - kRestX, 0});
}

void Lobby_BattlePass::onClick_CashOrSpButton(int a) {
    if (a != kCashTrack && a != kSpTrack)
        return;
    const bool toCash = a == kCashTrack;
    SelectButton_cash->SetActive(toCash);
    SelectPage_cash->SetActive(toCash);
    cashText->SetColor(toCash ? kSelected : kUnselected);
    SelectButton_sp->SetActive(!toCash);
    SelectPage_sp->SetActive(!toCash);
    spText->SetColor(toCash ? kUnselected : kSelected);
    title->SetText(GetLanguageText(toCash ? kCashTitle : kSpTitle));
    Back->SetSprite(toCash ? backCash : backSp);
    // The negative width factor mirrors the SP background from left to right.
    Back->object().SetLocalScale(Vec3{toCash ? 1.0f : -1.0f, 1, 1});
    isCash = toCash;
    // Each track starts at its first slot, 0 or 5. On opening, slot 0 is already selected, so the
    // call for the cash track returns at once.
    OnClick_PassRank_Slot(toCash ? 0 : kPassesPerTrack);
}

void Lobby_BattlePass::OnClick_PassRank_Slot(int slotNum) {
    // A new choice waits until both buttons have stopped, since there is one handle for the button
    // moving out and one for the button moving back.
    if (slotNum == nowSelectNum || slotNum < 0 || slotNum >= static_cast<int>(select_Buttons.size()) || inRoutine ||
        outRoutine)
        return;
    // The old list is stopped and set to its final place first, because GoTargetSlotPos pairs slot
    // with nowSelectNum. Changing either of them earlier would apply one list's index to another.
    CoroutineReset();
    SlotMoveSetting(slotNum);
    nowSelectNum = slotNum;
    for (int k = 0; k < static_cast<int>(select_Buttons.size()); ++k) {
        ButtonOption& option = select_Buttons[static_cast<std::size_t>(k)];
        if (k == slotNum) {
            SelectLook(k, true);
            option.inCheck = true;
            inRoutine = StartRoutine(ButtonObjMove(true, k));
        } else {
            SelectLook(k, false);
            // inCheck is still set on the slot that stood out before, and so picks the one button
            // that has to slide back. ButtonObjMove clears it at the end of the way.
            if (option.inCheck)
                outRoutine = StartRoutine(ButtonObjMove(false, k));
        }
    }
    ScrollSlotList(slotNum);
}

void Lobby_BattlePass::ScrollSlotList(int slotNum) {
    ScrollView& slots = *slotLists[slotNum < kPassesPerTrack ? 0 : 1];
    // The last slot of a track brings the end of its list into view, and the first slot its start.
    // Slots in between leave the list where it is.
    if (slotNum == kLastCashSlot || slotNum == kLastSpSlot) {
        slots.scrollbar().SetValue(0);
        slots.SetOffset(std::min(slots.offset(), kSlotListEnd));
    } else if (slotNum == 0 || slotNum == kPassesPerTrack) {
        slots.scrollbar().SetValue(1);
        slots.SetOffset(std::max(slots.offset(), 0.0f));
    }
}

Routine Lobby_BattlePass::ButtonObjMove(bool inCheck, int selectSlotNum) {
    float x = SlotButtonX(selectSlotNum);
    co_await NextFrame();
    co_await NextFrame();
    const float target = inCheck ? kSelectedX : kRestX;
    while (x != target) {
        const float step = Time::delta() * kSlotMoveSpeed;
        // Clamping makes x hit the target exactly, which the loop's comparison relies on. With
        // frames of 0.02 seconds a step is 20, so x goes 259, 279, 299, 319 and then 323.5 instead
        // of 339.
        x = inCheck ? std::min(x + step, target) : std::max(x - step, target);
        PlaceSlotButton(selectSlotNum, x);
        if (x != target)
            co_await NextFrame();
    }
    if (!inCheck)
        select_Buttons[static_cast<std::size_t>(selectSlotNum)].inCheck = false;
}

void Lobby_BattlePass::SlotMoveSetting(int slotNum) {
    if (slotNum < 0 || slotNum >= static_cast<int>(content.size()))
        return;
    slot = content[static_cast<std::size_t>(slotNum)];
    Rect& list = slot->content();
    maxMoveNum = list.object().childCount();
    const Rect* first = list.object().child(0) ? list.object().child(0)->GetComponent<Rect>() : nullptr;
    const Rect* second = list.object().child(1) ? list.object().child(1)->GetComponent<Rect>() : nullptr;
    // The distance between two neighbours includes any gap between cells, which the width of one
    // cell would miss. A single cell falls back to its width, and an empty list keeps the previous
    // value.
    if (first && second)
        slotWidthSize = second->position().x - first->position().x;
    else if (first)
        slotWidthSize = first->width();
}

void Lobby_BattlePass::OnClick_SlotMove(bool isRight) {
    // Each slot has its own index, so moving one list leaves the places of the others alone. With
    // 20 cells the index stops at 12, where the last eight are shown.
    int& index = nextMoveNum[static_cast<std::size_t>(nowSelectNum)];
    // With no more than eight cells there is nothing to move to.
    index = isRight ? std::min(index + 1, std::max(maxMoveNum - kVisibleCells, 0)) : std::max(index - 1, 0);
    // Positions run negative to the right: a cell width of 100 and index 3 give -300.
    targetPosX = -slotWidthSize * static_cast<float>(index);
    // A running MoveImage reads targetPosX anew in each frame, so further clicks the same way
    // lengthen its movement without a second routine.
    if (!routine)
        routine = StartRoutine(MoveImage(isRight));
}

Routine Lobby_BattlePass::MoveImage(bool isRight) {
    while (slot) {
        // The list stops where its last cell comes in, which may be short of the index's place.
        const float target = std::max(targetPosX, -slot->maxOffset());
        // The scroll offset counts up to the right and x counts down, hence the changed sign here
        // and in SetOffset. An offset of 50 is an x of -50.
        const float x = -slot->offset();
        if (isRight ? x <= target : x >= 0 && x >= target)
            co_return;
        const float step = Time::delta() * kMoveSpeed;
        // The step is cut off at the target, so the list does not overshoot. With a target of -300
        // and a step of 10, x goes from -295 to -300.
        const float next = isRight ? std::max(x - step, target) : std::min(x + step, target);
        slot->SetOffset(-next);
        if (next == target)
            co_return;
        co_await NextFrame();
    }
}

void Lobby_BattlePass::CoroutineReset() {
    // The routine is stopped before the list jumps to its index's place; otherwise its next step
    // would move the list on from there.
    routine.Stop();
    GoTargetSlotPos();
}

void Lobby_BattlePass::GoTargetSlotPos() {
    if (slot)
        slot->SetOffset(slotWidthSize * static_cast<float>(nextMoveNum[static_cast<std::size_t>(nowSelectNum)]));
}

Routine Lobby_BattlePass::BattlePassSetting() {
    co_await NextFrame();
    // Asking for as many previews as there are preview widgets keeps the index j valid in both
    // lists, here and in BestRewardItemSet.
    itemDictionary = battle_pass::ReadRewards(CSVManager::Rows(CSVList::BattlePassReward),
                                              CSVManager::Rows(CSVList::BattlePassReward2), bestRewardItems.size());
    for (std::size_t j = 0; j < bestRewardItems.size(); ++j)
        bestRewardItems[j].itemImageName = itemDictionary.previews[j].imageName;
    co_await CreateItem();
}

Routine Lobby_BattlePass::CreateItem() {
    co_await NextFrame();
    battlePassItemList.clear();
    // n numbers the rows across both tables and becomes each cell's passInfoNum, the index by
    // which it finds its state in battlePassInfo.
    int n = 0;
    for (const std::vector<BattlePassItemInfo>& rewards : itemDictionary.rows) {
        if (rewards.empty())
            continue;
        for (int k = 0; k < static_cast<int>(rewards.size()); ++k) {
            const BattlePassItemInfo& info = rewards[static_cast<std::size_t>(k)];
            const int slotNum = battle_pass::SlotOf(info.passNum);
            // A row of an unknown pass has no list to go to, but keeps its place among the state rows.
            if (slotNum < 0 || slotNum >= static_cast<int>(content.size()))
                continue;
            auto& cell =
                CloneCell<BattlePassItem>(*itemObject, content[static_cast<std::size_t>(slotNum)]->content().object());
            cell.object().SetLocalScale(Vec3{1});
            // k is the reward's index in its row, the same number that a claim sends to the
            // server. Pass numbers below 6 belong to the cash track, which later decides the
            // request that RequestReward uses.
            cell.Init(*this, info, n, k, info.passNum < battle_pass::kFirstSpPass);
            battlePassItemList.emplace_back(&cell);
        }
        ++n;
    }
    // OnOpen measured the list before it had any cells, so the cell count and spacing are taken
    // again now.
    SlotMoveSetting(nowSelectNum);
    BestRewardItemSet();
    // A first opening ends its waiting window here, once the cells exist; later openings close it
    // in OnOpen.
    UIManager::CloseWaiting();
}

void Lobby_BattlePass::BestRewardItemSet() {
    for (std::size_t j = 0; j < bestRewardItems.size(); ++j) {
        BestReward& preview = bestRewardItems[j];
        preview.itemImage->SetSprite(BattlePassPicture(preview.itemImageName));
        preview.itemName->SetFont(Font::Load(kPreviewFont));
        preview.itemName->SetText(itemDictionary.previews[j].text);
        preview.rewardObj->SetActive(true);
    }
}

void Lobby_BattlePass::OnClick_BuyBattlePass(int passNum) {
    if (isCash || passNum < 1 || passNum > kPassesPerTrack)
        return;
    // The SP is taken when the server agrees, so a refusal costs nothing.
    SendToGameServer(QV_PLATFORM_SP_BATTLEPASS_BUY_REQ, I32(passNum));
    // Kept for the answer, of which just a result code is read. It uses the tables' numbering,
    // where SP pass 3 is pass 8.
    nowBuyBattlePass = passNum + kPassesPerTrack;
    UIManager::OpenWaiting();
}

void Lobby_BattlePass::BuyBattlePass_ACK() {
    MyAccount().salary -= kPassPrice;
    if (nowBuyBattlePass >= 1 && nowBuyBattlePass <= static_cast<int>(select_Buttons.size())) {
        // Pass 8 is slot 7, as slots count from 0.
        ButtonOption& option = select_Buttons[static_cast<std::size_t>(nowBuyBattlePass - 1)];
        option.purchaseButton[0]->SetActive(false);
        option.purchaseButton[1]->SetActive(true);
    }
    BuyBattlePass_ButtonSetting();
}

void Lobby_BattlePass::BuyBattlePass_ButtonSetting() {
    // State rows number the SP passes from 1 to 5 again, so pass 8 becomes type 3. The loop starts
    // behind the cash rows because they use the same types.
    const int passNum = nowBuyBattlePass - kPassesPerTrack;
    for (std::size_t i = battle_pass::kCashRows; i < battlePassInfo.size(); ++i) {
        if (battlePassInfo[i].type == passNum)
            battlePassInfo[i].m_nIsPay = 1;
    }
    // This comes after the rows are marked as paid, since SetReceiveButton reads them. Cells carry
    // the tables' pass number, so they are compared with nowBuyBattlePass itself.
    for (BattlePassItem* cell : battlePassItemList) {
        if (cell->info.passNum == nowBuyBattlePass)
            cell->SetReceiveButton();
    }
    // The top bar may not be there, in which case there is no money display to update.
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
        topBar->UpdateMoney();
    UIManager::OpenTextUI(kPassBought, kPassBoughtText);
    UIManager::CloseWaiting();
}

void Lobby_BattlePass::RequestReward(const BattlePassItem& cell) {
    if (battlePassInfo.empty())
        return;
    SendToGameServer(cell.isCash ? QV_PLATFORM_BATTLEPASS_REWARD_REQ : QV_PLATFORM_SP_BATTLEPASS_REWARD_REQ,
                     I32(cell.info.rankNum), I32(cell.rewardItemNum));
    UIManager::OpenWaiting();
    // The claim is remembered by row and reward index, since the answer does not tell
    // BattlePass_Reward_ACK which one it was. The waiting window stays open until the answer is
    // handled.
    rewardInfoNum = cell.passInfoNum;
    rewardItemNum = cell.rewardItemNum;
    nowReceiveLoadImageName = cell.info.loadImageName;
    nowReceiveItemName = cell.info.itemName;
}

void Lobby_BattlePass::BattlePass_Reward_ACK() {
    for (BattlePassItem* cell : battlePassItemList) {
        // Both numbers are needed: the row alone would match all of its rewards, and the reward
        // index alone would match one in many rows.
        if (cell->passInfoNum == rewardInfoNum && cell->rewardItemNum == rewardItemNum)
            cell->RewardReceiveButton();
    }
    UIManager::EnsureOpen<Popup_RewardResultMessageUI>()->Init_BattlePassReward(nowReceiveLoadImageName,
                                                                                nowReceiveItemName);
    // The picture and name are cleared after the popup has been given them, so nothing of this
    // claim is left for the next one.
    nowReceiveLoadImageName.clear();
    nowReceiveItemName.clear();
    LobbyTopUI::SendMailCheck();
    UIManager::CloseWaiting();
}

} // namespace corvane
