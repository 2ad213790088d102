/*
 * Runs the shop tab where characters and costumes are tried on before they are bought. Created
 * loads the offers once, Init starts a visit with nothing selected, and a click on a cell arrives
 * through SelectItem. The selection is one character code and a separate list of costumes; the
 * costumes alone feed the bonus figures, the two totals and the joint purchase. Once the tab is
 * set up, a change to the selection has to be followed by ShowSelection, or the cells and totals
 * go stale.
 */
#include "items/shop/character_shop_ui.h"

#include "battle/costume/equip_manager.h"
#include "battle_scene/tutorial/tutorial.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/shop/item_facts.h"
#include "items/shop/offer_cells.h"
#include "lobby/main_page/lobby_main_ui.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr int kLastFilter = static_cast<int>(equipType::Accessory);
constexpr int kFiltersInView = 5;
constexpr float kFilterWidth = 240;
constexpr TextId kFirstFilterName{31};

bool HasCode(const std::vector<CharacterShopItem>& offers, const std::string& code) {
    return std::ranges::count(offers, code, &CharacterShopItem::itemCode) > 0;
}

} // namespace

REGISTER_COMPONENT(CharacterShopUI);

void CharacterShopUI::Created() {
    OfferTab::Created();
    Bind(filterViewTr, "filterViewTr");
    Bind(uiSPPrice, "uiSPPrice");
    Bind(uiCashPrice, "uiCashPrice");
    Bind(equipStats, "equipStats");
    Bind(uiSpeed, "uiSpeed");
    Bind(uiPoint, "uiPoint");
    Bind(uiHeadshot, "uiHeadshot");
    Bind(uiUpperBody, "uiUpperBody");
    Bind(uiLowerBody, "uiLowerBody");
    BindClick("nextFilterButton", &CharacterShopUI::OnClick_RightBtn);
    BindClick("statsButton", &CharacterShopUI::OnClcik_EquipInfo);
    BindClick("resetButton", &CharacterShopUI::OnClick_Reset);
    BindClick("buyAllButton", &CharacterShopUI::OnClick_AllBuy);

    // A costume code is kept once, with the first row that names it; characters are kept even when
    // their code repeats. HasCode reads the code before the offer is moved from.
    for (CharacterShopItem& offer : LoadCharacterOffers(CSVManager::Rows(CSVList::CharacterShopList))) {
        if (offer.isCharacter() || !HasCode(originItemList, offer.itemCode))
            originItemList.push_back(std::move(offer));
    }
    // Cheapest first; offers of equal price stay in the order of the table.
    std::ranges::stable_sort(originItemList, {}, &CharacterShopItem::firstPrice);
}

void CharacterShopUI::Init(LobbyShopUI&) {
    equipStats->SetActive(false);
    selectedItemList.clear();
    SelectedCharacter.clear();
    // This may run again on a later visit, so everything it builds is reset rather than added to.
    // The selection is emptied before the filter is chosen and the totals are worked out.
    InitFilterPos();
    SetFilterName();
    CreateFilterObj();
    OnClick_Filter(static_cast<int>(equipType::Character));
    SetEquipInfo();
    SetPrice();
}

void CharacterShopUI::RefreshItems() {
    // During the tutorial, characters sold for cash are left out of the list, while cash costumes
    // stay in it.
    const auto isListed = [this](const CharacterShopItem& offer) {
        return static_cast<int>(offer.itemType) == curFilterType &&
               !(offer.isCharacter() && offer.isCash && Tutorial::IsTutorial());
    };
    FillCells<CharacterItemObj>(
        *itemViewTr, "UI/Shop/CharacterItemObj", originItemList | std::views::filter(isListed),
        [this](CharacterItemObj& cell, const CharacterShopItem& offer) { cell.SetData(offer, IsSelected(offer)); });
}

// The offer is taken by value, so it stays intact while the selection is edited and the cells are
// filled again.
void CharacterShopUI::SelectItem(CharacterShopItem offer, bool isBuy) {
    if (offer.isCharacter())
        SelectCharacter(offer, isBuy);
    else
        SelectCostume(offer, isBuy);
    ShowSelection();
}

// Takes off the costumes only; the selected character stays selected.
void CharacterShopUI::OnClick_Reset() {
    selectedItemList.clear();
    TryOn();
    ShowSelection();
}

