#include "items/emblems/emble_ui.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/windows/option_buttons.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "network/send.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr TextId kEmblems{1300};
constexpr TextId kTitles{1301};
constexpr std::array kTypes{EmblemType::Emblem, EmblemType::Title};

} // namespace

REGISTER_COMPONENT(EmbleUI);

void EmbleUI::OnCreate() {
    UIBase::OnCreate();
    Bind(tab(EmblemType::Emblem).list, "EmblemView");
    Bind(tab(EmblemType::Emblem).chosen, "TopEmblem");
    Bind(tab(EmblemType::Title).list, "TitleView");
    Bind(tab(EmblemType::Title).chosen, "TopTitle");
    Bind(TitleMenu, "TitleMenu");
    Bind(TopText, "TopText");
    Bind(SliderBarBack, "SliderBarBack");
    Bind(nameBoxLayer, "nameBoxLayer");
    Bind(nameBox_, "nameBox");
    Bind(nameText_, "nameText");
    Bind(gainBox_, "gainBox");
    Bind(GainNameText, "GainNameText");
    Bind(Gauge, "Gauge");
    BindClick("nameBox", [this] { gainBox_->SetActive(!gainBox_->active()); });
    TitleMenu->EnableTodo = false;
    TitleMenu->GetValueTodo = std::bind_front(&EmbleUI::TabmenuClick, this);
}

void EmbleUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    const bool firstOpen = !tab(EmblemType::Emblem).list->endFirstSet;
    for (const EmblemType type : kTypes) {
        tab(type).list->object().SetActive(true);
        ShowChoice(type);
        // What the account came to own meanwhile is unlocked where it stands; it moves forward with the next title
        // that arrives while the screen is open.
        if (firstOpen)
            tab(type).list->isStart(static_cast<int>(CSVManager::Rows(Badges::TableOf(type)).size()));
        else
            ShowOwnership(type);
    }
    if (firstOpen)
        HasCheckTitleOrEmblem();
    TouchTopMenu(0);
    UIManager::CloseWaiting();
}

void EmbleUI::OnClose() {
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
    for (const Tab& each : tabs_) {
        if (each.list->endFirstSet)
            each.list->HasCheck();
    }
}

void EmbleUI::ShowOwnership(EmblemType type) {
    if (tab(type).list->endFirstSet)
        tab(type).list->ResetShowItem();
}

void EmbleUI::TouchTopMenu(int a) {
    TitleMenu->TouchButton(a);
}

void EmbleUI::TabmenuClick(int num) {
    const auto chosen = static_cast<EmblemType>(num);
    for (const EmblemType type : kTypes)
        tab(type).list->object().SetActive(type == chosen);
    TopText->SetTextId((chosen == EmblemType::Title ? kTitles : kEmblems).value);
    if (chosen == EmblemType::Emblem)
        LastTouch = Badges::Shown(chosen);
    TouchBack();
}

void EmbleUI::Touch(EmblemType type, int num, bool isHas) {
    if (isHas) {
        std::int32_t& shown = Badges::Shown(type);
        shown = num == LastTouch && shown != 0 ? 0 : num;
        ShowChoice(type);
        RedrawBadges();
    }
    LastTouch = num;
    tab(type).list->TouchCheck(num);
}

void EmbleUI::ShowChoice(EmblemType type) {
    const SpritePtr picture = Badges::PictureOf(type, Badges::Shown(type));
    tab(type).chosen->SetSprite(picture ? picture : Badges::PictureOf(type, 0));
}

void EmbleUI::TouchCell(const Item_Emblem& cell) {
    Touch(cell.type, cell.itemCode, cell.isHas);
    if (nameBox_->object().active())
        TouchBack();
    else
        OpenNameBox(cell);
}

void EmbleUI::OpenNameBox(const Item_Emblem& cell) {
    const CsvRow& row = *CSVManager::FindRow(Badges::TableOf(cell.type), "ID", cell.itemCode);
    nameText_->SetText(ToUpper(Badges::NameOf(cell.type, cell.itemCode)));
    GainNameText->SetTextId(row.Int("INFORMATION", 0));
    Gauge->SetFillAmount(cell.isHas ? 1 : 0);
    nameBox_->object().SetActive(true);

    // Just under the cell, and inside the strip, on the layer that moves with this list.
    nameBoxLayer->SetPosition(tab(cell.type).list->GetComponent<ScrollView>()->content().position());
    const Vec2 center = nameBoxLayer->ToLocal(cell.rect().screenPosition());
    const float reach = (SliderBarBack->width() - nameBox_->width()) / 2;
    nameBox_->SetPosition(
        {std::clamp(center.x, -reach, reach), center.y - (cell.rect().height() + nameBox_->height()) / 2});
}

void EmbleUI::TouchBack() {
    gainBox_->SetActive(false);
    nameBox_->object().SetActive(false);
}

} // namespace corvane
