// Who is in Ingame's battle: the room's members, late joiners and leavers.

#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/protocol/network_ingame.h"
#include "battle/weapons/inventory.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/score_ui.h"
#include "battle_scene/ingame.h"
#include "battle_scene/room_members.h"

namespace corvane::inline Tavo {
namespace {

using enum eTEAMFLAG;

// Yellow for the own team, red for everybody else, including all players of an individual battle.
constexpr Color kAllyColor{1, 0.92f, 0.016f, 1};
constexpr Color kEnemyColor{1, 0, 0, 1};
constexpr int kFatalDamage = 1000;

/// By nickname or, since a new nickname does not reach the member table, else by id.
const QV_GAMEROOM_USERINFO* FindOwnRecord() {
    const QV_GAMEROOM_USERINFO* named = FindRoomMember(MyAccount().nick);
    return named ? named : MyRoom().room_userdata.Find(static_cast<std::uint16_t>(MyAccount().id));
}

} // namespace

Character* Ingame::FindUserByID(std::uint16_t id) {
    return Character::Find(id);
}

// Creates the team lists that CreatePlayer fills. TeamPlayInfo gets entries in team modes alone,
// and other methods read an empty one as "no team score".
void Ingame::InitializeTeamInfo() {
    CountForVictory = MyRoom().condition;
    if (isIndividualMode) {
        TeamInfo = {{INDIVIDUAL, {}}};
    } else {
        TeamInfo = {{REDTEAM, {}}, {BLUETEAM, {}}};
        TeamPlayInfo = {{REDTEAM, 0}, {BLUETEAM, 0}};
    }
}

// Places every member of the room. The teams must exist first, and the nicknames come last because
// their colours depend on the own character's team.
void Ingame::InitializePlayersCharacter() {
    InitializeTeamInfo();
    const QV_GAMEROOM_USERINFO* own = FindOwnRecord();
    if (own)
        UserInfo::instance().GameID = own->id;
    for (const auto& [id, member] : MyRoom().room_userdata) {
        // The own member is recognised by address, so the loop has to bind references into the
        // table; a copy would never match. If no own record was found, nobody is marked as own.
        Character* character = CreatePlayer(member, &member == own);
        if (character && character->IsMine) {
            Network_Ingame::MyCharacter = character;
            IsCaptain = member.captain;
        }
    }
    SetAllCharacterNicknameSetting();
}

// Returns null, and leaves the team lists untouched, if the team has no spawn point or the
// character cannot be created.
Character* Ingame::CreatePlayer(const QV_GAMEROOM_USERINFO& member, bool isMine) {
    Object* spawn = SpawnPointOf(member.pos);
    Character* character = spawn ? Character::CreateCharacter(member, *spawn, isMine) : nullptr;
    if (!character)
        return nullptr;
    character->InitializeWeapons(member);
    character->InitialzieEquipItem(member);
    const eTEAMFLAG team = TeamOfSlot(CurrentGameMode, member.pos);
    TeamInfo[team].emplace_back(character);
    // The captain flag is passed on for the own character alone, so other captains are not marked
    // in their PlayData here.
    character->PlayData.InitPlayData(isMine && member.captain, team);
    return character;
}

Object* Ingame::SpawnPointOf(int slot) const {
    const eTEAMFLAG team = TeamOfSlot(CurrentGameMode, slot);
    const SpawnPoints& points = team == INDIVIDUAL ? IndividualSpawnPosition
                                : team == REDTEAM  ? RedTeamSpawnPosition
                                                   : BlueTeamSpawnPosition;
    // Wraps round when there are more players than points: team slot 5 gives index 2, which with
    // two points becomes point 0. An individual slot 5 with four points takes point 1.
    const auto index = static_cast<std::size_t>(team == INDIVIDUAL ? slot : slot / 2);
    return points.empty() ? nullptr : points[index % points.size()].get();
}

// Colours everybody again after a change of members. Allies also get their name shown; without an
// own character all count as enemies.
void Ingame::SetAllCharacterNicknameSetting() {
    const Character* me = Network_Ingame::MyCharacter;
    for (const auto& [team, characters] : TeamInfo) {
        const bool isAllied = team != INDIVIDUAL && me && me->GetTeamFlag() == team;
        for (Character* character : characters) {
            character->SetNicknameColorByTeam(isAllied ? kAllyColor : kEnemyColor);
            if (isAllied)
                character->SetActiveNickNameUI(true);
        }
    }
}

// Does nothing before the HUD exists, so members may be added or removed earlier.
void Ingame::RebuildScoreBoard() {
    if (ingameUI)
        ingameUI->scoreUI->Init(CurrentGameMode, TeamInfo);
}

// Handles the local player's own late entry. Outside round modes he may play at once; in a round
// mode he becomes a watcher.
void Ingame::IntrusionWait() {
    if (!IsRoundMode(CurrentGameMode)) {
        InputBlock::All = false;
        return;
    }
    Character* me = Network_Ingame::MyCharacter;
    if (!me || me->Status.CheckForIntrusion)
        return;
    // The watcher state is set before the damage is dealt, so the character already counts as
    // watching when it takes the hit.
    me->Inven->Hide();
    me->Status.IsWatch = true;
    ingameUI->ChangeFireIcon(false);
    me->Status.Damage(kFatalDamage);
}

// In round modes the id merely joins the waiting list; in the others the character is created
// immediately.
void Ingame::InitializeIntrusionPlayer(std::uint16_t id) {
    if (IsRoundMode(CurrentGameMode))
        CreateWaitintrusionUsers.push_back(id);
    else
        CreateIntrusionPlayer(id);
}

// Removes every copy of the id at once, so a joiner who was queued twice is still reported a
// single time.
bool Ingame::FindIntrusionUserInWaitList(std::uint16_t id) {
    return std::erase(CreateWaitintrusionUsers, id) > 0;
}

// Builds a late joiner from the room's table, never as the own character. An id that has left the
// table meanwhile is ignored.
void Ingame::CreateIntrusionPlayer(std::uint16_t id) {
    const QV_GAMEROOM_USERINFO* member = MyRoom().room_userdata.Find(id);
    if (!member || !CreatePlayer(*member, false))
        return;
    SetAllCharacterNicknameSetting();
    RebuildScoreBoard();
}

void Ingame::RefreshKillInfo() {
    RebuildScoreBoard();
}

void Ingame::RemoveExitPlayer(Character& character) {
    // An inactive character is passed over, so a second leave event has no effect.
    if (!character.object().active())
        return;
    // It leaves the team lists before it is removed, since the score board is rebuilt from them
    // and the final player count is taken from them.
    for (auto& [team, characters] : TeamInfo)
        std::erase_if(characters, [&](const Character* member) { return member == &character; });
    character.Remove();
    RebuildScoreBoard();
}

// Acts on the client whose own character has this id. PlayData's flag matters too:
// BlastingMission::Explode reads it to choose who reports the explosion.
void Ingame::CaptainChange(std::uint16_t id) {
    if (Character* me = Network_Ingame::MyCharacter; me && me->Id == id)
        IsCaptain = me->PlayData.IsCaptain = true;
}

} // namespace corvane::inline Tavo
