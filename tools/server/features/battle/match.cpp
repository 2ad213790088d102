/*
 * Drives a match from Loading through Playing and BetweenRounds to Over. Tick moves it on when
 * time runs out, while deaths and departures between ticks go through Judge and Remove; all of
 * them change the stage through Enter, which also keeps the clock. Modes without rounds respawn
 * their dead one by one, and round modes revive everybody together when the next round starts.
 * Broadcast reaches fighters by their battle address, whereas Announce uses the players' own
 * connections and skips those who are still loading.
 */
#include "server/features/battle/match.h"

#include "server/core/server.h"

namespace corvane::server {
namespace {

using enum eTEAMFLAG;

constexpr int kSpawnPoints = 16;
// Shares no factor with kSpawnPoints, so that respawns visit every point and never two neighbours in a row.
constexpr int kSpawnStride = 7;
constexpr int kWeaponSets = 4;
constexpr int kWeaponSlots = 6;
// With six slots, keys 10 to 15 select weapon slots 0 to 5.
constexpr int kFirstWeaponKey = 10;
constexpr std::uint8_t kLateJoinAccepted = 0;

} // namespace

// The clock starts at construction, so kLoadingPatience counts from the opening of the match.
Match::Match(Server& server, Rules rules) : server_(server), rules_(rules), stageBeganAt_(server.now()) {}

void Match::Add(std::uint16_t id, std::uint8_t slot, std::int32_t weaponSet) {
    Fighter fighter{.id = id, .slot = slot, .weaponSet = weaponSet, .team = TeamOfSlot(rules_.mode, slot)};
    for (Fighter& other : fighters_) {
        // A newcomer knows everybody who is already here, but the others get to know the newcomer
        // only during the common loading. ViewFor relies on this to leave out characters that a
        // joiner's client hasn't made.
        fighter.known.insert(other.id);
        if (stage_ == Stage::Loading)
            other.known.insert(id);
    }
    // May move the whole vector, so a Fighter pointer or reference must not be kept across Add.
    fighters_.push_back(std::move(fighter));
}

void Match::Remove(std::uint16_t id) {
    const Fighter* leaver = Find(id);
    if (!leaver)
        return;
    // Has to come before the erase, which leaves `leaver` dangling: the plunder falls at the
    // leaver's last position, and no carrierId may stay behind that Find can't resolve.
    DropPlunder(*leaver);
    std::erase_if(fighters_, [id](const Fighter& fighter) { return fighter.id == id; });
    for (Fighter& other : fighters_)
        other.known.erase(id);
    Broadcast(IngameProtocol::EXIT_DURINGPLAY_ACK, id);

    // Those who are still loading would miss the end, so a deserted match starts first.
    if (stage_ == Stage::Loading && !fighters_.empty())
        StartIfLoaded();
    else if (isDeserted())
        Enter(Stage::Over);
    else
        Judge();
}

void Match::Rebind(std::uint16_t id, const Endpoint& address) {
    // An address speaks for one fighter at most. If the former owner is the same fighter, the
    // address is cleared and then set again.
    if (Fighter* formerOwner = FindAt(address))
        formerOwner->address.reset();
    if (Fighter* fighter = Find(id))
        fighter->address = address;
}

void Match::FinishLoading(Fighter& fighter) {
    // Only the first report counts; a second one would otherwise admit the fighter again and
    // restore full hit points in the middle of a fight.
    if (std::exchange(fighter.isLoaded, true))
        return;
    if (stage_ == Stage::Loading)
        StartIfLoaded();
    else
        AdmitLate(fighter);
}

void Match::Tick() {
    const double elapsed = server_.now() - stageBeganAt_;
    switch (stage_) {
    case Stage::Loading:
        if (elapsed >= kLoadingPatience)
            Start();
        break;
    case Stage::Playing:
        RespawnDue();
        TickMission();
        // The stage is checked again because TickMission may just have ended the round. Once a
        // bomb is planted the clock no longer ends it: the fuse or a defusal does, even at zero
        // seconds.
        if (stage_ == Stage::Playing && !mission_.plantedAt && secondsLeft() <= 0)
            RunOutOfTime();
        break;
    case Stage::BetweenRounds:
        if (elapsed >= kRoundPause)
            isDecided() ? Enter(Stage::Over) : StartNextRound();
        break;
    case Stage::Over: break;
    }
}

void Match::TellTime(Fighter& sender, Packet&) {
    // The address is set, since FromFighter found the sender by it.
    server_.battle().Send(*sender.address, IngameProtocol::NG_PLAY_LATENCY_ACK, secondsLeft());
}

void Match::Exit(Fighter& sender, Packet& packet) {
    // Remove erases the sender from the vector, so `sender` must not be touched afterwards.
    if (packet.Read<std::uint16_t>() == sender.id)
        Remove(sender.id);
}

void Match::Relay(Fighter& sender, Packet& packet) {
    if (packet.Read<std::uint16_t>() == sender.id)
        Echo(packet);
}

void Match::Move(Fighter& sender, Packet& packet) {
    const auto move = packet.Read<MoveMessage>();
    if (move.id != sender.id || !move.isFinite())
        return;
    // Kept for ViewFor, which shows it to late joiners, and for DropPlunder. A position that isn't
    // finite never gets this far.
    sender.position = move.position;
    Echo(packet);
}

void Match::PressKey(Fighter& sender, Packet& packet) {
    const auto press = packet.Read<KeyMessage>();
    if (press.id != sender.id)
        return;
    // Key 12 going down selects slot 2. Releases and other keys leave the slot alone but are still
    // echoed.
    if (press.down && press.key >= kFirstWeaponKey && press.key < kFirstWeaponKey + kWeaponSlots)
        sender.weaponSlot = press.key - kFirstWeaponKey;
    Echo(packet);
}

void Match::ChooseWeaponSet(Fighter& sender, Packet& packet) {
    const auto [id, set] = packet.Read<std::uint16_t, std::int32_t>();
    // Takes effect at the next Revive, which puts the set into the spawn entry; nothing is sent
    // now.
    if (id == sender.id && set >= 0 && set < kWeaponSets)
        sender.weaponSet = set;
}

void Match::AllAround(Fighter& sender, Packet& packet) {
    // The first byte names the kind, and the handler reads on from there. Kinds without a case are
    // dropped.
    switch (static_cast<ALLAROUND_PACKET_ID>(packet.Read<std::uint8_t>())) {
    case ALLAROUND_PACKET_ID::ESCAPE_DATA_RESULT: return Escape(sender, packet);
    case ALLAROUND_PACKET_ID::PLUNDER_DATA_RESULT: return Deliver(sender, packet);
    case ALLAROUND_PACKET_ID::PLUNDER_DATA_RUN: return CarryOrDrop(sender, packet);
    case ALLAROUND_PACKET_ID::PickUp:
    case ALLAROUND_PACKET_ID::Ladder: return Relay(sender, packet);
    default: return;
    }
}

// The pointer is valid only until fighters_ grows or shrinks, that is, until the next Add or
// Remove.
Fighter* Match::Find(std::uint16_t id) {
    const auto found = std::ranges::find(fighters_, id, &Fighter::id);
    return found == fighters_.end() ? nullptr : &*found;
}

Fighter* Match::FindAt(const Endpoint& address) {
    const auto found =
        std::ranges::find_if(fighters_, [&](const Fighter& fighter) { return fighter.address == address; });
    return found == fighters_.end() ? nullptr : &*found;
}

// Full time while loading, the running clock while playing, and otherwise the value that Enter
// froze.
float Match::secondsLeft() const {
    if (stage_ == Stage::Loading)
        return GameSeconds(rules_.mode);
    if (stage_ != Stage::Playing)
        return secondsLeftAtPause_;
    return std::max(0.f, GameSeconds(rules_.mode) - static_cast<float>(server_.now() - stageBeganAt_));
}

void Match::BroadcastBody(CommandId command, const Bytes& body) {
    for (const Fighter& fighter : fighters_) {
        if (fighter.address)
            server_.battle().Send(*fighter.address, command, body);
    }
}

void Match::AnnounceBody(CommandId command, const Bytes& body) {
    for (const Fighter& fighter : fighters_) {
        if (Player* player = fighter.isLoaded ? server_.FindPlayer(fighter.id) : nullptr)
            player->Send(command, body);
    }
}

void Match::Echo(const Packet& request) {
    // The answer's command is the request's plus a fixed offset. It goes to every fighter with an
    // address, the sender included.
    BroadcastBody(static_cast<CommandId>(request.CommandID() + kBattleAnswerOffset), request.body());
}

void Match::StartIfLoaded() {
    // Also true for an empty list, so Remove checks that somebody is left before it calls this.
    if (std::ranges::all_of(fighters_, &Fighter::isLoaded))
        Start();
}

void Match::Start() {
    // Whoever is still loading comes in as a late joiner.
    for (Fighter& fighter : fighters_)
        fighter.hp = fighter.isLoaded ? kFullHitPoints : 0;
    Announce(QV_GAMESTART_NOTICE);
    StartClock();
    // If one side never had anybody, the match is over as soon as it has started.
    if (isDeserted())
        Enter(Stage::Over);
}

void Match::StartClock() {
    // Enter comes first, so that secondsLeft already counts from the new start and the clients
    // receive the full time.
    Enter(Stage::Playing);
    Broadcast(IngameProtocol::NG_TIMER_ACK, secondsLeft());
}

void Match::AdmitLate(Fighter& joiner) {
    // In round modes a late joiner stays dead until the next round; elsewhere they fight at once.
    joiner.hp = IsRoundMode(rules_.mode) ? 0 : kFullHitPoints;
    if (Player* player = server_.FindPlayer(joiner.id))
        player->Send(QV_ENDDATALOADING_ACK, kLateJoinAccepted);
    // The view and the score travel over the battle socket, so without an address the joiner gets
    // only the acceptance.
    if (!joiner.address)
        return;

    BattleSocket& socket = server_.battle();
    constexpr CommandId kAllAround = IngameProtocol::NG_GAME_PROTOCOL_ALL_AROUND_ACK;
    socket.Send(*joiner.address, kAllAround, U8(ALLAROUND_PACKET_ID::USER_DATA_FOR_NEWUSER), ViewFor(joiner));
    if (joiner.team != INDIVIDUAL) {
        socket.Send(*joiner.address, kAllAround, U8(ALLAROUND_PACKET_ID::TEAMWIN_DATA_FOR_NEWUSER), joiner.id,
                    PointsOf(BLUETEAM), PointsOf(REDTEAM));
    }
}

BattleViewMessage Match::ViewFor(const Fighter& joiner) const {
    BattleViewMessage view{.targetId = joiner.id, .secondsLeft = secondsLeft()};
    FighterState self{.id = joiner.id};
    for (const Fighter& other : fighters_) {
        // Also leaves out the joiner, whose own id is never in `known`.
        if (!other.isLoaded || !joiner.known.contains(other.id))
            continue;
        view.fighters.push_back({other.id, other.hp, other.position, other.kills, other.deaths, other.weaponSlot});
        if (other.team == joiner.team)
            self.position = other.position;
    }
    // A client starts to follow its team mates only once it is told that its own character is dead.
    if (!joiner.isAlive())
        view.fighters.push_back(self);
    return view;
}

void Match::RespawnDue() {
    std::vector<SpawnEntry> spawns;
    for (Fighter& fighter : fighters_) {
        if (fighter.respawnAt && server_.now() >= *fighter.respawnAt)
            spawns.push_back(Revive(fighter));
    }
    if (!spawns.empty())
        Announce(QV_USER_REVIVE_NOTICE, Counted<std::uint8_t>(spawns));
}

SpawnEntry Match::Revive(Fighter& fighter) {
    fighter.hp = kFullHitPoints;
    fighter.weaponSlot = 0;
    // Without this reset RespawnDue would revive the fighter again on every tick.
    fighter.respawnAt.reset();
    // Starting from 0, the first revivals get points 7, 14, 5 and 12. The index runs on through
    // the whole match, across rounds.
    lastSpawnIndex_ = (lastSpawnIndex_ + kSpawnStride) % kSpawnPoints;
    return {fighter.id, fighter.weaponSet, static_cast<std::uint8_t>(lastSpawnIndex_)};
}

void Match::RunOutOfTime() {
    if (!IsRoundMode(rules_.mode))
        return Enter(Stage::Over);
    if (missionMode() == eMISSIONMODE::ESCAPE)
        Broadcast(IngameProtocol::NG_GAME_PROTOCOL_ALL_AROUND_ACK, U8(ALLAROUND_PACKET_ID::ESCAPE_DATA_RESULT), false);
    // Red has failed its mission; where there is none, the side with more survivors wins.
    const bool redLeads = missionMode() == eMISSIONMODE::NONE && CountAliveIn(REDTEAM) > CountAliveIn(BLUETEAM);
    // Where there is no mission, equal numbers go to Blue: three survivors against three is a Blue
    // win.
    EndRound(redLeads ? REDTEAM : BLUETEAM);
}

// Looks at the state after a death or a departure and ends what is decided. With a bomb planted,
// Red doesn't lose by being wiped out, because Blue still has to defuse it. If both sides are
// dead, Blue wins without a planted bomb and Red with one.
void Match::Judge() {
    if (stage_ != Stage::Playing)
        return;
    if (!IsRoundMode(rules_.mode)) {
        if (isDecided())
            Enter(Stage::Over);
    } else if (CountAliveIn(REDTEAM) == 0 && !mission_.plantedAt) {
        EndRound(BLUETEAM);
    } else if (CountAliveIn(BLUETEAM) == 0) {
        EndRound(REDTEAM);
    }
}

void Match::EndRound(eTEAMFLAG winner) {
    ++PointsOf(winner);
    // Otherwise a planted bomb or a carrier would live on into the next round.
    mission_ = {};
    Enter(Stage::BetweenRounds);
    Announce(QV_ENDGAMEROUND_REQ, U8(winner));
}

void Match::StartNextRound() {
    std::vector<SpawnEntry> spawns;
    for (Fighter& fighter : fighters_) {
        // Survivors are revived too and get full hit points and a new spawn point. Whoever is
        // still loading stays at 0.
        if (fighter.isLoaded)
            spawns.push_back(Revive(fighter));
    }
    Announce(QV_ROUNDSTART_NOTICE);
    Announce(QV_USER_REVIVE_NOTICE, Counted<std::uint8_t>(spawns));
    StartClock();
}

void Match::Enter(Stage stage) {
    // Has to be read before stage_ changes. A round that ends with 90 seconds left shows 90
    // through the pause, and going on to Over keeps that value.
    secondsLeftAtPause_ = secondsLeft();
    stage_ = stage;
    stageBeganAt_ = server_.now();
}

int Match::CountIn(eTEAMFLAG team) const {
    return static_cast<int>(std::ranges::count(fighters_, team, &Fighter::team));
}

int Match::CountAliveIn(eTEAMFLAG team) const {
    return static_cast<int>(std::ranges::count_if(
        fighters_, [team](const Fighter& other) { return other.team == team && other.isAlive(); }));
}

// Above zero means ahead, below zero behind, and zero a draw. At 7 points for Blue and 5 for Red,
// a Blue fighter gets 2 and a Red one -2.
int Match::CompareToRivals(const Fighter& fighter) const {
    if (fighter.team != INDIVIDUAL) {
        const bool isBlue = fighter.team == BLUETEAM;
        // A team whose opponents have all left wins whatever the score. Index 1 holds Blue's
        // points, as in PointsOf.
        return CountIn(OpponentOf(fighter.team)) == 0 ? 1 : points_[isBlue] - points_[!isBlue];
    }
    // Starts below zero, so that the last fighter left wins even without a kill.
    int bestRival = -1;
    for (const Fighter& other : fighters_) {
        if (other.id != fighter.id)
            bestRival = std::max(bestRival, other.kills);
    }
    return fighter.kills - bestRival;
}

bool Match::isDecided() const {
    if (IsIndividualMode(rules_.mode))
        return std::ranges::any_of(fighters_,
                                   [&](const Fighter& fighter) { return fighter.kills >= rules_.condition; });
    return std::ranges::max(points_) >= rules_.condition;
}

bool Match::isDeserted() const {
    return IsIndividualMode(rules_.mode) ? fighters_.size() < 2 : CountIn(REDTEAM) == 0 || CountIn(BLUETEAM) == 0;
}

} // namespace corvane::server
