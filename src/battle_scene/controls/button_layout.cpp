/*
 * Keeps arrangements of the touch buttons in the preferences, one key per button, field and slot.
 * Store writes a layout and Load reads it back, both building their keys with KeyOf. InForce picks
 * the layout to use and records the designed one when neither slot is filled.
 */
#include "battle_scene/controls/button_layout.h"

#include "engine/platform/preferences.h"
#include "engine/ui/rect.h"
#include "foundation/helpers/enum_names.h"

#include <fmt/format.h>

namespace corvane {
namespace {

std::string KeyOf(eGameButtonType type, std::string_view field, ButtonLayout::Slot slot) {
    // The saved x of Shot, for example, is under "ShotPosX2_1". Renaming an enumerator or
    // renumbering Slot would orphan the layouts already stored.
    return fmt::format("{}{}2_{}", EnumName(type), field, static_cast<int>(slot));
}

} // namespace

void ButtonSettingData::ApplyTo(Object& button) const {
    button.SetLocalScale(Vec3{btnScale});
    button.SetLocalPosition(btnPosition);
    button.GetComponent<Rect>()->SetOpacity(btnOpacity);
}

std::optional<ButtonLayout> ButtonLayout::Load(Slot slot) {
    // One key answers for the whole layout, because Store writes the fields of all buttons
    // together.
    if (!Preferences::Has(KeyOf(eGameButtonType::Shot, "PosX", slot)))
        return std::nullopt;
    ButtonLayout layout;
    for (const auto& enumerator : kEnumerators<eGameButtonType>) {
        const eGameButtonType type = enumerator.value;
        const auto number = [&](std::string_view field) { return Preferences::GetFloat(KeyOf(type, field, slot)); };
        // The "Active" key holds isHide, so a 1 there means hidden, not shown.
        layout[type] = {.isHide = Preferences::GetInt(KeyOf(type, "Active", slot)),
                        .btnScale = number("Scale"),
                        .btnOpacity = number("Opacity"),
                        .btnPosition = {number("PosX"), number("PosY"), number("PosZ")}};
    }
    return layout;
}

ButtonLayout ButtonLayout::InForce(const Buttons& designed) {
    // The order is the precedence: the player's own layout wins over the default one.
    for (const Slot slot : {Slot::Saved, Slot::Default}) {
        if (const std::optional<ButtonLayout> stored = Load(slot))
            return *stored;
    }
    ButtonLayout first = Of(designed);
    // Once stored, this layout is what later calls find, so a later change to `designed` has no
    // effect on them.
    first.Store(Slot::Default);
    return first;
}

ButtonLayout ButtonLayout::Of(const Buttons& buttons) {
    ButtonLayout layout;
    // The index is the enumerator's value, so `buttons` has to be in the order of eGameButtonType.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        layout.buttons[i] = {.btnScale = buttons[i]->localScale().x,
                             .btnOpacity = buttons[i]->GetComponent<Rect>()->opacity(),
                             .btnPosition = buttons[i]->localPosition()};
    }
    return layout;
}

void ButtonLayout::Store(Slot slot) const {
    for (const auto& [type, name] : kEnumerators<eGameButtonType>) {
        const ButtonSettingData& data = (*this)[type];
        Preferences::SetFloat(KeyOf(type, "PosX", slot), data.btnPosition.x);
        Preferences::SetFloat(KeyOf(type, "PosY", slot), data.btnPosition.y);
        Preferences::SetFloat(KeyOf(type, "PosZ", slot), data.btnPosition.z);
        Preferences::SetInt(KeyOf(type, "Active", slot), data.isHide);
        Preferences::SetFloat(KeyOf(type, "Scale", slot), data.btnScale);
        Preferences::SetFloat(KeyOf(type, "Opacity", slot), data.btnOpacity);
    }
}

} // namespace corvane
