/*
 * Lets the player rearrange the touch buttons on a live template of them. Drags, sliders and the
 * hide choice change the template's own objects at once; the layouts in buttonDataList change only
 * when CreateButtonDic reads those objects back and SaveButtonData stores the result. A click on a
 * ButtonSettingDrag goes to ShowSelectButtons, which sets the selection that the sliders and the
 * hide choice then work on. Opening loads the stored layouts, and closing returns either to the
 * battle's HUD or to the lobby's options.
 */
#include "battle_scene/controls/button_setting_ui.h"

#include "battle_scene/hud/in_game_ui.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/window.h"
#include "foundation/helpers/enum_names.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/windows/lobby_option_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"

#include <cmath>

namespace corvane {
namespace {

constexpr TextId kNoticeTitle{18};
constexpr TextId kSaveQuestion{3205};
constexpr TextId kOK{15};
constexpr TextId kCancel{13};
constexpr TextId kSavedTitle{25};
constexpr TextId kSaved{1203};
// Half the width of a 16:9 screen of 1080 lines: 1080 * 16 / 9 / 2 = 960.
constexpr float kReferenceCentre = 960;
constexpr float kPercent = 100;
const Color kChosenText{0, 0, 0, 1};
const Color kOtherText{1, 1, 1, 1};

/// The buttons that a battle cannot do without, and the weapon panel, which is not faded.
bool CanBeHidden(eGameButtonType type) {
    return type != eGameButtonType::Shot && type != eGameButtonType::Interaction && type != eGameButtonType::Move &&
           type != eGameButtonType::WeaponInfo;
}

bool CanBeFaded(eGameButtonType type) {
    return type != eGameButtonType::WeaponInfo;
}

eGameButtonType TypeNamed(std::string_view name) {
    for (const auto& enumerator : kEnumerators<eGameButtonType>) {
        if (enumerator.name == name)
            return enumerator.value;
    }
    // A name that matches no enumerator counts as Shot.
    return eGameButtonType::Shot;
}

ButtonLayout::Slot SlotOf(int index) {
    return index == ButtonSettingUI::kSavedLayout ? ButtonLayout::Slot::Saved : ButtonLayout::Slot::Default;
}

int Percent(float slider) {
    // Rounded to the nearest whole number, so 0.557 is shown as 56.
    return static_cast<int>(std::lround(slider * kPercent));
}

} // namespace

REGISTER_COMPONENT(ButtonSettingDrag);
REGISTER_COMPONENT(ButtonState);
REGISTER_COMPONENT(ButtonSettingUI);

// Measures from the middle of the screen and divides by the scale to the reference height. On a
// 2400 x 1080 screen the scale is 1, so a pointer at x = 2200 gives 2200 - 1200 = 1000. For an
// anchored button 960 - 1200 = -240 is added, which gives 760: the distance from 1440, the middle
// of a 1920-wide screen laid against the right edge.
Vec3 ButtonSettingDrag::PositionUnder(Vec2 pointer, Vec2 screen, bool isAnchor) {
    const float k = screen.y / Window::kReferenceHeight;
    const float halfWidth = std::trunc(screen.x / 2);
    const float halfHeight = std::trunc(screen.y / 2);
    float x = (pointer.x - halfWidth) / k;
    if (isAnchor)
        x += kReferenceCentre - halfWidth / k;
    return {x, (pointer.y - halfHeight) / k, 0};
}

void ButtonSettingDrag::Attached() {
    type = TypeNamed(fields()["type"].AsString());
    nameIdx = fields()["nameIdx"].AsInt();
    isAnchor = fields()["isAnchor"].AsBool();
}

void ButtonSettingDrag::Created() {
    PointerEvents& pointer = PointerEvents::Of(object());
    // Cleared on the next press and not when the drag ends, so that a click reported after the
    // drag still finds it set.
    pointer.down.Add(this, [this](const Pointer&) { wasDragged_ = false; });
    pointer.clicked.Add(this, &ButtonSettingDrag::OnClick);
    pointer.dragBegan.Add(this, [this](const Pointer&) { isDrag = wasDragged_ = true; });
    pointer.dragged.Add(this, &ButtonSettingDrag::OnDrag);
    pointer.dragEnded.Add(this, [this](const Pointer&) { isDrag = false; });
}

void ButtonSettingDrag::Started() {
    ui = UIManager::FindUI<ButtonSettingUI>();
}

void ButtonSettingDrag::OnClick(const Pointer&) {
    // Letting go of a dragged button is no click.
    if (wasDragged_)
        return;
    isActive = !isActive;
    if (ui)
        ui->ShowSelectButtons(static_cast<int>(type), this);
}

void ButtonSettingDrag::OnDrag(const Pointer& pointer) {
    // Worked out afresh from the pointer instead of adding up movements, so no drift builds up.
    // The layout learns of the new place only when CreateButtonDic reads it.
    object().SetLocalPosition(PositionUnder(pointer.position, Window::size(), isAnchor));
}

void ButtonState::Attached() {
    num = fields()["num"].AsInt();
    state = fields()["state"].AsBool();
}

void ButtonSettingUI::OnCreate() {
    UIBase::OnCreate();
    Bind(Buttons, "Buttons");
    Bind(Icons, "IconTr");
    Bind(HideBtns, "HideBtns");
    Bind(HideTexts, "HideTexts");
    Bind(scaleSlider, "scaleSlider");
    Bind(opacitySlider, "opacitySlider");
    Bind(uiScaleCount, "uiScaleCount");
    Bind(uiOpacityCount, "uiOpacityCount");
    Bind(scaleObj, "scaleObj");
    Bind(opacityObj, "opacityObj");
    Bind(hideObj, "hideObj");
    Bind(controls, "controls");
    Bind(uiBtnName, "uiBtnName");
    scaleSlider->changed.Add(this, [this](float) { ChangeScale(); });
    opacitySlider->changed.Add(this, [this](float) { ChangeOpacity(); });
    BindClick("scaleDown", &ButtonSettingUI::OnClick_Scale, false);
    BindClick("scaleUp", &ButtonSettingUI::OnClick_Scale, true);
    BindClick("opacityDown", &ButtonSettingUI::OnClick_Opacity, false);
    BindClick("opacityUp", &ButtonSettingUI::OnClick_Opacity, true);
    BindClicks("HideBtns", &ButtonSettingUI::OnClick_Hide);
    BindClick("resetButton", &ButtonSettingUI::Onclick_Reset);
    BindClick("closeButton", &ButtonSettingUI::OnClick_Close, false);
    BindClick("saveButton", &ButtonSettingUI::OnClick_Close, true);
}

void ButtonSettingUI::OnOpen(const UIArgs& args) {
    // A battle has no top bar, and must not be given one.
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
        topBar->object().SetActive(false);
    UIBase::OnOpen(args);
    // Set by hand because ShowSelectButtons with a negative index clears the display but leaves
    // SelectedBtnIdx alone.
    SelectedBtnIdx = -1;
    ShowSelectButtons(-1, nullptr);
    LoadButtonData();
}

void ButtonSettingUI::OnClose() {
    if (auto* options = UIManager::FindUI(eUItype::Lobby_OptionUI))
        options->OnOpen();
    UIBase::OnClose();
}

// Set between frames: a property set while the pointer is handled would have the click handled twice.
void ButtonSettingUI::LateUpdate() {
    // `exchange` records the wanted side and returns the one last shown, so the property is
    // touched only when the side changes.
    if (std::exchange(shownControlsOnLeft_, areControlsOnLeft_) != areControlsOnLeft_)
        rect().SetProperty("controlsOnLeft", areControlsOnLeft_);
}

void ButtonSettingUI::LoadButtonData() {
    for (const int index : {kDefaultLayout, kSavedLayout}) {
        // A layout that is not in the preferences leaves its entry as it was instead of emptying
        // it.
        if (std::optional<ButtonLayout> stored = ButtonLayout::Load(SlotOf(index)))
            buttonDataList[index] = std::move(stored);
    }
    InitButtonPosition();
}

// Whichever branch runs, the buttons end up laid out: CreateButtonDic also reaches
// SetButtonPosition, by way of SaveButtonData.
void ButtonSettingUI::InitButtonPosition() {
    if (buttonDataList[kSavedLayout])
        SetButtonPosition(kSavedLayout);
    else if (buttonDataList[kDefaultLayout])
        SetButtonPosition(kDefaultLayout);
    else
        CreateButtonDic(kDefaultLayout);
}

// The template's objects are the source here. Scale and position come from the button, opacity
// from its face, and the hidden flag from whether its mark is active, so these must be up to date
// before the call.
void ButtonSettingUI::CreateButtonDic(int index) {
    ButtonLayout layout;
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        layout.buttons[i] = {.isHide = hiddenMarkOf(i).active() ? ButtonSettingData::kHidden : 0,
                             .btnScale = Buttons[i]->localScale().x,
                             .btnOpacity = faceOf(i).opacity(),
                             .btnPosition = Buttons[i]->localPosition()};
    }
    buttonDataList[index] = layout;
    SaveButtonData(index);
}

