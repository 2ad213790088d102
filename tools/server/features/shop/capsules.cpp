// The capsule machines. They are refilled after every draw, so the odds that the client shows always hold.

#include "engine/core/random.h"
#include "network/wire/capsule_messages.h"
#include "server/feature.h"
#include "server/features/shop/goods.h"

namespace corvane::server {
namespace {

constexpr std::uint8_t kCapsuleTab = 7;
constexpr std::uint8_t kCouponsPerDraw = 2;
constexpr std::uint8_t kCouponsPerShake = 3;
constexpr std::uint16_t kGrandPrizeCapsules = 2;
constexpr std::uint16_t kOtherPrizeCapsules = 14;
// A shake puts a rare prize's capsules in this many times over, while the other prizes keep their
// number.
constexpr int kShakeLuck = 2;
constexpr std::array kRentalDays{1, 7, 30};
constexpr std::int8_t kDrawn = 1;
constexpr std::int8_t kRefused = -1;

// Builds a full machine from the client's table on each call, so no draw is remembered here. A
// number that the table does not list gives a machine without prizes, which Draw refuses.
CAPSULE_INFO Machine(int number) {
    CAPSULE_INFO machine;
    machine.capsule_id = static_cast<std::uint8_t>(number);
    // Odd machines take cash coupons and even ones SP coupons; Draw picks the balance by this
    // flag.
    machine.iscash = number % 2 != 0;
    machine.use_coin_count = kCouponsPerDraw;
    machine.shake_use_coin_count = kCouponsPerShake;
    for (const CsvRow& row : ClientTable("CapsuleShopList").rows) {
        // Rows without a CID are passed over, because Award later finds the prize again by that
        // column.
        if (row.Int("MACHIN_NO") != number || row.Text("CID").empty())
            continue;
        const bool isGrand = row.Int("MAIN") == 1;
        const SUB_CAPSULE_INFO prize{.type = row.Text("ITEMCODE").starts_with('A') ? kSerialPrize : kWebItemPrize,
                                     .rare = isGrand,
                                     .cid = static_cast<std::uint32_t>(row.Int("CID", 0)),
                                     .day = static_cast<std::uint16_t>(row.Int("PERIOD", 0)),
                                     .count = isGrand ? kGrandPrizeCapsules : kOtherPrizeCapsules};
        machine.sub_capsule_info.push_back(prize);
        machine.capsule_total_count += prize.count;
    }
    machine.current_capsule_count = machine.capsule_total_count;
    return machine;
}

void SendCoupons(Player& player) {
    const Coupons& coupons = CouponsOf(player.account);
    player.Send(QV_CAPSULE_COINCOUNT_NOTICE, player.account.sp, coupons.sp, coupons.cash);
}

// The message names the tab that was entered, and every tab but the capsule one is ignored here.
void EnterTab(Player& player, Packet& packet) {
    packet.Skip<std::uint16_t>();
    if (packet.Read<std::uint8_t>() != kCapsuleTab)
        return;
    std::vector<CAPSULE_INFO> machines;
    for (const CsvRow& row : ClientTable("Capsule").rows)
        machines.push_back(Machine(row.Int("MACHIN_NO")));
    SendCoupons(player);
    player.Send(QV_CAPSULESHOPTOTALITEMINFO_NOTICE, Unused<std::uint8_t>(), Counted<std::uint8_t>(machines));
}

// Lays out one entry per capsule and takes one at random, so a prize's chance is its share of the
// entries. With one grand prize and three others there are 2 + 3 * 14 = 44, and a draw wins the
// grand prize in 2 of 44 cases. A shake counts it double, which makes 4 of 46. The machine must
// have a prize.
SUB_CAPSULE_INFO Pick(const CAPSULE_INFO& machine, bool isShake) {
    std::vector<SUB_CAPSULE_INFO> capsules;
    for (const SUB_CAPSULE_INFO& prize : machine.sub_capsule_info)
        capsules.insert(capsules.end(), prize.count * (isShake && prize.rare ? kShakeLuck : 1), prize);
    return capsules[Random::Range(0, static_cast<int>(capsules.size()))];
}

CAPSULE_RESULT_INFO Award(Player& player, const SUB_CAPSULE_INFO& prize) {
    CAPSULE_RESULT_INFO won;
    won.itemType = prize.type;
    if (IsSerialPrize(prize.type)) {
        // A grand prize is given with 0 days, which GrantItem takes as for good; any other item is
        // rented for a random one of the listed periods.
        const int days = prize.rare ? 0 : kRentalDays[Random::Range(0, static_cast<int>(kRentalDays.size()))];
        const QV_ITEM item =
            GrantItem(player.account, FindRow("CapsuleShopList", "CID", prize.cid)->Text("ITEMCODE"), days);
        won.item_serial = item.iasn;
        won.item_code = item.itemcode;
        // This is the whole time left, including days held before; the field for added days
        // carries only what this draw gave.
        won.totalDay = item.timeleft;
        won.item_AddDay = static_cast<std::uint16_t>(days);
    } else {
        won.web_Type = prize.day > 0 ? kTimedWebItem : kCountedWebItem;
        won.web_ID = prize.cid;
        won.totalDay = GrantWebItem(player, prize.cid, prize.day).item_timeleft;
        won.web_AddDay = static_cast<std::int16_t>(prize.day);
    }
    return won;
}

// Serves both the plain draw and the shake, and tells them apart by the command of the packet.
void Draw(Player& player, Packet& packet) {
    const bool isShake = packet.CommandID() == QV_SHAKE_CAPSULE_REQ;
    packet.Skip<bool>(); // The machine decides which coupons it takes.
    const CAPSULE_INFO machine = Machine(packet.Read<std::int32_t>());
    // A reference, so that the subtraction below changes the account's own balance.
    std::int32_t& coupons = machine.iscash ? CouponsOf(player.account).cash : CouponsOf(player.account).sp;
    const int cost = isShake ? kCouponsPerShake : kCouponsPerDraw;
    // Both checks come before anything changes: Pick needs at least one capsule, and a refused
    // draw must cost nothing.
    if (machine.sub_capsule_info.empty() || coupons < cost)
        return player.Send(QV_USE_CAPSULECOIN_ACK, kRefused);

    coupons -= cost;
    const SUB_CAPSULE_INFO prize = Pick(machine, isShake);
    // A list of one, since the answer carries a counted list of prizes.
    const std::vector won{Award(player, prize)};
    player.Send(QV_USE_CAPSULECOIN_ACK, kDrawn, Unused<std::int32_t>(), Counted<std::uint8_t>(won));
    SendCoupons(player);
    player.Send(QV_CAPSULESHOPUPDATE_ITEMINFO_NOTICE, machine.capsule_id, machine.current_capsule_count,
                machine.shake_count, U8(won.size()), prize.type, prize.cid, prize.count);
}

const Feature kCapsules("shop capsules", [](Routes& routes) {
    routes.player.On(QV_ENTERFORCESETTING_REQ, EnterTab);
    routes.player.On(QV_USE_CAPSULECOIN_REQ, Draw);
    routes.player.On(QV_SHAKE_CAPSULE_REQ, Draw);
});

} // namespace
} // namespace corvane::server
