/*
 * Lets the player choose how many of a web item to use, and which colour the nickname gets. Both
 * choices go out through ItemRequests::Use, and the count or colour is settled only when the
 * answer arrives. A stack is used one item at a time: each granted use leads to SubtractionCout,
 * which sends the next until the chosen count is used up. A colour is sent once, as the index of
 * its box.
 */
#include "items/inventory/web_item_popups.h"

#include "engine/core/strings.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/inventory/item_inentory.h"
#include "items/inventory/item_requests.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr float kFirstStepDelay = 0.3f;
constexpr float kSecondStepDelay = 1;
constexpr float kRepeatInterval = 0.1f;

} // namespace

REGISTER_COMPONENT(Popup_ItemUse);
REGISTER_COMPONENT(Popup_ColorCodeName);

void Popup_ItemUse::OnCreate() {
    UIBase::OnCreate();
    Bind(Imagesprite, "Imagesprite");
    Bind(Name, "Name");
    Bind(CountText, "CountText");
    BindStepButton("plusButton", true);
    BindStepButton("minusButton", false);
    BindClick("useButton", &Popup_ItemUse::useButtonTouch);
    BindClick("cancelButton", &Popup_ItemUse::CloseButtonTouch);
}

void Popup_ItemUse::BindStepButton(std::string_view name, bool isAdd) {
    Ref<Button> button;
    Bind(button, name);
    button->clicked.Add(this, [this, isAdd] {
        // A short tap is counted by the click. After a hold the routine has already stepped, so
        // the click that follows the release must not add one more.
        if (!hasRepeated_)
            countButtonTouch(isAdd);
    });
    PointerEvents& pointer = PointerEvents::Of(button->object());
    pointer.down.Add(this, [this, isAdd](const Pointer&) { isAdd ? OnTouchingOKButton() : OnTouchingCansleButton(); });
    pointer.up.Add(this, [this, isAdd](const Pointer&) { isAdd ? OffTouchingOKButton() : OffTouchingCansleButton(); });
}

void Popup_ItemUse::OnTouchingOKButton() {
    StartRepeat(true);
}

void Popup_ItemUse::OnTouchingCansleButton() {
    StartRepeat(false);
}

void Popup_ItemUse::StartRepeat(bool isAdd) {
    // Stopping the earlier routine keeps a single one running, even if both step buttons are
    // pressed.
    useItem.Stop();
    hasRepeated_ = false;
    useItem = StartRoutine(AotuChange(isAdd));
}

void Popup_ItemUse::OffTouchingOKButton() {
    useItem.Stop();
}

void Popup_ItemUse::OffTouchingCansleButton() {
    useItem.Stop();
}

void Popup_ItemUse::GetInfo(int code, Object& CallItem, int MaxCount) {
    itemCode = code;
    Caller = CallItem;
    Max = MaxCount;
    const auto [name, picture] = DescribeWebItem(code);
    // The shop's name is shown as it stands, the item table's in capitals.
    const bool isShopName = !CSVManager::GetStringItem(CSVList::ItemShopList, "CID", code, "NAME").empty();
    Name->SetText(isShopName ? name : ToUpper(name));
    Imagesprite->SetSprite(picture);
    // Comes after Max is set, since SetCount clamps to it: with none left the count starts at 0
    // instead of 1.
    SetCount(1);
}

void Popup_ItemUse::SetCount(int count) {
    // Max must not be negative, as std::clamp needs its lower bound to be no greater than its
    // upper.
    useCount = std::clamp(count, 0, Max);
    CountText->SetText(std::to_string(useCount));
}

void Popup_ItemUse::countButtonTouch(bool isAdd) {
    SetCount(useCount + (isAdd ? 1 : -1));
}