void ButtonSettingUI::SaveButtonData(int index) {
    if (buttonDataList[index])
        buttonDataList[index]->Store(SlotOf(index));
    SetButtonPosition(index);
}

void ButtonSettingUI::SetButtonPosition(int index) {
    // An empty entry falls back to the default layout; if that is empty too, the buttons stay as
    // they are.
    const std::optional<ButtonLayout>& chosen = buttonDataList[index] ? buttonDataList[index] : buttonDataList[0];
    if (!chosen)
        return;
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        const ButtonSettingData& data = chosen->buttons[i];
        Buttons[i]->SetLocalScale(Vec3{data.btnScale});
        Buttons[i]->SetLocalPosition(data.btnPosition);
        hiddenMarkOf(i).SetActive(!data.isVisible());
        // The drag component gets its own copy of the flag and the opacity; SetOption later reads
        // the flag from there.
        ButtonSettingDrag& drag = dragOf(i);
        drag.isHide = !data.isVisible();
        drag.opacity = data.btnOpacity;
    }
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        ShowOpacity(i, dragOf(i).opacity);
}

const ButtonLayout* ButtonSettingUI::layoutInForce() const {
    for (const int index : {kSavedLayout, kDefaultLayout}) {
        if (buttonDataList[index])
            return &*buttonDataList[index];
    }
    return nullptr;
}

