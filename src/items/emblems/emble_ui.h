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
    /// Closes the boxes of both tabs.
    void TouchBack();
    /// Hides both lists.
    void BaseObjectOff();
    void OnClick_SetEmblemAndTitle();
    /// Moves what the account has come to own to the front of the lists that have been built.
    void HasCheckTitleOrEmblem();
    /// Unlocks what the account has come to own where it stands in a list that has been built.
    void ShowOwnership(EmblemType type);
    /// Whether an emblem shows on top.
    bool CheckEmblem() const;
    bool CheckTitle() const;

private:
    /// The name box of a tab and the box under it that tells how the entry is gained.
    struct NameBox {
        Ref<Rect> box;
        Ref<Text> name;
        Ref<Rect> gain;
        /// As designed, and the part of it beside the name.
        float width = 0;
        float frame = 0;
    };

    BadgeRecycleScrollView& list(EmblemType type) const;
    Object& base(EmblemType type) const;
    Image& top(EmblemType type) const;
    const SpritePtr& empty(EmblemType type) const;
    NameBox& nameBox(EmblemType type) { return type == EmblemType::Emblem ? emblemBox_ : titleBox_; }
    Text& gainText(EmblemType type) const { return type == EmblemType::Emblem ? *GainNameText : *GainNameText2; }
    Image& gauge(EmblemType type) const { return type == EmblemType::Emblem ? *Gauge : *Gauge2; }
    void TabmenuClick(int num);
    void Touch(EmblemType type, int num, bool isHas);
    void ShowChoice(EmblemType type);
    void OpenNameBox(const Item_Emblem& cell);
    /// One frame after a name box opens: both boxes fit the name and stay inside the strip.
    Routine ChangeTextBox(EmblemType type, bool isHas);
    static void RedrawBadges();

    Ref<Emblem_RecycleScrollView> Emble_Scroller_View;
    Ref<Title_RecycleScrollView> Title_Scroller_View;
    Ref<Object> EmbleBaseObject;
    Ref<Object> TitleBaseObject;
    Ref<Image> TopEmblem;
    Ref<Image> TopTitle;
    /// Shown on top when no emblem or title is chosen.
    SpritePtr EmptyEmblem;
    SpritePtr EmptyTitle;
    Ref<OptionButtons> TitleMenu;
    Ref<Text> TopText;
    Ref<Rect> SliderBarBack;
    Ref<Rect> nameBoxLayer;
    NameBox emblemBox_;
    NameBox titleBox_;
    // The texts and gauges of the two tabs' acquisition boxes.
    Ref<Text> GainNameText;
    Ref<Image> Gauge;
    Ref<Text> GainNameText2;
    Ref<Image> Gauge2;
    RoutineHandle fitting_;
    /// Of both tabs.
    int LastTouch = -1;
};

} // namespace corvane