// Steps at 0.3 seconds, at 1.3, and then every 0.1. Released after 1.45 seconds, it has stepped
// three times, so a count of 1 has become 4 if Max allows. Only useItem.Stop() ends the loop.
Routine Popup_ItemUse::AotuChange(bool isAdd) {
    co_await Seconds(kFirstStepDelay);
    hasRepeated_ = true;
    countButtonTouch(isAdd);
    co_await Seconds(kSecondStepDelay);
    while (true) {
        countButtonTouch(isAdd);
        co_await Seconds(kRepeatInterval);
    }
}

void Popup_ItemUse::useButtonTouch() {
    // Ignored while a step button is held, when the count is still changing.
    if (!useItem)
        UseItemsMany();
}

// Sends a single use, however high the count; the rest wait for its answer. A count of 0 closes
// the popup instead.
void Popup_ItemUse::UseItemsMany() {
    if (useCount > 0)
        ItemRequests::Use(static_cast<std::uint16_t>(itemCode), Caller);
    else
        CloseButtonTouch();
}

void Popup_ItemUse::SubtractionCout() {
    // With Max 5 and a count of 3, one granted use leaves 4 and 2, and UseItemsMany sends the
    // next. At 0 the success text opens and the same call closes the popup. A failed use never
    // gets here, which ends the chain.
    Max = std::max(0, Max - 1);
    SetCount(useCount - 1);
    if (useCount == 0)
        UIManager::OpenTextUI(texts::kItemUseTitle, texts::kItemUsed);
    UseItemsMany();
}

void Popup_ItemUse::CloseButtonTouch() {
    UIManager::CloseWaiting();
    OnClose();
}

void Popup_ColorCodeName::OnCreate() {
    UIBase::OnCreate();
    Bind(ColorBox, "ColorBox");
    Bind(UserName, "UserName");
    Bind(SelectColor, "SelectColor");
    BindClicks("ColorBox", &Popup_ColorCodeName::TouchColorButton);
    BindClick("okButton", &Popup_ColorCodeName::TouchOK);
    BindClick("cancelButton", &Popup_ColorCodeName::TouchCansle);
}

void Popup_ColorCodeName::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    for (int box = 0; box < std::ssize(ColorBox); ++box) {
        // The box's index is also its row in the colour table. The swatches are filled before
        // TouchColorButton runs, because it copies the name's colour from them.
        const std::string value = CSVManager::GetStringItem(CSVList::Colors, box, "ColorValue");
        ColorBox[box]->object().SetActive(!value.empty());
        SwatchOf(box).SetColor(returnColor(value));
    }
    UserName->SetText(MyAccount().nick);
    // A code that names no shown box, such as one that the table no longer has, falls back on the first colour.
    const int stored = ParseInt(MyAccount().color_codename).value_or(0);
    const bool isShown = stored >= 0 && stored < std::ssize(ColorBox) && ColorBox[stored]->object().active();
    TouchColorButton(isShown ? stored : 0);
}

Image& Popup_ColorCodeName::SwatchOf(int num) const {
    return *ColorBox[num]->object().Find("swatch")->GetComponent<Image>();
}

void Popup_ColorCodeName::TouchColorButton(int num) {
    selectNum = num;
    for (int box = 0; box < std::ssize(ColorBox); ++box)
        ColorBox[box]->SetSelected(box == num);
    // In the box's top right corner, clear of its edge.
    constexpr float kInset = 8;
    Rect& box = ColorBox[num]->rect();
    SelectColor->object().SetParent(&box.object());
    // With a box of 100 and a mark of 20, the offset is 40 - 8 = 32 on each axis.
    SelectColor->SetPosition((box.size() - SelectColor->size()) / 2.0f - kInset);
    SelectColor->object().SetActive(true);
    UserName->SetColor(SwatchOf(num).color());
}

void Popup_ColorCodeName::TouchOK() {
    // The index goes out as text, and Adopt stores it as color_codename once granted: box 3 is
    // sent as "3", and OnOpen selects box 3 next time. No cell is passed, so no count is lowered.
    ItemRequests::Use(kNicknameColorItem, nullptr, std::to_string(selectNum));
}

} // namespace corvane
