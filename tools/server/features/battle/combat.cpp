/*
 * Turns the clients' hit reports into lost hit points, deaths and score. Shots, blasts and poison
 * all go through Wound, which changes the fighters and collects the deaths in a list owned by the
 * caller. The caller then broadcasts the report with the server's numbers in it, and only after
 * that passes the list to ReportKills, which may end the round or the match.
 */
#include "server/core/server.h"
#include "server/core/tables.h"
#include "server/features/battle/match.h"

namespace corvane::server {
namespace {

constexpr std::string_view kFirstPersonSuffix = "_1";
constexpr double kRepeatedBlastSeconds = 1;
// The Weapon table's group of sniper rifles.
constexpr int kSniperRifles = 117;

// Makes "rifle_1" into "rifle"; a name without the suffix comes back unchanged. Both the table
// lookup and the kill notice use the result.
std::string TableNameOf(std::string weapon) {
    if (weapon.ends_with(kFirstPersonSuffix))
        weapon.resize(weapon.size() - kFirstPersonSuffix.size());
    return weapon;
}

// A weapon that the table doesn't list counts as no sniper rifle.
bool IsSniperRifle(const std::string& weapon) {
    const CsvRow* row = ClientTable("Weapon").FindRow("NAME", TableNameOf(weapon));
    return row && row->Int("GROUP") == kSniperRifles;
}

// Nobody is their own team mate, so Poison lets fighters hurt themselves. Fighters of team
// INDIVIDUAL have no mates at all.
bool AreTeamMates(const Fighter& one, const Fighter& other) {
    return one.id != other.id && one.team == other.team && one.team != eTEAMFLAG::INDIVIDUAL;
}

} // namespace

void Match::Shoot(Fighter& sender, Packet& packet) {
    std::optional<ShotMessage> shot = ShotMessage::Read(packet);
    if (!shot || shot->id != sender.id || !sender.isAlive())
        return;
    // The clan battle without sniper rifles: their shots hit nobody.
    const bool isBarred = rules_.mode == EGameModeType::MODETYPE_CLAN_SNIPERX && IsSniperRifle(shot->weapon);
    std::vector<KillMessage> kills;
    for (ShotRay& ray : shot->rays) {
        Fighter* victim = ray.damage == ShotRay::kNoDamage || isBarred ? nullptr : Find(ray.attackedId);
        // The field changes its meaning here: it arrives as damage and leaves as the hit points
        // that remain. A ray of 30 against a victim with 100 goes out as 70.
        ray.damage = victim
                         ? Wound(sender, *victim, ray.damage, {.weapon = shot->weapon, .isHeadshot = ray.isHead}, kills)
                         : ShotRay::kNoDamage;
    }
    Broadcast(IngameProtocol::Fire_ACK, *shot);
    ReportKills(kills);
}

// A grenade outlives its thrower, so the dead may report one.
void Match::Blast(Fighter& sender, Packet& packet) {
    std::optional<BlastMessage> blast = BlastMessage::Read(packet);
    if (!blast || blast->id != sender.id)
        return;
    if (sender.lastBlastAt && server_.now() - *sender.lastBlastAt < kRepeatedBlastSeconds &&
        sender.lastBlastPosition == blast->position)
        return;
    // Noted only for a blast that counts, so a dropped repeat doesn't prolong the one-second
    // window.
    sender.lastBlastAt = server_.now();
    sender.lastBlastPosition = blast->position;

    // Drops hits on fighters who have left, which is why the loop below may dereference Find. For
    // any kind other than Bomb no hit is kept, but the blast is still broadcast.
    std::erase_if(blast->hits, [&](const BlastHit& hit) { return blast->kind != GrenadeKind::Bomb || !Find(hit.id); });
    std::vector<KillMessage> kills;
    for (BlastHit& hit : blast->hits)
        hit.damage = Wound(sender, *Find(hit.id), hit.damage, {.weapon = blast->weapon}, kills);
    Broadcast(IngameProtocol::Bomb_ACK, *blast);
    ReportKills(kills);
}

void Match::Poison(Fighter& sender, Packet& packet) {
    auto tick = packet.Read<DamageMessage>();
    Fighter* victim = Find(tick.attackedId);
    if (tick.id != sender.id || !victim || !victim->isAlive() || AreTeamMates(sender, *victim))
        return;
    std::vector<KillMessage> kills;
    tick.damage = Wound(sender, *victim, tick.damage, {.weapon = tick.weapon}, kills);
    Broadcast(IngameProtocol::DAMAGE_ACK, tick);
    ReportKills(kills);
}

int Match::Wound(Fighter& attacker, Fighter& victim, int damage, KillMessage cause, std::vector<KillMessage>& kills) {
    if (stage_ != Stage::Playing || !victim.isAlive())
        return victim.hp;
    // Negative damage counts as 0 and a surplus is cut off: 80 against 30 hit points leaves 0. The
    // check for a living victim above keeps the upper bound of the clamp positive.
    victim.hp -= std::clamp(damage, 0, victim.hp);
    if (victim.isAlive())
        return victim.hp;

    ++victim.deaths;
    // In round modes respawnAt stays empty, and the dead wait for StartNextRound.
    if (!IsRoundMode(rules_.mode))
        victim.respawnAt = server_.now() + kRespawnDelay;
    // Killing oneself or a team mate costs the victim a death but earns neither a kill nor points.
    if (attacker.id != victim.id && !AreTeamMates(attacker, victim)) {
        ++attacker.kills;
        if (IsKillPointMode(rules_.mode))
            PointsOf(attacker.team) += kPointsPerKill;
    }
    kills.push_back({attacker.id, victim.id, TableNameOf(std::move(cause.weapon)), cause.isHeadshot, attacker.kills});
    return 0;
}

// Over the game server's link, where a death can be neither lost nor overtaken by the end of its round.
void Match::ReportKills(const std::vector<KillMessage>& kills) {
    for (const KillMessage& kill : kills) {
        Announce(QV_USER_DEAD_NOTICE, kill);
        AwaitDrop(*Find(kill.deadId));
    }
    // Judged once, after all deaths of the report. If one blast kills the last fighters of both
    // sides, Judge sees both at zero instead of deciding after the first.
    if (!kills.empty())
        Judge();
}

} // namespace corvane::server
