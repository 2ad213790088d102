/*
 * Runs the exchange popup: a list of attendance days, a coin balance and buttons that trade coins
 * for items. OnCreate collects the offers from the template, AttendanceInit builds the calendar
 * once and asks the server for the balance, and the answer comes back through
 * Exchange_Object_Info_ACK, which redraws the digits and the buttons. A purchase sets
 * buyItemDoubleClickCheck until an answer clears it. The choice whether the popup may open again
 * the same day lives in Preferences, is written on closing and is read by CheckOpen. Two small
 * notices at the end show an amount gained.
 */
#include "events/exchange/popup_exchange_event.h"

#include "engine/core/data.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "events/date_key.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr std::string_view kMayOpen = "EventPopupOpenCheck";
constexpr std::string_view kClosedOn = "EventPopupOpenData";
constexpr std::string_view kNumberImage = "NumberImage";
constexpr TextId kNotPossible{1953};
constexpr TextId kTooFewCoins{3304};
constexpr TextId kNoticeTitle{18};
constexpr TextId kDayReceived{2317};
constexpr TextId kSocks{3306};
constexpr int kAttendancePage = 0;
constexpr int kExchangePage = 1;
constexpr float kMenuDepth = -650;

/// An exchange button's price and prize, as the template sets them.
class EventExchangeOffer final : public Component {};

std::string Times(std::string_view text, int count) {
    return UIBase::StringBuilderCompose({text, " X ", std::to_string(count)});
}

} // namespace

REGISTER_COMPONENT(EventExchangeOffer);
REGISTER_COMPONENT(Popup_ExchangeEvent);
REGISTER_COMPONENT(Popup_EventItemGet);
REGISTER_COMPONENT(Popup_XmasSocksAcquisition);

void Popup_ExchangeEvent::OnCreate() {
    UIBase::OnCreate();
    Bind(menu, "menu");
    Bind(pages, "pages");
    // The order matters: entry 0 belongs to the attendance page and entry 1 to the exchange page,
    // since OnClick_PageChange uses one index for both pages and selects.
    Bind(selects.emplace_back(), "attendanceSelect");
    Bind(selects.emplace_back(), "exchangeSelect");
    Bind(dayList, "dayList");
    Bind(attendanceItem, "attendanceItem");
    Bind(coinTextImg, "coinTextImg");
    Bind(checkOn, "checkOn");
    std::vector<Ref<Object>> offers;
    Bind(offers, "socksItems");
    for (Object* offer : offers) {
        const Data& fields = offer->GetComponent<EventExchangeOffer>()->fields();
        socksItem_Info.push_back({.socksBtnDisable = Ref<Object>{offer->FindDescendant("socksBtnDisable")},
                                  .socksBtns = Ref<Button>{offer->FindDescendant("socksBtns")->GetComponent<Button>()},
                                  .socksBuyAmount = fields["socksBuyAmount"].AsInt(),
                                  .itemBuyComplete = Ref<Object>{offer->FindDescendant("itemBuyComplete")},
                                  .itemID = fields["itemID"].AsInt()});
        // The handler keeps an index and not a reference, because socksItem_Info can reallocate
        // while this loop is still adding offers.
        const int index = static_cast<int>(socksItem_Info.size()) - 1;
        socksItem_Info.back().socksBtns->clicked.Add(this, [this, index] { OnClick_BuySocksItem(index); });
    }
    BindClicks("tabs", &Popup_ExchangeEvent::OnClick_PageChange);
    // The bound false makes a click flip the choice; AttendanceInit passes true to load the saved
    // one instead.
    BindClick("checkButton", &Popup_ExchangeEvent::OnClick_PopupOffButton, false);
    BindClick("closeButton", &Popup_ExchangeEvent::OnClick_Close);
    BindClick("okButton", &Popup_ExchangeEvent::OnClick_Close);
}

