#pragma once

#include "battle/teams.h"
#include "engine/ui/widget_owner.h"

namespace corvane::inline Tavo {

class ScoreTable;

/// The score board. Sorting it also gives every character the place that its reward goes by.
class ScoreUI final : public WidgetOwner {
public:
    void Init(EGameModeType gameMode, const TeamRoster& roster);
    void RefreshScoreData();
    void UpdateDeadUser(const Character& deadUser, bool isDead);
    /// Unless it is on, touches pass through the board to the controls beneath.
    void RaycastTargetOnOff(bool isOn);
    void OnClick_Close() { object().SetActive(false); }

private:
    void Created() override;

    Ref<ScoreTable> table_;
    Ref<Object> blocker_;
    TeamRoster playerInfo;
    EGameModeType curGameMode = EGameModeType::INVALID_MODE_TYPE;
};

} // namespace corvane::inline Tavo
