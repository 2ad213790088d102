/*
 * Runs the screen where emblems and titles are browsed and worn. Both tabs share one set of code:
 * small selectors such as `list`, `top` and `nameBox` turn an `EmblemType` into that tab's
 * widgets. A touched cell passes through `Touch`, which changes the account's choice in memory,
 * and then opens or closes a name box, which a routine fits to its text one frame later. The
 * server hears of the choice when the screen closes. The lists are built at the first opening and
 * merely brought up to date at later ones.
 */
#include "items/emblems/emble_ui.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/windows/option_buttons.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "network/send.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane {
namespace {

constexpr TextId kEmblems{1300};
constexpr TextId kTitles{1301};
constexpr std::array kTypes{EmblemType::Emblem, EmblemType::Title};
/// The tab that every opening shows.
constexpr EmblemType kFirstTab = EmblemType::Emblem;
/// How much wider than its name box an acquisition box is when the name is the longer.
constexpr float kGainBoxWider = 70;

} // namespace

REGISTER_COMPONENT(EmbleUI);

void EmbleUI::OnCreate() {
    UIBase::OnCreate();
    Bind(Emble_Scroller_View, "EmblemView");
    Bind(Title_Scroller_View, "TitleView");
    EmbleBaseObject = &Emble_Scroller_View->object();
    TitleBaseObject = &Title_Scroller_View->object();
    Bind(TopEmblem, "TopEmblem");
    Bind(TopTitle, "TopTitle");
    // Code 0 stands for no choice, and its picture is what `CheckEmblem` and `CheckTitle` compare
    // with.
    EmptyEmblem = Badges::PictureOf(EmblemType::Emblem, 0);
    EmptyTitle = Badges::PictureOf(EmblemType::Title, 0);
    Bind(TitleMenu, "TitleMenu");
    Bind(TopText, "TopText");
    Bind(SliderBarBack, "SliderBarBack");
    Bind(nameBoxLayer, "nameBoxLayer");
    for (const EmblemType type : kTypes) {
        const std::string_view suffix = type == EmblemType::Emblem ? "" : "2";
        NameBox& box = nameBox(type);
        Bind(box.box, fmt::format("nameBox{}", suffix));
        Bind(box.name, fmt::format("nameText{}", suffix));
        Bind(box.gain, fmt::format("gainBox{}", suffix));
        // Measured here, before `ChangeTextBox` first resizes the box. With a box of 200 and a
        // name of 160, `frame` is 40, the room that any name needs beside it.
        box.width = box.box->width();
        box.frame = box.width - box.name->rect().width();
        // The reference is to a member of this screen, so it stays valid as long as the screen
        // does.
        BindClick(fmt::format("nameBox{}", suffix),
                  [&box] { box.gain->object().SetActive(!box.gain->object().active()); });
    }
    Bind(GainNameText, "GainNameText");
    Bind(Gauge, "Gauge");
    Bind(GainNameText2, "GainNameText2");
    Bind(Gauge2, "Gauge2");
    TitleMenu->EnableTodo = false;
    TitleMenu->GetValueTodo = std::bind_front(&EmbleUI::TabmenuClick, this);
}

BadgeRecycleScrollView& EmbleUI::list(EmblemType type) const {
    if (type == EmblemType::Emblem)
        return *Emble_Scroller_View;
    return *Title_Scroller_View;
}

Object& EmbleUI::base(EmblemType type) const {
    return type == EmblemType::Emblem ? *EmbleBaseObject : *TitleBaseObject;
}

Image& EmbleUI::top(EmblemType type) const {
    return type == EmblemType::Emblem ? *TopEmblem : *TopTitle;
}

const SpritePtr& EmbleUI::empty(EmblemType type) const {
    return type == EmblemType::Emblem ? EmptyEmblem : EmptyTitle;
}

// Goes by the picture, not by the code: an emblem that is chosen but has no picture counts as
// none, since `ShowChoice` fell back to the empty one.
bool EmbleUI::CheckEmblem() const {
    return TopEmblem->sprite() != EmptyEmblem;
}

bool EmbleUI::CheckTitle() const {
    return TopTitle->sprite() != EmptyTitle;
}

void EmbleUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    // Read once before the loop, because starting the emblem list may change the flag while the
    // titles still need the same answer.
    const bool firstOpen = !list(EmblemType::Emblem).endFirstSet;
    for (const EmblemType type : kTypes) {
        base(type).SetActive(true);
        ShowChoice(type);
        // What the account came to own meanwhile is unlocked where it stands; it moves forward with the next title
        // that arrives while the screen is open. Both orders are settled now, as later titles join them from where
        // they stopped, but the titles' cells, which the first tab hides, are made when that tab is first shown.
        if (firstOpen)
            list(type).isStart(static_cast<int>(CSVManager::Rows(Badges::TableOf(type)).size()), type == kFirstTab);
        else
            ShowOwnership(type);
    }
    if (firstOpen)
        HasCheckTitleOrEmblem();
    // Comes last, since the loop switches both lists on; choosing the first tab leaves one
    // visible.
    TouchTopMenu(static_cast<int>(kFirstTab));
    UIManager::CloseWaiting();
}

void EmbleUI::OnClose() {
    // A second call on a closed screen would send the choice to the server again.
    if (!isOpen())
        return;
    UIBase::OnClose();
    OnClick_SetEmblemAndTitle();
}

void EmbleUI::OnClick_SetEmblemAndTitle() {
    SendToGameServer(QV_SAVE_MAINEMBLEM_NOTICE, Badges::Shown(EmblemType::Emblem), Badges::Shown(EmblemType::Title));
    if (auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>())
        room->MyTitleOREmblemChange();
    RedrawBadges();
}