void ButtonSettingUI::ShowOpacity(std::size_t button, float opacity) {
    faceOf(button).SetOpacity(opacity);
}

// Clears the frames, icons and controls first, then takes one of three ways. A negative index
// stops there. The index already selected is deselected, so a second click on a button closes its
// controls. Any other index becomes the selection and gets the controls that its type allows.
void ButtonSettingUI::ShowSelectButtons(int index, ButtonSettingDrag* obj) {
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        frameOf(i).SetActive(false);
        Icons[i]->SetActive(false);
    }
    scaleObj->SetActive(false);
    opacityObj->SetActive(false);
    hideObj->SetActive(false);
    controls->SetActive(false);
    uiBtnName->SetText("");
    if (index < 0)
        return;
    if (index == SelectedBtnIdx) {
        SelectedBtnIdx = -1;
        return;
    }
    SelectedBtnIdx = index;
    // Without a component the earlier `selectedBtn` stays, and the name below is taken from it.
    if (obj)
        selectedBtn = obj;
    const auto button = static_cast<std::size_t>(index);
    const auto type = static_cast<eGameButtonType>(index);
    // From the middle of the screen; a button of the right thumb counts from that of a 16:9 screen at the right edge.
    const float fromMiddle =
        Buttons[button]->localPosition().x + (dragOf(button).isAnchor ? Window::size().x / 2 - kReferenceCentre : 0);
    // The controls go to the side away from the button, so that they do not cover it. LateUpdate
    // passes the choice on to the screen.
    areControlsOnLeft_ = fromMiddle > 0;
    controls->SetActive(true);
    scaleObj->SetActive(true);
    opacityObj->SetActive(CanBeFaded(type));
    hideObj->SetActive(CanBeHidden(type));
    frameOf(button).SetActive(true);
    Icons[button]->SetActive(true);
    if (selectedBtn)
        uiBtnName->SetTextId(selectedBtn->nameIdx);
    // Has to follow the assignment of SelectedBtnIdx, since SetOption returns at once without a
    // selection.
    SetOption();
}

void ButtonSettingUI::SetOption() {
    if (SelectedBtnIdx < 0)
        return;
    const auto button = static_cast<std::size_t>(SelectedBtnIdx);
    // The inverse of ScaleOf: scale 1 puts the slider at 0.5, and 1.65 at 1. Likewise an opacity
    // of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. Notify::No keeps the sliders' handlers from writing to
    // the button that is merely being shown.
    scaleSlider->SetValue((Buttons[button]->localScale().x - 1) / kScaleRange + 0.5f, Notify::No);
    opacitySlider->SetValue((faceOf(button).opacity() - kMinOpacity) / kOpacityRange, Notify::No);
    uiScaleCount->SetText(std::to_string(static_cast<int>(scaleSlider->value() * kPercent)));
    uiOpacityCount->SetText(std::to_string(static_cast<int>(opacitySlider->value() * kPercent)));
    ShowHideChoice(dragOf(button).isHide);
}

