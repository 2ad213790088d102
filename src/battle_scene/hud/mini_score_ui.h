#pragma once

#include "battle/teams.h"
#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace corvane {
class Text;
}

namespace corvane::inline Tavo {

class MiniScoreUI;

/// What the compact score's two forms share: the goal, and the clock, which runs for as long as one is shown.
class MiniScorePart : public Component {
protected:
    void Created() override;
    void Begin(MiniScoreUI& ui, std::string_view unit);

    Ref<MiniScoreUI> Score;

private:
    void Update() final;

    Ref<Text> uiCondition;
    Ref<Text> uiTime;
    std::optional<int> shownSeconds_;
};

/// The player's kills and the leader's.
class MiniSingleScoreUI final : public MiniScorePart {
public:
    void Init(MiniScoreUI& ui, bool isTraining);
    /// `info` has the leader first.
    void SetKillCount(std::span<Character* const> info);
    void SetTutorialCount(int cnt);

private:
    void Created() override;

    Ref<Object> uiKillCnt;
    Ref<Object> uiTopCnt;
};

/// Both teams' rounds or points.
class MiniTeamScoreUI final : public MiniScorePart {
public:
    void Init(MiniScoreUI& ui, bool isTeamDeath);
    /// Where a point is a round, it also restarts the clock.
    void ScoreUp(const TeamPoints& winInfo);
    /// Shows a mark under a team's digits for each round of the record that it won.
    void RefreshScore(std::span<const eTEAMFLAG> record);

private:
    void Created() override;

    Ref<Object> blueWinCount;
    Ref<Object> redWinCount;
};

/// The score and the clock at the top of the screen.
class MiniScoreUI final : public Component {
public:
    /// Writes a number into the three images below `scoreObj`.
    static void SetScoreImg(int score, Object& scoreObj, bool isWhite);
    /// Nothing unless `num` is one digit.
    static SpritePtr GetNumSprite(bool isWhite, int num);

    void InitMiniScore(EGameModeType gameMode, int winCondition, float gameTime);
    void StartTimeUI(float gameTime);
    void StopTimeUI() { isTimeCheck = false; }
    /// Takes over the battle server's time when the clock has strayed far from it.
    void CorrectClock(float secondsLeft);

    Ref<MiniSingleScoreUI> SingleUI;
    Ref<MiniTeamScoreUI> TeamUI;
    EGameModeType CurrentGaemMode = EGameModeType::INVALID_MODE_TYPE;
    int WinCondition = 0;
    float GameTime = 0;
    /// Seconds that have passed.
    float timeValue = 0;
    /// Whole seconds; negative until the clock has run.
    float RemainTime = 0;
    /// The server's timer runs. The clock does not wait for it.
    bool isTimeCheck = false;

private:
    void Created() override;
};

} // namespace corvane::inline Tavo
