/*
 * Shows the score and the time left at the top of a battle. InitMiniScore stores the mode's
 * settings and opens the single or the team part, whichever suits the mode. The open part then
 * drives the clock from its Update, but the clock's values live in MiniScoreUI, where StartTimeUI
 * and CorrectClock change them. Scores arrive through the parts' own methods and are drawn as
 * digit pictures by SetScoreImg.
 */
#include "battle_scene/hud/mini_score_ui.h"

#include "battle/character/character.h"
#include "battle/protocol/network_ingame.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

// Lies more than kToleratedDrift below zero, so the first CorrectClock with time left is accepted
// before the clock has run.
constexpr float kClockNotRun = -10;
constexpr float kToleratedDrift = 5;
constexpr int kSecondsPerMinute = 60;
/// The server names the time, and it must fit an integer.
constexpr float kLongestTime = 1e6f;
constexpr int kBase = 10;

int PointsOf(const TeamPoints& points, eTEAMFLAG team) {
    const auto found = points.find(team);
    return found == points.end() ? 0 : found->second;
}

} // namespace

REGISTER_COMPONENT(MiniSingleScoreUI);
REGISTER_COMPONENT(MiniTeamScoreUI);
REGISTER_COMPONENT(MiniScoreUI);

void MiniScorePart::Created() {
    Bind(uiCondition, "uiCondition");
    Bind(uiTime, "uiTime");
}

void MiniScorePart::Begin(MiniScoreUI& ui, std::string_view unit) {
    Score = ui;
    object().SetActive(true);
    uiCondition->SetText(fmt::format("{}{}", ui.WinCondition, unit));
    uiTime->SetText("00:00");
    // Forgetting the shown second makes the next Update write the time, even if it equals the last
    // one of the battle before.
    shownSeconds_.reset();
}

void MiniScorePart::Update() {
    if (!Score)
        return;
    Score->timeValue += Time::delta();
    // The clamp comes before the cast, so time that has run out shows as 0 and a huge one still
    // fits. The fraction is dropped: 89.7 s left becomes 89 and reads 1:29.
    const int remain = static_cast<int>(std::clamp(Score->GameTime - Score->timeValue, 0.0f, kLongestTime));
    Score->RemainTime = static_cast<float>(remain);
    // The text is built again only when the whole second changes, not on every frame.
    if (std::exchange(shownSeconds_, remain) != remain)
        uiTime->SetText(fmt::format("{}:{:02}", remain / kSecondsPerMinute, remain % kSecondsPerMinute));
}

void MiniSingleScoreUI::Created() {
    MiniScorePart::Created();
    Bind(uiKillCnt, "uiKillCnt");
    Bind(uiTopCnt, "uiTopCnt");
}

void MiniSingleScoreUI::Init(MiniScoreUI& ui, bool isTraining) {
    Begin(ui, isTraining ? " UNIT" : " KILL");
    MiniScoreUI::SetScoreImg(0, *uiKillCnt, true);
    MiniScoreUI::SetScoreImg(0, *uiTopCnt, false);
}

void MiniSingleScoreUI::SetKillCount(std::span<Character* const> info) {
    if (info.empty())
        return;
    // A player who is not in the list shows 0. The front entry is taken as the leader, so the list
    // must come sorted by kills.
    const auto own = std::ranges::find(info, Network_Ingame::MyCharacter.get());
    MiniScoreUI::SetScoreImg(own == info.end() ? 0 : (*own)->GetKillCount(), *uiKillCnt, true);
    MiniScoreUI::SetScoreImg(info.front()->GetKillCount(), *uiTopCnt, false);
}

void MiniSingleScoreUI::SetTutorialCount(int cnt) {
    MiniScoreUI::SetScoreImg(cnt, *uiKillCnt, true);
}

void MiniTeamScoreUI::Created() {
    MiniScorePart::Created();
    Bind(blueWinCount, "blueWinCount");
    Bind(redWinCount, "redWinCount");
}

