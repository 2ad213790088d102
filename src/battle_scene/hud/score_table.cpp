/*
 * Turns a roster into sorted standings and writes them into a fixed set of rows. `StandingsOf`
 * filters and sorts, `ScoreTable` picks the layout and hands its rows to `Fill`, and `Fill` gives
 * each row a character or empties it. A row remembers its character, so its name and badges are
 * renewed only when it changes hands, while the counts and marks are written on each call.
 */
#include "battle_scene/hud/score_table.h"

#include "battle/character/character.h"
#include "battle/protocol/network_ingame.h"
#include "battle_scene/room_members.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_base.h"
#include "foundation/tables/csv_manager.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

/// Whoever finds no row is left out.
void Fill(std::span<const Ref<ScoreItem>> rows, const Standings& standings, bool isResult, bool existAssist) {
    // With 16 rows and 5 characters, places 0 to 4 are filled; 5 to 15 are hidden and lose their
    // `user`, so that a search of the rows by character cannot match someone who is no longer
    // listed.
    for (std::size_t place = 0; place < rows.size(); ++place) {
        rows[place]->object().SetActive(place < standings.size());
        if (place < standings.size())
            rows[place]->SetData(*standings[place], isResult, existAssist);
        else
            rows[place]->user = nullptr;
    }
}

} // namespace

REGISTER_COMPONENT(ScoreItem);
REGISTER_COMPONENT(ScoreTable);

Standings StandingsOf(const TeamRoster& roster, eTEAMFLAG side) {
    const auto found = roster.find(side);
    if (found == roster.end())
        return {};
    Standings standings(found->second.begin(), found->second.end());
    // This has to come before the sort, which calls `GetKillCount` through each pointer and could
    // not do so on a null one.
    std::erase_if(standings, [](const Character* character) { return !character || !character->object().active(); });
    std::ranges::stable_sort(standings, std::greater{}, &Character::GetKillCount);
    return standings;
}

void ScoreItem::Created() {
    Bind(countryImg, "countryImg");
    Bind(rankImg, "rankImg");
    Bind(mineObj, "mineObj");
    Bind(deadObj, "deadObj");
    Bind(uiName, "uiName");
    Bind(uiKill, "uiKill");
    Bind(uiDeath, "uiDeath");
    Bind(uiAssist, "uiAssist");
}

void ScoreItem::SetData(Character& info, bool isResult, bool existAssist) {
    // The nickname tells a body that came back from the pool from its earlier owner.
    if (std::exchange(user, &info) != &info || uiName->text() != info.Nickname) {
        // The exchange in the condition has already stored the new character in `user`, which both
        // of these calls read.
        SetNickName();
        ShowBadges();
    }
    // A result row does not show the mark, whatever state the character ended in.
    deadObj->SetActive(!isResult && info.Status.IsDeath());
    mineObj->SetActive(user == Network_Ingame::MyCharacter);
    uiKill->SetText(std::to_string(info.PlayData.KillCount));
    uiDeath->SetText(std::to_string(info.PlayData.DeadCount));
    uiAssist->object().SetActive(existAssist);
    uiAssist->SetText("0");
}

void ScoreItem::SetNickName() {
    const QV_GAMEROOM_USERINFO* member = FindRoomMember(user->Nickname);
    const bool isColored = member && !member->color_nickname.empty();
    uiName->SetText(user->Nickname);
    uiName->SetColor(UIBase::returnColor(
        isColored ? CSVManager::GetStringItem(CSVList::Colors, "Code", member->color_nickname, "ColorValue") : ""));
}

void ScoreItem::ShowBadges() {
    const QV_GAMEROOM_USERINFO* member = FindRoomMember(user->Nickname);
    // A player who is not found among the room's members is looked up with rank 0. If no picture
    // comes back, the image stays as it is.
    if (SpritePtr rank = UIBase::GetImage(member ? member->rank : 0, UIBase::kRankImage, UIBase::kSmallRank))
        rankImg->SetSprite(std::move(rank));
    countryImg->SetSprite(UIBase::GetFlag(user->CountryCode));
}

void ScoreTable::Created() {
    Bind(scoreItems, "scoreItems");
    Bind(teamBG, "teamBG");
    Bind(indiBG, "indiBG");
    Clear();
}

void ScoreTable::ShowIndividuals(const Standings& all, bool isResult) {
    // Eight characters fit in one column; a ninth opens the second.
    Arrange(false, all.size() > kTeamRows);
    Fill(scoreItems, all, isResult, false);
}

void ScoreTable::ShowTeams(const Standings& blue, const Standings& red, bool isResult) {
    Arrange(true, true);
    // Blue takes rows 0 to 7 and red rows 8 to 15, so the gap after a short blue side stays empty
    // instead of being filled with red.
    Fill(std::span{scoreItems}.first(kTeamRows), blue, isResult, true);
    Fill(std::span{scoreItems}.last(kTeamRows), red, isResult, true);
}

void ScoreTable::Clear() {
    Fill(scoreItems, {}, false, false);
}

void ScoreTable::Arrange(bool hasTeams, bool needsBothColumns) {
    teamBG->SetActive(hasTeams);
    indiBG->SetActive(!hasTeams);
    rect().SetProperty("hasTeams", hasTeams);
    rect().SetProperty("twoColumns", needsBothColumns);
}

} // namespace corvane::inline Tavo
