#pragma once

#include "engine/ui/widget_owner.h"
#include "foundation/records/game_enums.h"

namespace corvane {

class Dropdown;

/// The room screen's panel for one game mode (the field `mode`): its victory condition and whether the sides swap.
class GameRoom_Mode final : public WidgetOwner {
public:
    EGameModeType modeNum() const { return static_cast<EGameModeType>(fields()["mode"].AsInt()); }

    /// Only the captain can open the dropdowns.
    void Init(bool captainCheck, bool teamSwap, std::uint8_t condition);
    void ShowCondition(std::uint8_t condition);
    /// The dropdown item of a victory condition in this panel's mode.
    int SwitchCondition(std::uint8_t value) const;
    /// The dropdown item of a victory condition in each kind of mode; an unknown condition is item 0.
    static std::uint8_t Switch_SoloCondition(int value);
    static std::uint8_t Switch_TeamCondition(int value);
    static std::uint8_t Switch_ClanCondition(int value);
    static std::uint8_t Switch_TeamDeathCondition(int value);
    static std::uint8_t Switch_PracticeCondition(int value);
    void ShowTeamSwap(bool teamSwap);

    /// The player has picked this victory condition.
    Event<std::uint8_t> conditionChosen;
    Event<bool> teamSwapChosen;

private:
    void Attached() override;

    /// A clan room has its condition beside its mode.
    Ref<Dropdown> conditionBox;
    Ref<Dropdown> modeOptionBox;
};

/// Lets a dropdown be opened, or leaves it as a plain display without its arrow.
void SetChoosable(Dropdown& dropdown, bool isChoosable);

} // namespace corvane
