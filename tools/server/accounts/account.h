#pragma once

#include "network/wire/records.h"
#include "server/accounts/stored_data.h"

namespace corvane::server {

/// A time left of this many days or more means that the item never expires.
inline constexpr std::uint16_t kPermanentDays = 15000;
inline constexpr std::int32_t kFullDurability = 10000;
inline constexpr std::int32_t kTutorialStart = 0;
inline constexpr std::int32_t kTutorialFinished = 8;

/// The slots of a loadout that the game uses.
struct LoadoutSlot {
    enum : std::size_t { Main = 0, Secondary = 5, Grenade = 10, Smoke = 11, Flash = 12, Melee = 13 };
};

/// What the login tells a client of its account. What only one feature needs goes into `data`.
struct Account {
    std::int32_t usn = 0;
    PlatformType platform = PlatformType::Google;
    std::string platformId;
    bool banned = false;

    /// Empty until the player has chosen one.
    std::string nickname;
    std::string nicknameColor;
    std::int32_t country = 0;
    std::int32_t rank = 0;
    std::int32_t tutorialStage = 0;

    std::int32_t sp = 0;
    std::int32_t cash = 0;
    std::int32_t clanCoins = 0;
    std::int32_t coreCoins = 0;
    std::int32_t normalCoins = 0;
    std::int32_t supplyKeys = 0;

    std::string clanId;
    std::string clanName;
    GradeInClan clanGrade = GradeInClan::GRADE_NOCLAN;

    std::string facebookId;
    std::int32_t facebookAutoLogin = 0;

    std::vector<QV_ITEM> items;
    std::vector<QV_WEBITEM_DATA> webItems;
    std::vector<QV_WARE> loadouts;
    std::uint8_t selectedLoadout = 0;
    std::vector<QV_CHARACTER> characters;
    std::int32_t mainCharacterSerial = 0;
    std::int32_t lastSerial = 0;

    std::vector<QV_EMBLEM> emblems;
    std::vector<QV_TITLE> titles;
    std::int32_t mainEmblem = 0;
    std::int32_t mainTitle = 0;

    StoredData data;

    /// Its owner has deleted it, and it lasts only until the sign-out.
    bool withdrawn = false;

    /// For items, loadouts and characters; never 0 and never given twice.
    std::int32_t NextSerial() { return ++lastSerial; }

    /// The references are good until the next of the same kind is added.
    QV_ITEM& AddItem(std::string itemCode, std::uint16_t days = kPermanentDays);
    QV_CHARACTER& AddCharacter(std::uint16_t forceId);
    QV_WARE& AddLoadout();

    QV_ITEM* FindItem(std::int32_t serial);
    QV_WEBITEM_DATA* FindWebItem(std::uint32_t code);
    QV_CHARACTER* FindCharacter(std::int32_t serial);
    QV_CHARACTER* mainCharacter() { return FindCharacter(mainCharacterSerial); }

    /// The effect of the main emblem; 0 without one.
    std::int32_t emblemEffect() const;
};

/// Whether the client's own rules could have let the name through: 2 to 12 ASCII letters and digits.
bool IsWellFormedNickname(std::string_view nickname);

} // namespace corvane::server