void Popup_ExchangeEvent::AttendanceInit(std::vector<QV_EVENTATTENDANCE_INFO> info) {
    // std::exchange returns the old value, so the first call goes on and later ones leave here.
    // Without this the day cells would be cloned again under the same list.
    if (std::exchange(isSetUp, true))
        return;
    attendanceInfo.clear();
    for (QV_EVENTATTENDANCE_INFO& day : info) {
        // An item id of 0 ends the calendar, even if more entries follow: ids 5, 7, 0, 9 give two
        // days.
        if (day.item_id == 0)
            break;
        attendanceInfo.push_back(std::move(day));
        AttendanceItem& cell = CloneCell<AttendanceItem>(*attendanceItem, dayList->content().object());
        cell.object().SetLocalScale(Vec3{1});
        // Grows in step with attendanceInfo, so that Event_Attendence_Reward_ACK can find a day's
        // cell by the day's index.
        dayCells.emplace_back(&cell);
        cell.ExchangeEventInit(attendanceInfo.back(), *this);
    }
    const Vec3 place = menu->localPosition();
    menu->SetLocalPosition(Vec3{place.x, place.y, kMenuDepth});
    OnClick_PageChange(kAttendancePage);
    // The balance arrives later; until then the exchange buttons are judged by the amount already
    // held, which starts at 0.
    SendToGameServer(QV_PLATFORM_EVENT_COIN_INFO_REQ);
    OnClick_PopupOffButton(true);
}

void Popup_ExchangeEvent::Event_Attendence_Reward_ACK(std::int32_t item_id) {
    for (std::size_t i = 0; i < attendanceInfo.size(); ++i) {
        if (attendanceInfo[i].item_id != item_id)
            continue;
        if (i < dayCells.size() && dayCells[i])
            dayCells[i]->ReceiveSetting();
        UIManager::OpenTextUI(kNoticeTitle, kDayReceived);
    }
}

void Popup_ExchangeEvent::Exchange_Object_Info_ACK(std::int32_t _objectAmount) {
    mySocksAmount = _objectAmount;
    Set_CoinTextImg(mySocksAmount);
    ExchangeItemSetting();
}

void Popup_ExchangeEvent::Set_CoinTextImg(std::int32_t amount) {
    std::string digits = std::to_string(amount);
    // One digit is shown as two, behind a zero.
    if (digits.size() < 2)
        digits.insert(digits.begin(), '0');
    // With three images, an amount of 7 becomes "07": the first two show 0 and 7 and the third is
    // hidden. With 120 all three are shown.
    for (std::size_t i = 0; i < coinTextImg.size(); ++i) {
        // A negative amount begins with a minus sign, which has no number picture, so its image is
        // hidden rather than looked up.
        const bool isShown = i < digits.size() && digits[i] >= '0' && digits[i] <= '9';
        coinTextImg[i]->object().SetActive(isShown);
        if (isShown)
            coinTextImg[i]->SetSprite(GetImage(digits[i] - '0', kNumberImage));
    }
}

void Popup_ExchangeEvent::ExchangeItemSetting() {
    for (EVENTEXCHANGEITEM_INFO& offer : socksItem_Info) {
        // Enough coins buy the item, as the purchase check allows.
        if (mySocksAmount < offer.socksBuyAmount) {
            offer.socksBtnDisable->SetActive(true);
            offer.socksBtns->SetInteractable(false);
        } else if (!offer.itemBuyComplete->active()) {
            // Reached only for offers not yet bought, so a fresh balance does not switch on a
            // button that ExchageComplete turned off. At a price of 10, a balance of 10 gets here
            // and 9 does not.
            offer.socksBtnDisable->SetActive(false);
            offer.socksBtns->SetInteractable(true);
        }
    }
}

void Popup_ExchangeEvent::ExchageComplete(std::span<const std::int32_t> item_IDs) {
    for (const std::int32_t id : item_IDs) {
        const auto offer = std::ranges::find(socksItem_Info, id, &EVENTEXCHANGEITEM_INFO::itemID);
        // An id that matches no offer on this popup is skipped, and the rest of the list is still
        // applied.
        if (offer == socksItem_Info.end())
            continue;
        offer->itemBuyComplete->SetActive(true);
        offer->socksBtnDisable->SetActive(false);
        offer->socksBtns->SetInteractable(false);
    }
    // Cleared even when the list is empty or matches nothing, so this answer also ends the wait
    // for a purchase.
    buyItemDoubleClickCheck = false;
}

