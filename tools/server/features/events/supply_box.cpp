// The supply box: a board of prizes drawn with two keys each, and refilled in a new order for coins.

#include "server/features/events/supply_box.h"

#include "engine/core/random.h"
#include "server/accounts/stored.h"
#include "server/core/tables.h"
#include "server/feature.h"
#include "server/features/events/event_rewards.h"
#include "server/features/shop/goods.h"

namespace corvane::server {
namespace {

constexpr std::int32_t kKeysPerDraw = 2;
constexpr std::int32_t kRefreshCost = 500;
constexpr std::int32_t kFailed = -9;
constexpr std::int32_t kDrawn = 0;
/// Clients read a higher count as none.
constexpr std::int32_t kMostGoods = 30000;
/// The page's report of the shop's capsule tab, which the coin purchases of the shop follow.
constexpr std::uint8_t kShopTab = 7;

/// How many of each prize a full box holds, by its rating from rare to common, and the grade that the client shows.
struct Rating {
    std::string_view name;
    std::uint16_t grade;
    std::int32_t count;
};
constexpr std::array kRatings{Rating{"U", 1, 1}, Rating{"R", 2, 3}, Rating{"N", 3, 6}};

struct SupplyBox {
    static constexpr auto kKey = "supply_box";
    /// What is left of each row of the table; empty until the box is first opened.
    std::vector<std::int32_t> left;
    /// The board starts at this row, and moves on with each refresh.
    std::int32_t turn = 0;
};
STORED_FIELDS(SupplyBox, left, turn)

/// Where the client believes the player to be: at the event page once it has been shown, and in the shop for good
/// once that has been opened.
struct Whereabouts {
    bool hasEnteredBox = false;
    bool hasVisitedShop = false;
};

const Rating& RatingOf(const CsvRow& row) {
    for (const Rating& rating : kRatings) {
        if (row.Text("RATING") == rating.name)
            return rating;
    }
    return kRatings.back();
}

const std::vector<CsvRow>& Prizes() {
    return ClientTable("SupplyBox").rows;
}

void Refill(SupplyBox& box) {
    box.left.clear();
    for (const CsvRow& row : Prizes())
        box.left.push_back(RatingOf(row).count);
}

SupplyBox& BoxOf(Player& player) {
    SupplyBox& box = player.account.data.Get<SupplyBox>();
    if (box.left.size() != Prizes().size())
        Refill(box);
    return box;
}

/// The table's rows in the board's order.
std::vector<std::size_t> Board(const SupplyBox& box) {
    std::vector<std::size_t> order;
    const std::size_t size = Prizes().size();
    for (std::size_t i = 0; i < size; ++i)
        order.push_back((i + static_cast<std::size_t>(std::max(box.turn, 0))) % size);
    return order;
}

std::int32_t IdOf(std::size_t row) {
    return Prizes()[row].Int("ITEMID", 0);
}

std::int32_t& CoinsOf(Player& player) {
    return CouponsOf(player.account).supplyCoins;
}

void Enter(Player& player, Packet&) {
    player.state<Whereabouts>().hasEnteredBox = true;
    player.Send(QV_SUPPLY_COIN_KEY_COUNT_NOTICE, U32(std::min(player.account.supplyKeys, kMostGoods)),
                U32(std::min(CoinsOf(player), kMostGoods)));
}

void GoToShop(Player& player, Packet& packet) {
    packet.Skip<std::uint16_t>();
    if (packet.Read<std::uint8_t>() == kShopTab)
        player.state<Whereabouts>().hasVisitedShop = true;
}

void SendBoard(Player& player) {
    const SupplyBox& box = BoxOf(player);
    std::vector<QV_SUPPLYBOX_ITEM_INFO> board;
    for (const std::size_t row : Board(box))
        board.push_back({IdOf(row), box.left[row]});
    player.Send(QV_SUPPLYBOX_ITEM_ACK, kDrawn, Counted<std::int32_t>(board));
}

void SendPrizes(Player& player) {
    const SupplyBox& box = BoxOf(player);
    std::vector<QV_SUPPLYBOX_FULL_ITEM_INFO> prizes;
    for (std::size_t row = 0; row < Prizes().size(); ++row) {
        prizes.push_back({RatingOf(Prizes()[row]).grade, IdOf(row), box.left[row], Prizes()[row].Text("ITEMCODE")});
    }
    player.Send(QV_SUPPLYBOX_FULLITEM_ACK, Counted<std::int32_t>(prizes));
}

std::optional<std::size_t> Draw(const SupplyBox& box) {
    std::vector<std::size_t> tickets;
    for (std::size_t row = 0; row < box.left.size(); ++row)
        tickets.insert(tickets.end(), static_cast<std::size_t>(std::max(box.left[row], 0)), row);
    if (tickets.empty())
        return std::nullopt;
    return tickets[static_cast<std::size_t>(Random::Range(0, static_cast<int>(tickets.size())))];
}

void Open(Player& player, Packet&) {
    SupplyBox& box = BoxOf(player);
    const std::optional<std::size_t> row = Draw(box);
    std::int32_t& keys = player.account.supplyKeys;
    if (!row || keys < kKeysPerDraw)
        return player.Send(QV_SUPPLYBOX_USE_ACK, kFailed);
    keys -= kKeysPerDraw;
    --box.left[*row];
    player.Send(QV_SUPPLYBOX_USE_ACK, kDrawn, U32(keys), Unused<std::int16_t>());
    player.Send(QV_SUUPLYBOX_UPDATEITEMCOUNT_NOTICE, IdOf(*row), box.left[*row]);
    const auto code = static_cast<std::uint32_t>(Prizes()[*row].Int("CID", 0));
    GrantWebItem(player, code, 0);
    player.Send(QV_SUUPLYBOX_REWARD_ITEM_NOTICE, Unused<std::uint8_t>(), Unused<std::int32_t>(), Unused<std::uint8_t>(),
                kRewardWebItem, kCountedWebItem, code, U32(0));
}

void Refresh(Player& player, Packet&) {
    std::int32_t& coins = CoinsOf(player);
    if (coins < kRefreshCost) {
        player.Send(QV_SUPPLYBOX_REFRESH_ACK, I32(0));
        return player.Send(QV_SUPPLYBOX_ITEM_ACK, kFailed);
    }
    coins -= kRefreshCost;
    SupplyBox& box = BoxOf(player);
    Refill(box);
    box.turn = (box.turn + 1) % std::max<std::int32_t>(static_cast<std::int32_t>(Prizes().size()), 1);
    player.Send(QV_SUPPLYBOX_REFRESH_ACK, kRefreshCost);
    // The board shows the counts of the prize list, so the refilled list goes first.
    SendPrizes(player);
    SendBoard(player);
}

const Feature kSupplyBox("events supply box", [](Routes& routes) {
    routes.player.On(QV_SUPPLYBOX_ENTER, Enter);
    routes.player.On(QV_SUPPLYBOX_ITEM_REQ, [](Player& player, Packet&) { SendBoard(player); });
    routes.player.On(QV_SUPPLYBOX_FULLITEM_REQ, [](Player& player, Packet&) { SendPrizes(player); });
    routes.player.On(QV_SUPPLYBOX_USE_REQ, Open);
    routes.player.On(QV_SUPPLYBOX_REFRESH_REQ, Refresh);
    routes.player.On(QV_ENTERFORCESETTING_REQ, GoToShop);
});

} // namespace

bool IsAtSupplyBox(Player& player) {
    const Whereabouts& whereabouts = player.state<Whereabouts>();
    return whereabouts.hasEnteredBox && !whereabouts.hasVisitedShop;
}

} // namespace corvane::server
