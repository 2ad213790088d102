// Gives each fighting room a match, and each message to its sender's match.

#include "server/features/battle/battles.h"

#include "server/feature.h"
#include "server/features/battle/results.h"
#include "server/features/rooms/room.h"

namespace corvane::server {
namespace {

using Command = IngameProtocol;
using RoomMatch = std::optional<Match>;
using FighterHandler = std::function<void(Match&, Fighter&, Packet&)>;

// Counterpart of kLateJoinAccepted in match.cpp; both travel in QV_ENDDATALOADING_ACK.
constexpr std::uint8_t kLateJoinRefused = 1;

// Serves the members present when the battle begins, through OpenMatch, as well as those who join
// later, through joinedLate. A room without a match is left alone.
void AddFighter(Room& room, Member& member) {
    if (Match* match = MatchOf(room))
        match->Add(member.id(), member.slot, member.player->account.selectedLoadout);
}

void OpenMatch(Room& room) {
    if (IsOfflineMode(room.mode))
        return;
    // The match has to exist before the loop below, because AddFighter looks it up through
    // MatchOf. If the room still held a match, emplace would destroy it first.
    room.state<RoomMatch>().emplace(room.server, Match::Rules{room.mode, room.map, room.condition});
    for (Member& member : room.members)
        AddFighter(room, member);
}

void RemoveFighter(Room& room, std::uint16_t id) {
    if (Match* match = MatchOf(room))
        match->Remove(id);
}

// Runs on every server tick. A match that reaches Over, whether in this Tick or through a message
// since the last one, is wound up here and nowhere else.
void AdvanceMatches(Server& server) {
    for (Room& room : Rooms::Of(server).all()) {
        Match* match = MatchOf(room);
        if (!match)
            continue;
        match->Tick();
        if (match->stage() == Match::Stage::Over) {
            // The results are taken and the hook is raised while the match still exists: the
            // battleEnded handler registered below destroys it, and `match` must not be used after
            // that.
            AwaitResults(server, *match);
            BattleHooks::Of(server).matchOver.Raise(room, *match);
            EndBattle(room);
        } else if (match->stage() != Match::Stage::Loading) {
            // Reached on each tick in Playing and BetweenRounds, not just once per battle.
            MarkBattleRunning(room);
        }
    }
}

void FinishLoading(Player& player, Packet&) {
    Room* room = RoomOf(player);
    if (!room || IsOfflineMode(room->mode))
        return;
    Match* match = MatchOf(*room);
    Fighter* fighter = match ? match->Find(player.id) : nullptr;
    if (!fighter) {
        // The battle ended while the player was loading it.
        player.Send(QV_ENDDATALOADING_ACK, kLateJoinRefused);
        return;
    }
    // Has to run before match->FinishLoading, which sets isLoaded. The others are told of a
    // newcomer only if the match has already left Loading, and a repeated request tells them
    // nothing.
    if (!fighter->isLoaded && match->stage() != Match::Stage::Loading) {
        for (const Member& other : room->members) {
            if (other.isFighting && other.player != &player) {
                other.player->Send(QV_INTRUSIONUSERSERIAL_NOTICE, player.id, fighter->slot, Unused<std::int32_t>(),
                                   Unused<std::uint16_t>());
            }
        }
    }
    match->FinishLoading(*fighter);
}

// Each request comes from a new socket, also in the middle of a battle.
void EnterBattle(Server& server, const Endpoint& sender, Packet& packet) {
    const auto request = packet.Read<EnterMessage>();
    Player* player = server.FindPlayer(request.id);
    // The id alone is not enough: the usn in the request must belong to the same account, or the
    // request gets no answer.
    if (!player || player->account.usn != request.usn)
        return;
    // Goes through all matches, not only the player's own, because Rebind also takes the address
    // away from a fighter who held it before. FromFighter stops at the first match that knows an
    // address, so none may stay bound in two rooms.
    for (Room& room : Rooms::Of(server).all()) {
        if (Match* match = MatchOf(room))
            match->Rebind(request.id, sender);
    }
    // Also sent when the player is in no match; the answer confirms the request, not a place in a
    // battle.
    server.battle().Send(sender, Command::NG_ENTER_ACK, request.id);
}

/// The sender is known by the address from which it entered; a stranger's message is dropped.
auto FromFighter(FighterHandler handler) {
    // The member functions registered below fit FighterHandler because std::function passes its
    // first argument, the Match, as the object to call them on.
    return [handler = std::move(handler)](Server& server, const Endpoint& sender, Packet& packet) {
        for (Room& room : Rooms::Of(server).all()) {
            Match* match = MatchOf(room);
            if (Fighter* fighter = match ? match->FindAt(sender) : nullptr)
                return handler(*match, *fighter, packet);
        }
    };
}

const Feature kBattles("battles", [](Routes& routes) {
    routes.started.Add([](Server& server) {
        Rooms& rooms = Rooms::Of(server);
        rooms.battleBegan.Add(OpenMatch);
        rooms.joinedLate.Add(AddFighter);
        rooms.fighterLeft.Add(RemoveFighter);
        // Destroys the match. From here on MatchOf gives nullptr, and battle messages from its
        // fighters find no match.
        rooms.battleEnded.Add([](Room& room) { room.state<RoomMatch>().reset(); });
    });
    routes.tick.Add(AdvanceMatches);
    routes.player.On(QV_ENDDATALOADING_REQ, FinishLoading);

    routes.battle.On(Command::NG_ENTER_REQ, EnterBattle);
    routes.battle.On(Command::NG_PLAY_LATENCY_REQ, FromFighter(&Match::TellTime));
    routes.battle.On(Command::EXIT_DURINGPLAY_REQ, FromFighter(&Match::Exit));
    routes.battle.On(Command::Move, FromFighter(&Match::Move));
    routes.battle.On(Command::Input, FromFighter(&Match::PressKey));
    routes.battle.On(Command::WeaponType, FromFighter(&Match::ChooseWeaponSet));
    routes.battle.On(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, FromFighter(&Match::AllAround));
    for (const CommandId relayed : {Command::Animation, Command::ThrowGrenade, Command::SitWalk})
        routes.battle.On(relayed, FromFighter(&Match::Relay));
    routes.battle.On(Command::Fire, FromFighter(&Match::Shoot));
    routes.battle.On(Command::Bomb, FromFighter(&Match::Blast));
    routes.battle.On(Command::DAMAGE_REQ, FromFighter(&Match::Poison));
    routes.battle.On(Command::MISSIONOBJ_INSTALL_REQ, FromFighter(&Match::Plant));
    routes.battle.On(Command::MISSIONOBJ_DISMANTLING_REQ, FromFighter(&Match::Defuse));
    routes.battle.On(Command::MISSIONOBJ_EXPLOSION_REQ, FromFighter(&Match::ReportExplosion));
});

} // namespace

// The pointer lasts only until battleEnded resets the optional or OpenMatch fills it again, so
// look it up anew instead of keeping it.
Match* MatchOf(Room& room) {
    auto& match = room.state<RoomMatch>();
    return match ? &*match : nullptr;
}

} // namespace corvane::server
