#include "lobby/room/game_room_mode.h"

#include "engine/ui/dropdown.h"
#include "lobby/room/room_rules.h"

namespace corvane {
namespace {

constexpr int kSwapItem = 0;
constexpr int kNoSwapItem = 1;

} // namespace

REGISTER_COMPONENT(GameRoom_Mode);

// Not Created: the room screen fills panels that it has not shown yet.
void GameRoom_Mode::Attached() {
    BindOptional(conditionBox, "conditionBox");
    Bind(modeOptionBox, "modeOptionBox");
    if (conditionBox) {
        conditionBox->itemChosen.Add(
            this, [this](int item) { conditionChosen.Raise(RoomRules::ConditionOfItem(modeNum(), item)); });
    }
    modeOptionBox->itemChosen.Add(this, [this](int item) { teamSwapChosen.Raise(item != kNoSwapItem); });
}

void GameRoom_Mode::Init(bool captainCheck, bool teamSwap, std::uint8_t condition) {
    ShowCondition(condition);
    ShowTeamSwap(teamSwap);
    if (conditionBox)
        SetChoosable(*conditionBox, captainCheck);
    SetChoosable(*modeOptionBox, captainCheck);
}

void GameRoom_Mode::ShowCondition(std::uint8_t condition) {
    if (conditionBox)
        conditionBox->SetValue(SwitchCondition(condition), Notify::No);
}

int GameRoom_Mode::SwitchCondition(std::uint8_t value) const {
    return RoomRules::ItemOfCondition(modeNum(), value);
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
