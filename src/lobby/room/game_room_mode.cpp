/*
 * Shows a mode's victory condition and team swap in two dropdowns, and raises an event when the
 * player picks another item. RoomRules translates between conditions and items in both directions,
 * by the panel's mode. Values set from code are shown without notifying, so only picks lead to the
 * events.
 */
#include "lobby/room/game_room_mode.h"

#include "engine/ui/dropdown.h"
#include "lobby/room/room_rules.h"

#include <limits>

namespace corvane {

using enum EGameModeType;

namespace {

constexpr int kSwapItem = 0;
constexpr int kNoSwapItem = 1;

// The range is tested before the value is narrowed: 257 would otherwise turn into 1 and show the
// item of condition 1.
std::uint8_t ItemIn(EGameModeType mode, int value) {
    if (value < 0 || value > std::numeric_limits<std::uint8_t>::max())
        return 0;
    return static_cast<std::uint8_t>(RoomRules::ItemOfCondition(mode, static_cast<std::uint8_t>(value)));
}

} // namespace

REGISTER_COMPONENT(GameRoom_Mode);

// Not Created: the room screen fills panels that it has not shown yet.
void GameRoom_Mode::Attached() {
    // May be absent from a panel, so every use of it in this class is guarded.
    BindOptional(conditionBox, "conditionBox");
    Bind(modeOptionBox, "modeOptionBox");
    if (conditionBox) {
        // The mode is read when the item is picked, not when the handler is added.
        conditionBox->itemChosen.Add(
            this, [this](int item) { conditionChosen.Raise(RoomRules::ConditionOfItem(modeNum(), item)); });
    }
    modeOptionBox->itemChosen.Add(this, [this](int item) { teamSwapChosen.Raise(item != kNoSwapItem); });
}

// Everybody sees the current values; captainCheck decides only whether the dropdowns can be
// opened.
void GameRoom_Mode::Init(bool captainCheck, bool teamSwap, std::uint8_t condition) {
    ShowCondition(condition);
    ShowTeamSwap(teamSwap);
    if (conditionBox)
        SetChoosable(*conditionBox, captainCheck);
    SetChoosable(*modeOptionBox, captainCheck);
}

// Takes the condition and not the item. It does nothing in a panel without the box.
void GameRoom_Mode::ShowCondition(std::uint8_t condition) {
    if (conditionBox)
        conditionBox->SetValue(SwitchCondition(condition), Notify::No);
}

int GameRoom_Mode::SwitchCondition(std::uint8_t value) const {
    switch (modeNum()) {
    case MODETYPE_SINGLE: return Switch_SoloCondition(value);
    // Sniper rooms share the items of team rooms, and event rooms those of TEAMSLAYER. Modes not
    // listed here get item 0.
    case MODETYPE_TEAM:
    case MODETYPE_SNIPER: return Switch_TeamCondition(value);
    case MODETYPE_TRAINING: return Switch_PracticeCondition(value);
    case MODETYPE_TEAMSLAYER:
    case MODETYPE_EVENT: return Switch_TeamDeathCondition(value);
    default: return Switch_ClanCondition(value);
    }
}

std::uint8_t GameRoom_Mode::Switch_SoloCondition(int value) {
    return ItemIn(MODETYPE_SINGLE, value);
}

std::uint8_t GameRoom_Mode::Switch_TeamCondition(int value) {
    return ItemIn(MODETYPE_TEAM, value);
}

// A clan room plays to one condition only.
std::uint8_t GameRoom_Mode::Switch_ClanCondition(int) {
    return 0;
}

std::uint8_t GameRoom_Mode::Switch_TeamDeathCondition(int value) {
    return ItemIn(MODETYPE_TEAMSLAYER, value);
}

std::uint8_t GameRoom_Mode::Switch_PracticeCondition(int value) {
    return ItemIn(MODETYPE_TRAINING, value);
}

void GameRoom_Mode::ShowTeamSwap(bool teamSwap) {
    modeOptionBox->SetValue(teamSwap ? kSwapItem : kNoSwapItem, Notify::No);
}

void SetChoosable(Dropdown& dropdown, bool isChoosable) {
    dropdown.SetEnabled(isChoosable);
    if (Object* arrow = dropdown.object().Find("Arrow"))
        arrow->SetActive(isChoosable);
}

} // namespace corvane
