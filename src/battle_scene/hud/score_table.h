#pragma once

#include "battle/teams.h"
#include "engine/ui/widget_owner.h"

namespace corvane {
class Image;
class Text;
} // namespace corvane

namespace corvane::inline Tavo {

using Standings = std::vector<Character*>;

/// Those of a side who are still in the battle, most kills first; equals keep the order in which they came.
Standings StandingsOf(const TeamRoster& roster, eTEAMFLAG side);

/// One player's row.
class ScoreItem final : public WidgetOwner {
public:
    void SetData(Character& info, bool isResult, bool existAssist);

    Ref<Character> user;
    Ref<Object> deadObj;

private:
    void Created() override;
    void SetNickName();
    void ShowBadges();

    Ref<Image> countryImg;
    Ref<Image> rankImg;
    Ref<Object> mineObj;
    Ref<Text> uiName;
    Ref<Text> uiKill;
    Ref<Text> uiDeath;
    Ref<Text> uiAssist;
};

/// The sixteen rows of the score board and of the result: one list, or blue's eight and then red's.
class ScoreTable final : public WidgetOwner {
public:
    static constexpr std::size_t kTeamRows = 8;

    void ShowIndividuals(const Standings& all, bool isResult);
    void ShowTeams(const Standings& blue, const Standings& red, bool isResult);
    void Clear();

    std::array<Ref<ScoreItem>, 2 * kTeamRows> scoreItems;

private:
    void Created() override;
    void Arrange(bool hasTeams, bool needsBothColumns);

    Ref<Object> teamBG;
    Ref<Object> indiBG;
};

} // namespace corvane::inline Tavo