// Moves only the slider; its `changed` handler, ChangeScale, then resizes the button. One step of
// 0.05 changes the scale by 0.05 * 1.3 = 0.065.
void ButtonSettingUI::OnClick_Scale(bool isIncrease) {
    if (SelectedBtnIdx >= 0)
        scaleSlider->SetValue(scaleSlider->value() + (isIncrease ? kSliderStep : -kSliderStep));
}

// Works through the slider as OnClick_Scale does; one step changes the opacity by 0.05 * 0.8 =
// 0.04.
void ButtonSettingUI::OnClick_Opacity(bool isIncrease) {
    if (SelectedBtnIdx >= 0)
        opacitySlider->SetValue(opacitySlider->value() + (isIncrease ? kSliderStep : -kSliderStep));
}

void ButtonSettingUI::ChangeScale() {
    if (SelectedBtnIdx < 0)
        return;
    // The clamp keeps the scale between 0.35 and 1.65 even if the slider reports a value beyond
    // its ends.
    const float value = std::clamp(scaleSlider->value(), 0.f, 1.f);
    uiScaleCount->SetText(std::to_string(Percent(value)));
    Buttons[static_cast<std::size_t>(SelectedBtnIdx)]->SetLocalScale(Vec3{ScaleOf(value)});
}

void ButtonSettingUI::ChangeOpacity() {
    if (SelectedBtnIdx < 0 || !selectedBtn)
        return;
    const float value = std::clamp(opacitySlider->value(), 0.f, 1.f);
    uiOpacityCount->SetText(std::to_string(Percent(value)));
    // The result lies between 0.2 and 1, so fading alone cannot make a button vanish.
    selectedBtn->opacity = OpacityOf(value);
    ShowOpacity(static_cast<std::size_t>(SelectedBtnIdx), selectedBtn->opacity);
}

void ButtonSettingUI::OnClick_Hide(int idx) {
    if (SelectedBtnIdx < 0 || !selectedBtn)
        return;
    // Choice 1 hides the button and choice 0 shows it.
    const bool isHidden = idx == 1;
    selectedBtn->isHide = isHidden;
    hiddenMarkOf(static_cast<std::size_t>(SelectedBtnIdx)).SetActive(isHidden);
    ShowHideChoice(isHidden);
}

void ButtonSettingUI::ShowHideChoice(bool isHidden) {
    for (std::size_t choice = 0; choice < HideBtns.size(); ++choice) {
        // Comparing the two flags lights exactly one choice: 1 when hidden, 0 when not.
        const bool isChosen = (choice == 1) == isHidden;
        HideBtns[choice]->child(0)->SetActive(isChosen);
        HideTexts[choice]->SetColor(isChosen ? kChosenText : kOtherText);
    }
}

// Shows the default layout without storing anything, so the saved one stays in place until the
// player saves.
void ButtonSettingUI::Onclick_Reset() {
    SetButtonPosition(kDefaultLayout);
    ShowSelectButtons(-1, nullptr);
    SelectedBtnIdx = -1;
}

void ButtonSettingUI::OnClick_Close(bool isSave) {
    if (isSave) {
        // Saving only asks here. The answer arrives in OnClick_Save, which calls this method again
        // with false to do the closing.
        UIManager::OpenTextUI(kNoticeTitle, kSaveQuestion, GetLanguageText(kOK), GetLanguageText(kCancel),
                              AnswerTo(this, &ButtonSettingUI::OnClick_Save));
        return;
    }
    if (InGameUI* hud = InGameUI::current(); hud && hud->isOpen()) {
        // The HUD rearranges its buttons before the editor closes, as the battle goes on with
        // them.
        hud->SetButtonPosition();
        OnClose();
        return;
    }
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>()) {
        topBar->object().SetActive(true);
        // Must be set before OnClick_Back, so that it is in place for whatever going back opens.
        Lobby_OptionUI::openType = Lobby_OptionUI::kOpenOnControls;
        topBar->OnClick_Back();
    } else {
        OnClose();
    }
}

void ButtonSettingUI::OnClick_Save(bool isOK) {
    if (isOK) {
        // Stored before OnClick_Close runs, so that the HUD's refresh there comes after the new
        // layout is in place.
        CreateButtonDic(kSavedLayout);
        UIManager::OpenTextUI(kSavedTitle, kSaved);
    }
    // Both answers close the editor; after a refusal the edits are not stored.
    OnClick_Close(false);
}

} // namespace corvane
