/*
 * Runs the capsule tab from the choice of a machine to the display of a won prize. Selecting a
 * machine fills the prize list, the machine list and the coupon sums from `dCapsuleInfo`, which
 * the message handlers fill and update. A draw locks the controls through `isdraw` and `StopWnd`,
 * plays its animation and asks the server; the answer comes back through `DelayDraw`, which waits
 * for the animation before the result appears. Each way out of a draw has to pass `EndDraw`, or
 * the lock stays.
 */
#include "items/capsule/capsule_shop_ui.h"

#include "battle_scene/tutorial/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/core/data.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/capsule/capsule_cells.h"
#include "items/shop/lobby_shop_ui.h"
#include "lobby/main_page/lobby_cameras.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr TextId kCapsuleTitle{1108};
constexpr TextId kTooFewCoupons{1116};
constexpr TextId kWonForGood{1119};
constexpr TextId kNoAnswer{2047};

constexpr std::uint32_t kCouponsPerDraw = 2;
constexpr std::uint32_t kCouponsPerShake = 3;
constexpr int kLongestRental = 30;
/// An answer with this in place of the added SP has nothing to show.
constexpr int kNoResult = -1;
constexpr Vec3 kMachinePosition{0.7f, 0.6f, 0};

// Creates the model on the first call and shows the same one again later. If the creation fails,
// `model` stays empty and the next call tries again.
void ShowModel(Ref<Object>& model, std::string_view path) {
    if (!model)
        model = Instantiate(path);
    if (!model)
        return;
    model->SetPosition(kMachinePosition);
    model->SetActive(true);
}

} // namespace

/// Keeps the pointer off the shop while a draw runs.
class StopWnd final : public UIBase {};

/// The odds of a draw.
class DrawProbabilityUI final : public UIBase {
public:
    void OnCreate() override {
        UIBase::OnCreate();
        BindClick("closeButton", &DrawProbabilityUI::OnClose);
    }
};

REGISTER_COMPONENT(StopWnd);
REGISTER_COMPONENT(DrawProbabilityUI);
REGISTER_COMPONENT(CapsuleShopUI);

void CapsuleShopUI::Created() {
    Bind(listViewTr, "listViewTr");
    Bind(itemViewTr, "itemViewTr");
    Bind(uiCashCoin, "uiCashCoin");
    Bind(uiSPCoin, "uiSPCoin");
    Bind(resultPopUp, "resultPopUp");
    Bind(resultWeaponImg, "resultWeaponImg");
    Bind(resultWeaponTxt, "resultWeaponTxt");
    BindClick("drawButton", &CapsuleShopUI::OnClick_Draw, false);
    BindClick("shakeButton", &CapsuleShopUI::OnClick_Draw, true);
    BindClick("couponButton", &CapsuleShopUI::OnClick_OpenBuyCouponPopup);
    BindClick("oddsButton", &CapsuleShopUI::OnClick_Probability);
    BindClick("resultPopUp", &CapsuleShopUI::OnClick_ResultPopUP);
}

void CapsuleShopUI::Init(LobbyShopUI& shop) {
    // `SelectMachine` below reads the first entry, so an empty list has to leave here.
    if (dCapsuleInfo.empty()) {
        shop.OnClick_Tap(eShopType::Character);
        UIManager::OpenTextUI(texts::kNotice, kNoAnswer);
        return;
    }
    listViewTr->ScrollToStart();
    itemViewTr->ScrollToStart();
    // Comes before `SelectMachine`, whose "draw" trigger needs the `anim` found here. In the
    // tutorial this call makes no machine; without an `anim`, `Trigger` does nothing and
    // `IsPlaying` answers false.
    if (!Tutorial::IsTutorial())
        SetCapsuleBox();
    SelectMachine(dCapsuleInfo.begin()->first);
}

void CapsuleShopUI::Leave() {
    // The routines stop first. One left waiting could still send a draw request or open the result
    // after the tab is gone.
    StopAllRoutines();
    EndDraw();
    // Closing the result also gives the top bar its buttons back, which would otherwise stay
    // hidden on the other tabs.
    if (resultPopUp->active())
        OnOffResult(false);
    HideMachine();
}

