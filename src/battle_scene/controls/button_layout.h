#pragma once

#include "engine/core/object.h"

namespace corvane {

/// The touch buttons. A name begins that button's preference keys.
enum class eGameButtonType { Shot, Reload, Sit, Jump, Zoom, Interaction, Set, Walk, Reverse, Move, WeaponInfo };

inline constexpr std::size_t kGameButtonCount = static_cast<std::size_t>(eGameButtonType::WeaponInfo) + 1;

/// One button of one layout.
struct ButtonSettingData {
    static constexpr int kHidden = 1;

    bool isVisible() const { return isHide != kHidden; }
    /// Places, scales and fades the button; showing it is the caller's decision.
    void ApplyTo(Object& button) const;

    int isHide = 0;
    float btnScale = 1;
    float btnOpacity = 1;
    Vec3 btnPosition{0};
};

/// An arrangement of the touch buttons, as the preferences keep it.
struct ButtonLayout {
    enum class Slot { Default, Saved };
    using Buttons = std::array<Ref<Object>, kGameButtonCount>;

    /// Nothing when that layout was never stored.
    static std::optional<ButtonLayout> Load(Slot slot);
    /// The player's own layout, else the default one, which the first call ever takes from `designed` and stores.
    static ButtonLayout InForce(const Buttons& designed);
    /// The buttons as they stand, none of them hidden.
    static ButtonLayout Of(const Buttons& buttons);
    void Store(Slot slot) const;

    ButtonSettingData& operator[](eGameButtonType type) { return buttons[static_cast<std::size_t>(type)]; }
    const ButtonSettingData& operator[](eGameButtonType type) const { return buttons[static_cast<std::size_t>(type)]; }

    std::array<ButtonSettingData, kGameButtonCount> buttons;
};

} // namespace corvane
