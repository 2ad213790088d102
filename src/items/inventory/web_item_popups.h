#pragma once

#include "foundation/screens/ui_base.h"

// The popups that finish the use of a web item.
namespace corvane {

/// Uses several items of a stack, each after the answer to the one before.
class Popup_ItemUse final : public UIBase {
public:
    void OnCreate() override;
    void GetInfo(int code, Object& CallItem, int MaxCount);
    void countButtonTouch(bool isAdd);
    void useButtonTouch();
    void CloseButtonTouch();
    /// Holding plus or minus steps again and again until it is let go.
    void OnTouchingOKButton();
    void OnTouchingCansleButton();
    void OffTouchingOKButton();
    void OffTouchingCansleButton();
    /// One use has succeeded.
    void SubtractionCout();

private:
    void BindStepButton(std::string_view name, bool isAdd);
    void StartRepeat(bool isAdd);
    Routine AotuChange(bool isAdd);
    void SetCount(int count);
    void UseItemsMany();

    Ref<Image> Imagesprite;
    Ref<Text> Name;
    Ref<Text> CountText;
    Ref<Object> Caller;
    int itemCode = 0;
    int useCount = 0;
    int Max = 0;
    RoutineHandle useItem;
    /// The press has stepped by being held, so its release does not step again.
    bool hasRepeated_ = false;
};

/// Lets the player pick the nickname's colour.
class Popup_ColorCodeName final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void TouchColorButton(int num);
    void TouchOK();
    void TouchCansle() { OnClose(); }

private:
    Image& SwatchOf(int num) const;

    std::vector<Ref<Button>> ColorBox;
    Ref<Text> UserName;
    Ref<Rect> SelectColor;
    int selectNum = 0;
};

} // namespace corvane
