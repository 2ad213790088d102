/*
 * Turns what the local player does into messages for the battle server. Most actions pass through
 * SendIfReady, which drops them while ReadyToSend is false; the others go straight to
 * SendToBattleServer. Subjects that share the all-around command go through SendAllAround, which
 * puts a subject byte in front for InGameReceive::ProcessAllAround to switch on. Field order and
 * widths here must match what the receiving handlers read. ConnectDedicateServer creates and
 * connects the session before it asks to enter.
 */
#include "battle/protocol/in_game_send.h"

#include "battle/character/character.h"
#include "battle/input/key_event.h"
#include "battle/movement/player_sit.h"
#include "battle/protocol/network_ingame.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/weapon.h"
#include "foundation/records/user_info.h"
#include "network/game_net.h"
#include "network/send.h"

namespace corvane::inline Tavo {
namespace {

using Command = IngameProtocol;
using enum ALLAROUND_PACKET_ID;

// Searched for as a part of the hitbox name, with case: "Head_01" counts as the head, "head" does
// not.
constexpr std::string_view kHeadHitBox = "Head";

std::uint16_t GameID() {
    return UserInfo::instance().GameID;
}

// A message that comes too early is lost, not queued: a shot fired before ReadyToSend is set is
// not sent later.
template <class... Fields>
void SendIfReady(CommandId command, const Fields&... fields) {
    if (InGameSend::ReadyToSend)
        SendToBattleServer(command, fields...);
}

// Has no gate of its own; a caller that needs one must test ReadyToSend itself, as PickUp does.
template <class... Fields>
void SendAllAround(ALLAROUND_PACKET_ID subject, const Fields&... fields) {
    SendToBattleServer(Command::NG_GAME_PROTOCOL_ALL_AROUND_REQ, U8(subject), fields...);
}

bool ConcernsOthers(KeyEvent key) {
    return key == KeyEvent::Reload || key == KeyEvent::Jump || key == KeyEvent::TypeChange ||
           (key >= KeyEvent::Weapon1 && key <= KeyEvent::Weapon6);
}

// The name is empty when there is no player, no inventory or nothing in the explosive slot, so a
// blast can be reported in each of these cases.
std::string FirstThrowableName() {
    const Character* player = Character::Player;
    const Weapon* grenade = player && player->Inven ? player->Inven->Weapons[Inventory::kExplosive].get() : nullptr;
    return grenade ? grenade->name : "";
}

} // namespace

void InGameSend::ConnectDedicateServer(std::uint16_t myId, std::int32_t reconnectFlag) {
    GameNet* net = GameNet::Existing();
    // The character is needed for the team in the enter message, so without it no session is
    // created either.
    if (!net || !Network_Ingame::MyCharacter)
        return;
    net->UDP().CreateSession();
    net->UDP().Connect(net->dedicate_server_ip, net->dedicate_port, NetContent::eServerType::GameServer);
    // The room number joins channel and room: if a channel had 100 rooms, channel 3 and room 7
    // would give 307. It is unique as long as room_id stays below kRoomsPerChannel.
    SendToBattleServer(Command::NG_ENTER_REQ,
                       EnterMessage{.id = myId,
                                    .room = MyAccount().my_channel * EnterMessage::kRoomsPerChannel + MyRoom().room_id,
                                    .reconnect = reconnectFlag,
                                    .usn = UserInfo::instance().myStats.characterStats.usn,
                                    .team = static_cast<std::uint8_t>(Network_Ingame::MyCharacter->GetTeamFlag()),
                                    .clanName = MyClan().clan_name});
}

void InGameSend::SendLatencyCheck() {
    SendToBattleServer(Command::NG_PLAY_LATENCY_REQ);
}

void InGameSend::SendAliveCheck() {
    // Without a player the value sent is false, the same as for a living one.
    SendToBattleServer(Command::NG_ALIVE_CHECK_REQ, Character::Player && Character::Player->Status.IsDeath());
}

void InGameSend::ExitPlayerDuringGameREQ() {
    if (Network_Ingame::MyCharacter)
        SendToBattleServer(Command::EXIT_DURINGPLAY_REQ, Network_Ingame::MyCharacter->Id);
}

// The rays are taken by value, since each gets its head mark here and the list is then moved into
// the message.
void InGameSend::Fire(std::vector<ShotRay> rays, std::string_view shotWeapon) {
    for (ShotRay& ray : rays)
        ray.isHead = ray.hitboxName.find(kHeadHitBox) != std::string::npos;
    SendIfReady(Command::Fire, ShotMessage{GameID(), std::string(shotWeapon), std::move(rays)});
}

void InGameSend::CharacterMove(Vec3 pos, Vec3 rot, Vec3 dir, float aimAngle) {
    // Only the yaw and the flat direction are sent; InGameReceive::Move puts zeros in place of the
    // rest.
    SendIfReady(Command::Move, MoveMessage{GameID(), pos, rot.y, dir.x, dir.z, aimAngle});
}

void InGameSend::InputKey(KeyEvent key, bool down, bool exceptMine) {
    // Releases stay local, so the down field is true in every message sent from here.
    if (down && ConcernsOthers(key))
        SendIfReady(Command::Input, KeyMessage{GameID(), static_cast<std::int32_t>(key), down, exceptMine});
}

void InGameSend::SendAnimation(std::int32_t type, std::int32_t kind) {
    SendIfReady(Command::Animation, GameID(), type, kind);
}

void InGameSend::Bomb(Vec3 bomb, std::vector<BlastHit> hits, std::string_view effect, GrenadeKind type) {
    SendIfReady(Command::Bomb,
                BlastMessage{GameID(), type, std::move(hits), FirstThrowableName(), std::string(effect), bomb});
}

void InGameSend::ThrowGrenade(Vec3 pos, Vec3 velocity, std::string_view name, int damage, GrenadeKind type) {
    SendIfReady(Command::ThrowGrenade, ThrowMessage{GameID(), type, pos, velocity, std::string(name), damage});
}

void InGameSend::SendKillInfo(std::uint16_t killUserID, std::uint16_t deadUserID, std::string_view weapon,
                              bool headshot) {
    // The kill count is not filled in here, although UpdateKillInfo reads one from the message
    // that comes back.
    const KillMessage kill{killUserID, deadUserID, std::string(weapon), headshot};
    SendIfReady(Command::KILL_INFO, KillMessage::Report(kill));
}

void InGameSend::PickUp(std::uint16_t who, std::string_view weaponName) {
    // Gated here because SendAllAround is not. The subject is written with its enum name, since a
    // plain PickUp would mean this method; Ladder below needs the same.
    if (ReadyToSend)
        SendAllAround(ALLAROUND_PACKET_ID::PickUp, GameID(), who, weaponName);
}

// The id comes from the caller and is not replaced by GameID, which also holds for the dismantling
// request.
void InGameSend::MissionObject_Install_REQ(std::uint16_t InstallUserId, int num) {
    SendIfReady(Command::MISSIONOBJ_INSTALL_REQ, InstallUserId, I32(num));
}

void InGameSend::MissionObject_Dismantling_REQ(std::uint16_t DismantlingUserId) {
    SendIfReady(Command::MISSIONOBJ_DISMANTLING_REQ, DismantlingUserId);
}

void InGameSend::MissionObject_Explosion_REQ() {
    SendIfReady(Command::MISSIONOBJ_EXPLOSION_REQ);
}

void InGameSend::SitWalk(bool sit, bool walk) {
    // Also sends nothing while there is no player.
    if (Character::Player && Character::Player->_PlayerSit->IsStand())
        SendToBattleServer(Command::SitWalk, GameID(), sit, walk);
}

void InGameSend::Ladder(bool value) {
    SendAllAround(ALLAROUND_PACKET_ID::Ladder, GameID(), value);
}

void InGameSend::WeaponType(int value) {
    SendToBattleServer(Command::WeaponType, GameID(), I32(value));
}

void InGameSend::Damage(std::uint16_t attacked, int damage, std::string_view weaponName) {
    // The local player is entered as the attacker. The receiver looks up both ids, but needs only
    // the attacked one to exist.
    SendToBattleServer(Command::DAMAGE_REQ, DamageMessage{GameID(), attacked, damage, std::string(weaponName)});
}

void InGameSend::AllAround_EscapeResult(bool result) {
    SendAllAround(ESCAPE_DATA_RESULT, result);
}

void InGameSend::AllAround_PlunderResult(bool result) {
    SendAllAround(PLUNDER_DATA_RESULT, result);
}

void InGameSend::AllAround_PlunderRun(bool run, std::uint16_t id, Vec3 position) {
    // The position goes along even for a pick-up, and it has to be finite, because ReadPlunderRun
    // drops the report otherwise.
    SendAllAround(PLUNDER_DATA_RUN, PlunderRunMessage{run, id, position});
}

} // namespace corvane::inline Tavo