void CapsuleShopUI::HideMachine() {
    for (Object* model : {CapsuleBox.get(), Indicate.get()}) {
        if (model)
            model->SetActive(false);
    }
}

void CapsuleShopUI::SetCapsuleBox() {
    ShowModel(CapsuleBox, "Character/CapsuleBox");
    ShowModel(Indicate, "Effect/Indicate_Capsule");
    anim = CapsuleBox ? CapsuleBox->GetComponent<Animator>() : nullptr;
    if (auto* cameras = World::FindComponent<LobbyCameras>())
        cameras->AimFor(PageState::Shop);
}

void CapsuleShopUI::SelectMachine(int machineNo) {
    iSelectedListID = machineNo;
    Trigger("draw");
    RefreshData();
}

void CapsuleShopUI::ReciveCapsuleShop_Info_Ack(OrderedMap<std::uint8_t, CAPSULE_INFO> machines) {
    dCapsuleInfo = std::move(machines);
}

void CapsuleShopUI::RefreshData() {
    // A hidden tab is built when it is shown.
    if (!object().activeInTree())
        return;
    // Has to precede `CreateListObj`: it sets `bSelectedCash`, which that call passes on to the
    // panel through `SetSelectedList` and `SetCoinType`.
    SetItemInfo();
    CreateListObj();
}

void CapsuleShopUI::CreateListObj() {
    FillCells<CapsuleListObj>(*listViewTr, "UI/Shop/CapsuleListObj", std::views::keys(dCapsuleInfo),
                              [](CapsuleListObj& cell, int number) { cell.SetData(number); });
    SetSelectedList();
}

void CapsuleShopUI::SetSelectedList() {
    for (const Object* cell : listViewTr->content().object().children()) {
        if (auto* machine = cell->GetComponent<CapsuleListObj>())
            machine->ShowSelected(iSelectedListID);
    }
    SetCoinType();
}

void CapsuleShopUI::SetCoinType() {
    rect().SetProperty("isCash", bSelectedCash);
    UpdateCoin();
}

void CapsuleShopUI::SetItemInfo() {
    std::vector<SUB_CAPSULE_INFO> prizes;
    // If the selected machine is no longer sold, the prize list becomes empty and `bSelectedCash`
    // keeps its last value.
    if (const CAPSULE_INFO* machine = dCapsuleInfo.Find(static_cast<std::uint8_t>(iSelectedListID))) {
        bSelectedCash = machine->iscash;
        // A weapon is listed once for each of its periods.
        std::ranges::unique_copy(machine->sub_capsule_info, std::back_inserter(prizes), {}, &SUB_CAPSULE_INFO::cid);
    }
    FillCells<CapsuleItemObj>(*itemViewTr, "UI/Shop/CapsuleItemObj", prizes, std::mem_fn(&CapsuleItemObj::SetData));
}

void CapsuleShopUI::UpdateCoin() {
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
        topBar->UpdateMoney();
    uiCashCoin->SetText(std::to_string(MyAccount().cash_coin));
    uiSPCoin->SetText(std::to_string(MyAccount().sp_coin));
}

void CapsuleShopUI::Trigger(std::string_view name) {
    if (anim)
        anim->SetTrigger(name);
}

bool CapsuleShopUI::IsPlaying(std::string_view state) const {
    return anim && anim->IsInState(state);
}

// Checks the currency of the selected machine, 2 coupons for a draw and 3 for a shake. Nothing is
// deducted here; the new sums arrive with a message from the server.
bool CapsuleShopUI::IsEnoughCoupon(bool isShake) const {
    const std::uint32_t coupons = bSelectedCash ? MyAccount().cash_coin : MyAccount().sp_coin;
    if (coupons >= (isShake ? kCouponsPerShake : kCouponsPerDraw))
        return true;
    UIManager::OpenTextUI(kCapsuleTitle, kTooFewCoupons);
    return false;
}

