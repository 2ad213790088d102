#pragma once

#include "foundation/screens/ui_base.h"
#include "items/emblems/item_emblem.h"

namespace corvane {

class OptionButtons;

/// Lists every emblem and title, and lets the player choose one of each. The choice is saved on closing.
class EmbleUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    void TouchEmblem(int num, bool isHas) { Touch(EmblemType::Emblem, num, isHas); }
    void TouchTitle(int num, bool isHas) { Touch(EmblemType::Title, num, isHas); }
    /// Chooses the cell's entry, and opens or closes the box that names it.
    void TouchCell(const Item_Emblem& cell);
    void TouchTopMenu(int a);
    /// Closes the boxes.
    void TouchBack();
    void OnClick_SetEmblemAndTitle();
    /// Moves what the account has come to own to the front of the lists that have been built.
    void HasCheckTitleOrEmblem();
    /// Unlocks what the account has come to own where it stands in a list that has been built.
    void ShowOwnership(EmblemType type);
    bool CheckEmblem() const { return Badges::Shown(EmblemType::Emblem) != 0; }
    bool CheckTitle() const { return Badges::Shown(EmblemType::Title) != 0; }

private:
    struct Tab {
        Ref<BadgeRecycleScrollView> list;
        Ref<Image> chosen;
    };

    Tab& tab(EmblemType type) { return tabs_[static_cast<std::size_t>(type)]; }
    void TabmenuClick(int num);
    void Touch(EmblemType type, int num, bool isHas);
    void ShowChoice(EmblemType type);
    void OpenNameBox(const Item_Emblem& cell);
    static void RedrawBadges();

    std::array<Tab, 2> tabs_;
    Ref<OptionButtons> TitleMenu;
    Ref<Text> TopText;
    Ref<Rect> SliderBarBack;
    Ref<Rect> nameBoxLayer;
    Ref<Rect> nameBox_;
    Ref<Text> nameText_;
    Ref<Object> gainBox_;
    Ref<Text> GainNameText;
    Ref<Image> Gauge;
    /// Of both tabs.
    int LastTouch = -1;
};

} // namespace corvane
