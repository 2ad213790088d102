#pragma once

#include "battle_scene/controls/button_layout.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

class ButtonSettingUI;
class Slider;
class Text;
struct Pointer;

/// One button of the layout editor: it is dragged into place, and a click selects it.
class ButtonSettingDrag final : public Component {
public:
    /// Where a button lands under the pointer, on the 1080-line reference. A button of the right thumb counts from
    /// the middle of a 16:9 screen on the right edge.
    static Vec3 PositionUnder(Vec2 pointer, Vec2 screen, bool isAnchor);

    eGameButtonType type = eGameButtonType::Shot;
    /// The button's name in the language table.
    int nameIdx = 0;
    bool isAnchor = false;
    float opacity = 1;
    bool isHide = false;
    bool isDrag = false;
    bool isActive = false;

private:
    void Attached() override;
    void Created() override;
    void Started() override;
    void OnClick(const Pointer& pointer);
    void OnDrag(const Pointer& pointer);

    Ref<ButtonSettingUI> ui;
    bool wasDragged_ = false;
};

/// Marks a button of a scene with a number and a flag.
class ButtonState final : public Component {
public:
    int num = 0;
    bool state = false;

private:
    void Attached() override;
};

/// The editor of the battle's touch buttons: the player drags, scales, fades and hides them, and keeps the result as
/// the saved layout. Its own arrangement is the default layout, which the battle HUD takes from here too.
class ButtonSettingUI final : public UIBase {
public:
    static constexpr float kMinScale = 0.35f;
    static constexpr float kScaleRange = 1.3f;
    static constexpr float kMinOpacity = 0.2f;
    static constexpr float kOpacityRange = 0.8f;
    static constexpr float kSliderStep = 0.05f;
    static constexpr int kDefaultLayout = 0;
    static constexpr int kSavedLayout = 1;

    /// The scale that a slider value stands for, and back.
    static float ScaleOf(float slider) { return (slider - 0.5f) * kScaleRange + 1; }
    static float OpacityOf(float slider) { return slider * kOpacityRange + kMinOpacity; }

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    /// Reads both stored layouts and shows the one in force; the first call ever stores this template's arrangement.
    void LoadButtonData();
    void InitButtonPosition();
    /// Records the buttons as they stand as that layout, stores and shows it.
    void CreateButtonDic(int index);
    void SaveButtonData(int index);
    void SetButtonPosition(int index);
    /// The saved layout, else the default one; nothing before LoadButtonData.
    const ButtonLayout* layoutInForce() const;

    void ShowSelectButtons(int index, ButtonSettingDrag* obj);
    void SetOption();

    void OnClick_Scale(bool isIncrease);
    void OnClick_Opacity(bool isIncrease);
    void ChangeScale();
    void ChangeOpacity();
    void OnClick_Hide(int idx);
    void Onclick_Reset();
    void OnClick_Close(bool isSave);
    void OnClick_Save(bool isOK);

    int SelectedBtnIdx = -1;
    /// Entry 0 is the default layout and entry 1 the saved one; they last as long as the screen.
    std::array<std::optional<ButtonLayout>, 2> buttonDataList;

private:
    void LateUpdate() override;
    Object& frameOf(std::size_t button) const { return *Buttons[button]->child(1); }
    Object& hiddenMarkOf(std::size_t button) const { return *Buttons[button]->child(2); }
    /// The button's face, whose alpha is the button's opacity.
    Rect& faceOf(std::size_t button) const { return *Buttons[button]->child(0)->GetComponent<Rect>(); }
    ButtonSettingDrag& dragOf(std::size_t button) const { return *Buttons[button]->GetComponent<ButtonSettingDrag>(); }
    void ShowOpacity(std::size_t button, float opacity);
    void ShowHideChoice(bool isHidden);

    ButtonLayout::Buttons Buttons;
    std::array<Ref<Object>, kGameButtonCount> Icons;
    std::array<Ref<Object>, 2> HideBtns;
    std::array<Ref<Text>, 2> HideTexts;
    Ref<Slider> scaleSlider;
    Ref<Slider> opacitySlider;
    Ref<Text> uiScaleCount;
    Ref<Text> uiOpacityCount;
    Ref<Object> scaleObj;
    Ref<Object> opacityObj;
    Ref<Object> hideObj;
    Ref<Object> controls;
    Ref<Text> uiBtnName;
    Ref<ButtonSettingDrag> selectedBtn;
    bool areControlsOnLeft_ = false;
    bool shownControlsOnLeft_ = false;
};

} // namespace corvane