void EmbleUI::RedrawBadges() {
    if (auto* page = UIManager::IfOpen<Lobby_MainUI>())
        page->UserInfoSetting();
}

void EmbleUI::HasCheckTitleOrEmblem() {
    for (const EmblemType type : kTypes) {
        if (list(type).endFirstSet)
            list(type).HasCheck();
    }
}

void EmbleUI::ShowOwnership(EmblemType type) {
    if (list(type).endFirstSet)
        list(type).ResetShowItem();
}

void EmbleUI::TouchTopMenu(int a) {
    TitleMenu->TouchButton(a);
}

void EmbleUI::TabmenuClick(int num) {
    // The tab's number is used as the type, so the order of the tabs has to follow the values of
    // `EmblemType`.
    const auto chosen = static_cast<EmblemType>(num);
    for (const EmblemType type : kTypes)
        base(type).SetActive(type == chosen);
    if (list(chosen).endFirstSet)
        list(chosen).ShowCells();
    TopText->SetTextId((chosen == EmblemType::Title ? kTitles : kEmblems).value);
    // The worn emblem counts as already touched, so a single touch takes it off.
    if (chosen == EmblemType::Emblem)
        LastTouch = Badges::Shown(chosen);
    // A box left open would belong to a cell of the tab that is now hidden.
    TouchBack();
}

void EmbleUI::BaseObjectOff() {
    for (const EmblemType type : kTypes)
        base(type).SetActive(false);
}

void EmbleUI::Touch(EmblemType type, int num, bool isHas) {
    if (isHas) {
        // A reference into the account, so the choice takes effect at once on this screen and the
        // main page.
        std::int32_t& shown = Badges::Shown(type);
        // The second touch in a row takes the entry off. With 5 worn and `LastTouch` 8, touching 5
        // keeps 5 and touching it again gives 0; a third touch puts it back on.
        shown = num == LastTouch && shown != 0 ? 0 : num;
        ShowChoice(type);
        RedrawBadges();
    }
    // Also set for an entry the player does not own: it gets the touch mark, but the choice stays.
    LastTouch = num;
    list(type).TouchCheck(num);
}

void EmbleUI::ShowChoice(EmblemType type) {
    const SpritePtr picture = Badges::PictureOf(type, Badges::Shown(type));
    top(type).SetSprite(picture ? picture : empty(type));
}

// With a box open, a touch on any cell closes it and opens no other, yet the choice in `Touch` has
// been made by then.
void EmbleUI::TouchCell(const Item_Emblem& cell) {
    Touch(cell.type, cell.itemCode, cell.isHas);
    const bool isAnyBoxOpen =
        std::ranges::any_of(kTypes, [this](EmblemType type) { return nameBox(type).box->object().active(); });
    if (isAnyBoxOpen)
        TouchBack();
    else
        OpenNameBox(cell);
}

void EmbleUI::OpenNameBox(const Item_Emblem& cell) {
    NameBox& box = nameBox(cell.type);
    // Dereferenced unchecked, so the cell's code must have a row in the table of its type.
    const CsvRow& row = *CSVManager::FindRow(Badges::TableOf(cell.type), "ID", cell.itemCode);
    box.name->SetText(ToUpper(Badges::NameOf(cell.type, cell.itemCode)));
    gainText(cell.type).SetTextId(row.Int("INFORMATION", 0));
    box.box->object().SetActive(true);
    box.gain->object().SetActive(false);

    // Under the cell, on the layer that moves with this list.
    nameBoxLayer->SetPosition(list(cell.type).GetComponent<ScrollView>()->content().position());
    const Vec2 cellPlace = nameBoxLayer->ToLocal(cell.rect().screenPosition());
    box.box->SetPosition(cellPlace + (cell.type == EmblemType::Emblem ? cell.NameBoxPositn : cell.NameBoxPositn2));
    box.gain->SetPosition(cell.GainBoxPositon);
    // An earlier fitting that is still waiting would resize the box for the previous cell.
    fitting_.Stop();
    fitting_ = StartRoutine(ChangeTextBox(cell.type, cell.isHas));
}

Routine EmbleUI::ChangeTextBox(EmblemType type, bool isHas) {
    // The new text needs a frame before its preferred size can be relied on.
    co_await NextFrame();
    NameBox& box = nameBox(type);
    // Never narrower than designed; a long name widens its box, and the acquisition box beyond it.
    const float nameWidth = std::max(box.width, box.name->rect().preferredSize().x + box.frame);
    box.box->SetWidth(nameWidth);
    box.gain->SetWidth(box.width);
    if (nameWidth > box.gain->width())
        box.gain->SetWidth(nameWidth + kGainBoxWider);
    gauge(type).SetFillAmount(isHas ? 1 : 0);

    // Both boxes stay inside the strip; the acquisition box lies in the name box.
    const float strip = SliderBarBack->width() / 2;
    const float widest = std::max(box.box->width(), box.gain->width()) / 2;
    const Vec2 place = box.box->position();
    // For a strip of 800 and a widest box of 360, x is held between -220 and 220, so 300 becomes
    // 220. The widest box must not exceed the strip, or the limits would cross.
    box.box->SetPosition({std::clamp(place.x, widest - strip, strip - widest), place.y});
}

void EmbleUI::TouchBack() {
    // A fitting still pending would go on to move and resize boxes that are closed.
    fitting_.Stop();
    for (const EmblemType type : kTypes) {
        nameBox(type).gain->object().SetActive(false);
        nameBox(type).box->object().SetActive(false);
    }
}

} // namespace corvane
