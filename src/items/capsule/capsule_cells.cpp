/*
 * Fills the cells of the capsule shop's lists of machines and prizes. The two larger cells take a
 * number or a prize, look its name up in the CapsuleShopList table and show the name with a
 * picture; a click then passes on what the cell was last given, to the shop screen or to an
 * information popup. The two recycled cells only show a name that they are handed.
 */
#include "items/capsule/capsule_cells.h"

#include "engine/core/data.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/lists/scroller_item.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/capsule/capsule_shop_ui.h"
#include "items/shop/popup_info.h"

namespace corvane {

/// A machine in a recycled list, which hands it the machine's name.
class Item_CapshuleBox final : public ScrollerItem {
public:
    void GetmyInfo(const UIArgs& args) override {
        // A recycled cell may still show the state of its previous entry, so both marks are reset
        // before the name is set.
        On->SetActive(false);
        Off->SetActive(true);
        if (const auto* name = args.As<std::string>())
            txt->SetText(*name);
    }

private:
    void Created() override {
        Bind(On, "On");
        Bind(Off, "Off");
        Bind(txt, "txt");
    }

    Ref<Object> On;
    Ref<Object> Off;
    Ref<Text> txt;
};

/// A prize in a recycled list, which hands it the prize's name.
class Item_CapShuleBoxItem final : public ScrollerItem {
public:
    void GetmyInfo(const UIArgs& args) override {
        if (const auto* name = args.As<std::string>())
            ItemName->SetText(*name);
    }

private:
    void Created() override { Bind(ItemName, "ItemName"); }

    Ref<Text> ItemName;
};

REGISTER_COMPONENT(Item_CapshuleBox);
REGISTER_COMPONENT(Item_CapShuleBoxItem);
REGISTER_COMPONENT(CapsuleListObj);
REGISTER_COMPONENT(CapsuleItemObj);

void ShowPrizePicture(Image& image, std::uint8_t prizeType, const std::string& name) {
    // Serial prizes use their name as it is; for others a " (1)" is removed first, so "Potion (1)"
    // and "Potion" share one picture.
    ShowPicture(image, IsSerialPrize(prizeType) ? UIBase::GetShopImage("Weapon", name, true)
                                                : UIBase::GetShopImage("Item", Replace(name, " (1)", ""), true));
}

void CapsuleListObj::Created() {
    Bind(uiText, "uiText");
    Bind(uiImage, "uiImage");
    // The cell needs a Button beside it, as the pointer is used unchecked.
    GetComponent<Button>()->clicked.Add(this, &CapsuleListObj::Onclick_Item);
}

void CapsuleListObj::SetData(int number) {
    machineNo = number;
    const std::string name = ToUpper(CSVManager::GetStringItem(CSVList::CapsuleShopList, "MACHIN_NO", number, "NAME"));
    // The placeholder is for the text only; the picture is still looked up by the empty name.
    uiText->SetText(name.empty() ? "NoName" : name);
    ShowPicture(*uiImage, UIBase::GetShopImage("Capsule", name, false));
    // The parity of the number decides: machine 3 is marked as cash, machine 4 is not.
    rect().SetProperty("isCash", number % 2 != 0);
}

void CapsuleListObj::ShowSelected(int selectedNo) {
    // Compares with the number from SetData, so that has to be called first.
    rect().SetProperty("selected", machineNo == selectedNo);
}

void CapsuleListObj::Onclick_Item() {
    // The cell has to sit somewhere below a CapsuleShopUI, which keeps the selection.
    object().GetComponentInParent<CapsuleShopUI>()->SelectMachine(machineNo);
}

void CapsuleItemObj::Created() {
    Bind(uiText, "uiText");
    Bind(uiImage, "uiImage");
    GetComponent<Button>()->clicked.Add(this, &CapsuleItemObj::Onclick_Item);
}

void CapsuleItemObj::SetData(const SUB_CAPSULE_INFO& prize) {
    // A copy is kept, because the click that needs it comes later.
    item = prize;
    const std::string name = CSVManager::GetStringItem(CSVList::CapsuleShopList, "CID", item.cid, "NAME");
    uiText->SetText(ToUpper(name));
    // The picture is looked up by the name as the table has it, not by the capitals shown as text.
    ShowPrizePicture(*uiImage, item.type, name);
}

void CapsuleItemObj::Onclick_Item() {
    // If the popup does not open, the click does nothing.
    if (auto* popup = UIManager::OpenUI<Popup_Info>())
        popup->SetData(item);
}

} // namespace corvane
