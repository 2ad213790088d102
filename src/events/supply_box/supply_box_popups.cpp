/*
 * Holds the supply box's three small popups: a message, the page of chances and the purchase of
 * coins. The purchase is the only one with state. Init gives it the event page and the player's
 * records, every change of the dropdown recomputes the cost and the balance after it, and the buy
 * button hands the chosen position to the page, which does the buying. When the balance is too
 * low, it opens the message popup instead.
 */
#include "events/supply_box/supply_box_popups.h"

#include "engine/ui/widgets.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"

namespace corvane {
namespace {

// Init picks a message by its position here, so the order is part of the meaning of the numbers
// that callers pass.
constexpr std::array kMessages{TextId{1976}, TextId{1977}, TextId{1978}, TextId{1979}};
// The dropdown's value is the position in this array, so its entries must stand in the same order.
constexpr std::array kPacks{Popup_BuyCoin::Pack{1000, 252166}, Popup_BuyCoin::Pack{5000, 252167},
                            Popup_BuyCoin::Pack{10000, 252168}};

} // namespace

REGISTER_COMPONENT(Popup_SupplyBoxMessageUI);
REGISTER_COMPONENT(Popup_PercentagePage);
REGISTER_COMPONENT(Popup_BuyCoin);

void Popup_SupplyBoxMessageUI::OnCreate() {
    UIBase::OnCreate();
    Bind(messageText, "messageText");
    BindClick("okButton", &Popup_SupplyBoxMessageUI::OnClick_OK);
}

void Popup_SupplyBoxMessageUI::Init(int num) {
    // A number out of range leaves the former text standing.
    if (num >= 0 && static_cast<std::size_t>(num) < kMessages.size())
        messageText->SetTextId(kMessages[static_cast<std::size_t>(num)].value);
}

void Popup_PercentagePage::OnCreate() {
    UIBase::OnCreate();
    BindClick("closeButton", &Popup_PercentagePage::OnClick_Close);
    BindClick("okButton", &Popup_PercentagePage::OnClick_Close);
}

std::optional<Popup_BuyCoin::Pack> Popup_BuyCoin::PackOf(int dropValue) {
    // With three packs, -1 and 3 both give no pack, and ShowBuyGoods then shows a cost of 0.
    if (dropValue < 0 || static_cast<std::size_t>(dropValue) >= kPacks.size())
        return std::nullopt;
    return kPacks[static_cast<std::size_t>(dropValue)];
}

void Popup_BuyCoin::OnCreate() {
    UIBase::OnCreate();
    Bind(possesionText, "possesionText");
    Bind(goodsTexts, "goodsTexts");
    Bind(slotDropdown, "slotDropdown");
    slotDropdown->changed.Add(this, &Popup_BuyCoin::OnValueChange_Slot);
    BindClick("buyButton", &Popup_BuyCoin::OnClick_BuyCoin);
    BindClick("cancelButton", &Popup_BuyCoin::OnClick_Cancle);
}

void Popup_BuyCoin::Init(Lobby_EventPageUI& page, LobbyUserData& lobbyuserdata) {
    parent = page;
    // Keeps a pointer, not a copy, so the records must outlive the popup's use of them; in return,
    // later redraws see the current balance.
    user = &lobbyuserdata;
    possesionText->SetText(std::to_string(lobbyuserdata.supplybox_coin));
    ShowBuyGoods();
}

void Popup_BuyCoin::ShowBuyGoods() {
    // The dropdown can report a change before Init has run, and then there are no records to count
    // with.
    if (!user)
        return;
    const std::optional<Pack> pack = PackOf(dropValue);
    toUse = pack ? pack->price : 0;
    // Widened to 64 bits before subtracting, so a shortfall comes out as a negative number: 800
    // less a cost of 1000 gives -200, shown in red.
    const std::int64_t after = std::int64_t{user->salary} - toUse;
    goodsTexts[0]->SetText(std::to_string(user->salary));
    goodsTexts[1]->SetText(std::to_string(toUse));
    goodsTexts[2]->SetText(after < 0 ? fmt::format("<color=#ff0000>{}</color>", after) : std::to_string(after));
}

void Popup_BuyCoin::OnValueChange_Slot(int value) {
    dropValue = value;
    ShowBuyGoods();
}

void Popup_BuyCoin::OnClick_BuyCoin() {
    // Checks the balance again at the press, against the records as they are now and the cost last
    // shown. The page gets the position, not the price.
    if (user && parent && std::int64_t{user->salary} - toUse >= 0)
        parent->Buy_SupplyBox_Coin(dropValue);
    else
        UIManager::EnsureOpen<Popup_SupplyBoxMessageUI>()->Init(Popup_SupplyBoxMessageUI::kTooLittleSp);
}

} // namespace corvane
