#pragma once

#include "engine/core/component.h"

namespace corvane {
class Image;
class Text;
} // namespace corvane

namespace corvane::inline Tavo {

/// The player's hit points, as a number and a bar.
class HPUI final : public Component {
public:
    /// For a hit (`attackCheck`) the number blinks and the bar sinks; otherwise it is set at once.
    void Attack(int hp, bool attackCheck);

private:
    static constexpr Color cGreen{0.5f, 0.78431374f, 0.25f, 1};
    static constexpr int kFullBar = 100;

    void Created() override;
    void SetBar(int hp);
    Routine Blink();
    Routine LowerBar(int hp);

    Ref<Text> Hp;
    Ref<Image> hpBar;
    Ref<Image> hpColor;
    int barPoints_ = kFullBar;
};

} // namespace corvane::inline Tavo
