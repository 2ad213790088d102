#pragma once

#include "engine/ui/sprite.h"
#include "foundation/lists/scroller_item.h"
#include "foundation/texts/language_manager.h"

namespace corvane {

class Image;
class InventoryUI;
class Text;

/// A cell of the inventory: one weapon, costume, character or web item, and what the player can do with it.
class Item_Inentory final : public ScrollerItem, public LanguageListener {
public:
    enum class ItemType { Non, All, Weapon, Equipitems, Chatacter, WebItem, end };

    struct Args {
        /// For a web item, its days left.
        int serial = 0;
        std::string code;
        Ref<InventoryUI> screen;
        ItemType type = ItemType::Non;
    };

    void GetmyInfo(const UIArgs& args) override;
    /// Reads from the account whether the thing is worn or needs repair.
    void CheckEquit();
    /// A costume with that serial looks as one not worn.
    void nonEquit(int serial);
    /// A costume looks worn when the main character wears it.
    void nonEquit() { CheckEquit(); }
    void VoidItem(bool show) { rect().SetOpacity(show ? 1 : 0); }
    /// Names are shown as the tables write them, so the text comes back as it went in.
    static std::string UpperString(std::string text) { return text; }
    /// Gives the cell the look of a costume worn by that force.
    void EquitShowDefault(int owner);
    /// Hides the repair mark of a weapon that is whole again; false while it is not.
    bool TurnOffRepair();
    void webItemUseSuccess();

    void TouchItem();
    void TouchUes();
    void TouchView();
    void TouchRepair();
    void TouchSell();
    void TouchDestory();

    ItemType T = ItemType::Non;
    int iasn = 0;
    std::string itemCode;
    bool _isEquip = false;
    /// The last loadout that holds a weapon, or the force that wears a costume; otherwise -1.
    int eqitNum = -1;

private:
    void Created() override;
    void LanguageChanged() override;
    void ShowWeapon();
    void ShowCostume();
    void ShowCharacter();
    void ShowWebItem();
    void ShowCount();
    void ShowThing(std::string_view name, SpritePtr picture);
    void SetTimeText(int days);
    void TouchWeapon();
    void TouchCostume();
    void TouchCharacter();
    bool CheckWeaponEquitCharacter(std::size_t slot) const;
    /// Shows the weapon put into the slot on the lobby character, and takes it out again when it cannot be shown.
    void SetWeaponeItem(std::size_t slot, const std::string& code, bool isThrow);
    int webCode() const;
    int webCount() const;
    bool isUsable() const;

    Ref<InventoryUI> I;
    Ref<Text> ItemName;
    Ref<Image> ItemImage;
    Ref<Object> UseButton;
    Ref<Object> weaponButtons_;
    Ref<Object> EquitShow;
    Ref<Text> TypeText;
    Ref<Object> TimeTextBack;
    Ref<Text> TimeLeft;
    Ref<Text> ItemCount;
    Ref<Object> RepairImage;
    int daysLeft_ = 0;
};

/// The name of a web item and its picture, if it has one.
std::pair<std::string, SpritePtr> DescribeWebItem(int code);

/// A cell that only names a force.
class Item_Ieven_Force final : public ScrollerItem {
public:
    struct Args {
        std::uint16_t forceNum = 0;
    };

    void GetmyInfo(const UIArgs& args) override;
    /// A force cell answers no touch: the force is chosen with its character.
    void TouchThis() {}

private:
    void Created() override;

    Ref<Text> Name;
};

} // namespace corvane
