#pragma once

#include "foundation/texts/language_manager.h"

// The texts that the two halves of the item popup share.
namespace corvane::texts::item {

inline constexpr TextId kUpperBody{103};
inline constexpr TextId kLowerBody{104};
inline constexpr TextId kHead{105};
inline constexpr TextId kDefence{106};
inline constexpr TextId kRank{1121};
inline constexpr TextId kPrice{1122};
inline constexpr TextId kAmmunition{1124};
inline constexpr TextId kStatus{1125};
inline constexpr TextId kPeriod{1126};
inline constexpr TextId kQuantity{1127};
inline constexpr TextId kCharacterTitle{1128};
inline constexpr TextId kCostumeTitle{1129};
inline constexpr TextId kWeaponTitle{1130};
inline constexpr TextId kItemTitle{1131};
inline constexpr TextId kInUse{1136};
inline constexpr TextId kNotInUse{1137};
inline constexpr TextId kPieces{1140};
inline constexpr TextId kAnyRank{1141};
inline constexpr TextId kDelivering{1182};
inline constexpr TextId kMoveSpeed{7320};
inline constexpr TextId kPointBonus{7321};

/// The text that a table's INFO column names; empty where it names none.
inline std::string Description(int id) {
    return id > 0 ? TLanguageManager::GetText(TextId{id}) : std::string{};
}

} // namespace corvane::texts::item