void CharacterShopUI::OnClick_RightBtn() {
    // Filters count from 1, so the remainder wraps the last one round to 1 and moves any other on
    // by one.
    OnClick_Filter(curFilterType % kLastFilter + 1);
    // Scrolls just far enough to bring the chosen filter in as the last of five: filter 7 gives (7
    // - 5) * 240 = 480, and filters 1 to 5 give 0.
    filterViewTr->SetOffset(static_cast<float>(std::max(0, curFilterType - kFiltersInView)) * kFilterWidth);
}

void CharacterShopUI::OnClick_AllBuy() {
    if (!selectedItemList.empty())
        UIManager::OpenUI(eUItype::Popup_PurchaseAll);
}

void CharacterShopUI::OnClcik_EquipInfo() {
    equipStats->SetActive(!equipStats->active());
}

void CharacterShopUI::SelectCharacter(const CharacterShopItem& offer, bool isBuy) {
    // A second click on the selected character clears the code, but a click to buy keeps it. The
    // condition covers both tests before the choice is made.
    SelectedCharacter = SelectedCharacter != offer.itemCode || isBuy ? offer.itemCode : std::string{};
    // The costumes go whether the character is being selected or deselected. Deselecting stops
    // below, so no other character is spawned then.
    selectedItemList.clear();
    if (SelectedCharacter.empty() || !Lobby_MainUI::Instance)
        return;
    Lobby_MainUI::Instance->SpawnCharacter(offer.itemName, true);
    Lobby_MainUI::Instance->CharacterObjSetting(PageState::Shop);
}

void CharacterShopUI::SelectCostume(const CharacterShopItem& offer, bool isBuy) {
    // This must be read before the erase, which can remove the offer itself. Deselecting relies on
    // an offer conflicting with itself, because nothing else here takes it out of the list.
    const bool wasSelected = HasCode(selectedItemList, offer.itemCode);
    std::erase_if(selectedItemList, [&](const CharacterShopItem& worn) { return worn.ConflictsWith(offer); });
    if (!wasSelected || isBuy)
        selectedItemList.push_back(offer);
    TryOn();
}

bool CharacterShopUI::IsSelected(const CharacterShopItem& offer) const {
    return offer.itemCode == SelectedCharacter || HasCode(selectedItemList, offer.itemCode);
}

// Hands over the complete list of codes each time, not just the change; after a reset that list is
// empty.
void CharacterShopUI::TryOn() {
    std::vector<std::string> codes;
    for (const CharacterShopItem& offer : selectedItemList)
        codes.push_back(offer.itemCode);
    EquipManager::SetLobbyCloth(codes);
}

void CharacterShopUI::ShowSelection() {
    RefreshItems();
    SetEquipInfo();
    SetPrice();
}

void CharacterShopUI::SetEquipInfo() {
    // Summed afresh from zero on each call, so a costume that was taken off leaves nothing behind.
    CostumeBonus total;
    for (const CharacterShopItem& offer : selectedItemList)
        total.Add(offer.itemCode);
    uiSpeed->SetText(SpeedText(total.speed));
    uiPoint->SetText(PercentText(total.point));
    uiHeadshot->SetText(PercentText(total.head));
    uiUpperBody->SetText(PercentText(total.upperBody));
    uiLowerBody->SetText(PercentText(total.lowerBody));
}

void CharacterShopUI::SetFilterName() {
    filterNames.clear();
    // Entry 0 is the caption of filter 1: the texts run from 31 upwards, one for each filter.
    for (int kind = 0; kind < kLastFilter; ++kind)
        filterNames.emplace_back(kFirstFilterName.value + kind);
}

void CharacterShopUI::CreateFilterObj() {
    // Buttons beyond the last caption are hidden, and the second test keeps them from reading past
    // the end of filterNames.
    for (std::size_t i = 0; i < filterObjs.size(); ++i) {
        filterObjs[i]->object().SetActive(i < filterNames.size());
        if (i < filterNames.size())
            filterObjs[i]->caption()->SetTextId(filterNames[i].value);
    }
}

void CharacterShopUI::InitFilterPos() {
    filterViewTr->ScrollToStart();
}

void CharacterShopUI::SetPrice() {
    int sp = 0;
    int cash = 0;
    for (const CharacterShopItem& offer : selectedItemList)
        (GetPriceType(offer) ? cash : sp) += GetPrice(offer);
    uiSPPrice->SetText(ThousandsText(sp));
    uiCashPrice->SetText(ThousandsText(cash));
}

} // namespace corvane