void MiniTeamScoreUI::Init(MiniScoreUI& ui, bool isTeamDeath) {
    Begin(ui, isTeamDeath ? " POINT" : " WIN");
    MiniScoreUI::SetScoreImg(0, *blueWinCount, true);
    MiniScoreUI::SetScoreImg(0, *redWinCount, true);
}

void MiniTeamScoreUI::ScoreUp(const TeamPoints& winInfo) {
    // Outside the kill-point modes a new score restarts the clock; in those modes it runs on
    // through the points.
    if (Score && !IsKillPointMode(Score->CurrentGaemMode))
        Score->timeValue = 0;
    MiniScoreUI::SetScoreImg(PointsOf(winInfo, eTEAMFLAG::BLUETEAM), *blueWinCount, true);
    MiniScoreUI::SetScoreImg(PointsOf(winInfo, eTEAMFLAG::REDTEAM), *redWinCount, true);
}

void MiniTeamScoreUI::RefreshScore(std::span<const eTEAMFLAG> record) {
    Rect& part = *GetComponent<Rect>();
    part.SetProperty("leftMarks", static_cast<int>(std::ranges::count(record, eTEAMFLAG::BLUETEAM)));
    part.SetProperty("rightMarks", static_cast<int>(std::ranges::count(record, eTEAMFLAG::REDTEAM)));
}

void MiniScoreUI::Created() {
    Bind(SingleUI, "SingleUI");
    Bind(TeamUI, "TeamUI");
}

void MiniScoreUI::SetScoreImg(int score, Object& scoreObj, bool isWhite) {
    // 237 becomes 2, 3 and 7, and 7 becomes 0, 0 and 7. The object needs three children with
    // images, hundreds first. From 1000 on the first value is no longer a digit, and GetNumSprite
    // returns no picture for it.
    const std::array digits{score / (kBase * kBase), score / kBase % kBase, score % kBase};
    for (int place = 0; place < std::ssize(digits); ++place)
        scoreObj.child(place)->GetComponent<Image>()->SetSprite(GetNumSprite(isWhite, digits[place]));
}

SpritePtr MiniScoreUI::GetNumSprite(bool isWhite, int num) {
    if (num < 0 || num >= kBase)
        return nullptr;
    return Sprite::Load(fmt::format("UI/InGame/Image/{}_{}", isWhite ? "white" : "gray", num));
}

void MiniScoreUI::InitMiniScore(EGameModeType gameMode, int winCondition, float gameTime) {
    // Both parts are hidden first, so a mode that is neither individual nor has a winning team
    // shows none, and two parts never advance the clock together.
    SingleUI->object().SetActive(false);
    TeamUI->object().SetActive(false);
    CurrentGaemMode = gameMode;
    // Init prints the win condition through Begin, so it has to be stored before the part is
    // opened.
    WinCondition = winCondition;
    GameTime = gameTime;
    RemainTime = kClockNotRun;
    isTimeCheck = false;
    if (IsIndividualMode(gameMode))
        SingleUI->Init(*this, IsOfflineMode(gameMode));
    else if (HasWinningTeam(gameMode))
        TeamUI->Init(*this, IsKillPointMode(gameMode));
}

void MiniScoreUI::StartTimeUI(float gameTime) {
    GameTime = gameTime;
    timeValue = 0;
    isTimeCheck = true;
}

void MiniScoreUI::CorrectClock(float secondsLeft) {
    const float wholeSeconds = std::trunc(secondsLeft);
    // RemainTime holds whole seconds, so the given time is cut to match. With 57 shown, 60.8 is 3
    // off and ignored, but 65.2 is 8 off: in a battle of 300 s, timeValue becomes 235. Small
    // differences are left alone so that the clock does not jump.
    if (std::abs(RemainTime - wholeSeconds) >= kToleratedDrift)
        timeValue = GameTime - wholeSeconds;
}

} // namespace corvane::inline Tavo
