/*
 * Fills the practice battle with dummies by making up a member record for each and sending it
 * through the same three creation steps as a real member. A dummy's number fixes its id, nickname
 * and spawn point together, and Character relies on that link when it respawns one.
 */
#include "battle/character/training.h"

#include "battle/character/character.h"
#include "network/wire/records.h"

namespace corvane::inline Tavo::Training {
namespace {

constexpr std::uint16_t kDummyForce = 1003;
constexpr std::uint16_t kDummyWeapon = 110;

QV_GAMEROOM_USERINFO DummyRecord(int number) {
    QV_GAMEROOM_USERINFO record;
    // Number 2 becomes id 65002; the 16-bit id leaves room for numbers up to 535.
    record.id = static_cast<std::uint16_t>(kFirstDummyId + number);
    record.nickname = "dummy" + std::to_string(number);
    record.country = kDummyForce;
    record.qv_equip_weapon_info.push_back({.primary_unique_id = kDummyWeapon});
    return record;
}

} // namespace

void Create(int count, std::span<const Ref<Object>> spawnPoints) {
    for (int number = 0; number < count; ++number) {
        const auto point = static_cast<std::size_t>(number + kFirstDummyPoint);
        if (point >= spawnPoints.size() || !spawnPoints[point])
            break;
        const QV_GAMEROOM_USERINFO record = DummyRecord(number);
        // An id that the player has is refused here like any other that is taken.
        Character* dummy = Character::CreateCharacter(record, *spawnPoints[point], false);
        // The refused number is not reused, so its point stays empty and later dummies keep
        // theirs.
        if (!dummy)
            continue;
        dummy->InitializeWeapons(record);
        dummy->InitialzieEquipItem(record);
        dummy->IsDummy = true;
    }
}

} // namespace corvane::inline Tavo::Training
