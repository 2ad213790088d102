#pragma once

#include "foundation/texts/text_id.h"
#include "network/wire/records.h"

// What every way of buying shares: the check before it, and the records after it.
namespace corvane {

struct ShopOffer;

namespace Purchase {

/// This many days left, or more, never run out.
inline constexpr int kForGood = 15000;
inline constexpr int kWholeDurability = 10000;
inline constexpr std::int8_t kBought = 1;

inline constexpr TextId kPermanent{1138};
inline constexpr TextId kDays{1139};
inline constexpr TextId kBoughtText{1166};
inline constexpr TextId kFailedText{1167};

/// Whether the balance of that currency covers the price; if not, the player is told.
bool CheckFunds(bool isCash, int price);
/// Asks for a weapon or a costume. Nothing is sent for a period that the offer lacks or that has no usable id.
void RequestGear(const ShopOffer& offer, int periodIdx);

bool OwnsItem(std::string_view itemCode);
/// Adds the item, or gives the one that is held under its serial the new days and, if `repairs`, its durability back.
/// True when it is new.
bool StoreItem(QV_ITEM item, bool repairs = true);
/// Adds the web item, or gives the held one the new days; one that is kept for good stacks.
void StoreWebItem(std::uint32_t code, std::uint32_t days);

} // namespace Purchase
} // namespace corvane