void Popup_ExchangeEvent::OnClick_PageChange(int pageNum) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool isShown = static_cast<int>(i) == pageNum;
        pages[i]->SetActive(isShown);
        // The number of pages comes from the template while selects has two entries, so a further
        // page simply has no marker.
        if (i < selects.size())
            selects[i]->SetActive(isShown);
    }
    // Brings the buttons in line with the current balance each time the exchange page is shown.
    if (pageNum == kExchangePage)
        ExchangeItemSetting();
}

void Popup_ExchangeEvent::OnClick_BuySocksItem(int itemNum) {
    // Drops clicks while a purchase is unanswered, and checks the index before it is used below.
    if (buyItemDoubleClickCheck || itemNum < 0 || itemNum >= static_cast<int>(socksItem_Info.size()))
        return;
    const EVENTEXCHANGEITEM_INFO& offer = socksItem_Info[static_cast<std::size_t>(itemNum)];
    // This path returns before the lock is taken, since no request goes out and so no answer would
    // come to release it.
    if (mySocksAmount < offer.socksBuyAmount) {
        UIManager::OpenTextUI(kNotPossible, kTooFewCoins);
        return;
    }
    // Set before sending, so that a second click cannot send the same purchase twice. The purchase
    // answer or ExchageComplete clears it.
    buyItemDoubleClickCheck = true;
    SendToGameServer(QV_PLATFORM_EVENT_BUY_ITEM_REQ, I32(offer.itemID));
}

void Popup_ExchangeEvent::OnClick_PopupOffButton(bool startCheck) {
    if (startCheck)
        GetOpenData();
    else
        boxCheck = !boxCheck;
    // The mark is the inverse of boxCheck: when it is shown, boxCheck is false and the popup stays
    // away for the rest of the day.
    checkOn->SetActive(!boxCheck);
}

void Popup_ExchangeEvent::GetOpenData() {
    boxCheck = Preferences::GetInt(kMayOpen) == 1;
    savedDate = Preferences::GetInt(kClosedOn);
}

void Popup_ExchangeEvent::SetOpenData() {
    Preferences::SetInt(kMayOpen, boxCheck ? 1 : 0);
    Preferences::SetInt(kClosedOn, GetToday());
    Preferences::Save();
}

int Popup_ExchangeEvent::GetToday() {
    return TodayKey();
}

bool Popup_ExchangeEvent::CheckOpen() {
    // With no choice saved yet the popup may open, and the members keep their values.
    if (!Preferences::Has(kMayOpen))
        return true;
    // Overwrites boxCheck and savedDate, so a choice flipped but not yet stored by SetOpenData is
    // lost.
    GetOpenData();
    // A stored 1 opens the popup on any day. With a stored 0 and a saved day key of 100, it stays
    // closed while today's key is 100 and may open at 101.
    return boxCheck || savedDate < GetToday();
}

void Popup_ExchangeEvent::OnClick_Close() {
    Lobby_MainUI::PopupEventSetting();
    // Flipping the mark changes only boxCheck; this is where the choice is stored, together with
    // the day of closing.
    SetOpenData();
    OnClose();
}

void Popup_EventItemGet::OnCreate() {
    UIBase::OnCreate();
    Bind(itemText, "itemText");
    BindClick("okButton", &Popup_EventItemGet::OnClick_OK);
}

void Popup_EventItemGet::Init(int eventItemNum) {
    // TextLanguageNum is read at this moment, so a caller that wants another label must set it
    // before calling Init.
    itemText->SetText(Times(GetLanguageText(TextLanguageNum), eventItemNum));
}

void Popup_XmasSocksAcquisition::OnCreate() {
    UIBase::OnCreate();
    Bind(itemText, "itemText");
    BindClick("okButton", &Popup_XmasSocksAcquisition::OnClick_OK);
}

void Popup_XmasSocksAcquisition::Init(int socksNum) {
    itemText->SetText(Times(GetLanguageText(kSocks), socksNum));
}

} // namespace corvane