void CapsuleShopUI::OnClick_Draw(bool isShake) {
    // "draw" is also the trigger that `SelectMachine` fires, so a click while the newly chosen
    // machine still plays that state is ignored.
    if (!IsEnoughCoupon(isShake) || isdraw || IsPlaying("draw"))
        return;
    isdraw = true;
    UIManager::OpenUI(eUItype::StopWnd);
    Trigger(isShake ? "shake" : "get");
    // A shake asks the server at once, whereas a plain draw lets `IDraw` play the animation first.
    if (isShake)
        ShakeDraw();
    else
        StartRoutine(IDraw());
}

void CapsuleShopUI::ShakeDraw() {
    SendToGameServer(QV_SHAKE_CAPSULE_REQ, bSelectedCash, iSelectedListID);
}

void CapsuleShopUI::OnClick_Probability() {
    UIManager::OpenUI(eUItype::DrawProbabilityUI);
}

void CapsuleShopUI::OnClick_ResultPopUP() {
    if (resultPopUp->active())
        OnOffResult(false);
}

void CapsuleShopUI::OnClick_OpenBuyCouponPopup() {
    LobbyShopUI& shop = *object().GetComponentInParent<LobbyShopUI>();
    // Set before the switch, so that the Money tab finds it when it opens.
    shop.gotoCoinShop = true;
    shop.OnClick_Tap(eShopType::Money);
}

Routine CapsuleShopUI::IDraw() {
    // The trigger was set in this same frame and the animator may not have entered "get" yet.
    // Without this wait the next line could pass at once and the request would go out before the
    // animation.
    co_await NextFrame{};
    co_await Until([this] { return !IsPlaying("get"); });
    SendToGameServer(QV_USE_CAPSULECOIN_REQ, bSelectedCash, iSelectedListID);
}

void CapsuleShopUI::DelayDraw(int addSP, std::vector<CAPSULE_RESULT_INFO> data) {
    // The empty check also guards `front()` below. Further prizes are not shown, though the
    // message handler has already stored them.
    if (data.empty() || addSP == kNoResult)
        EndDraw();
    else
        StartRoutine(IWaitAnim(std::move(data.front())));
}

// Takes the prize by value, because the routine outlives the call and the list it came from.
Routine CapsuleShopUI::IWaitAnim(CAPSULE_RESULT_INFO prize) {
    co_await Until([this] { return !IsPlaying("get") && !IsPlaying("shake_get"); });
    DrawResult(prize);
}

void CapsuleShopUI::EndDraw() {
    isdraw = false;
    UIManager::CloseUI(eUItype::StopWnd);
}

void CapsuleShopUI::DrawResult(const CAPSULE_RESULT_INFO& prize) {
    // The lock goes first, so the player can click the result away.
    EndDraw();
    const bool isSerial = IsSerialPrize(prize.itemType);
    const std::string name =
        isSerial ? CSVManager::GetStringItem(CSVList::CapsuleShopList, "ITEMCODE", prize.item_code, "NAME")
                 : CSVManager::GetStringItem(CSVList::CapsuleShopList, "CID", prize.web_ID, "NAME");
    std::string period;
    if (isSerial) {
        // From 1 to 30 days the number is shown, as " (7 )" for 7; 0 or 31 gives the text for a
        // lasting prize. A prize without a serial gets no period at all.
        const bool isRented = prize.item_AddDay > 0 && prize.item_AddDay <= kLongestRental;
        period = isRented ? Format(" ({0} )", prize.item_AddDay) : " " + UIBase::GetLanguageText(kWonForGood);
    }
    resultWeaponTxt->SetText(ToUpper(name + period));
    ShowPrizePicture(*resultWeaponImg, prize.itemType, name);
    OnOffResult(true);
}

// The top bar's settings, exit button and menu button are the reverse of the popup, so each
// opening needs its closing call.
void CapsuleShopUI::OnOffResult(bool open) {
    resultPopUp->SetActive(open);
    auto* topBar = UIManager::FindUI<LobbyTopUI>();
    if (!topBar)
        return;
    topBar->PropertySetting(!open);
    topBar->exitButtonSetting(!open);
    topBar->object().FindDescendant("menuButton")->SetActive(!open);
}

} // namespace corvane
