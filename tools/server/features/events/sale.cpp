// The event sale: three discounted offers at their own prices, and the event page that the lobby shows first.

#include "server/feature.h"
#include "server/features/shop/goods.h"

namespace corvane::server {
namespace {

constexpr std::string_view kEventPage = "/event.html";
constexpr std::string_view kEventPageText = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Corvane events</title></head>
<body style="background:#0E141B;color:#E8EDF2;font-family:sans-serif">
<h1>This week in Corvane</h1><p>Three packs at a discount, and a battle pass for every rank.</p>
</body></html>
)";

constexpr std::string_view kSurveyPage = "/event-form.html";
constexpr std::string_view kSurveyPageText = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Corvane survey</title></head>
<body style="background:#0E141B;color:#E8EDF2;font-family:sans-serif">
<h1>Tell us about this season</h1><p>The survey opens with the next event.</p>
</body></html>
)";

/// One row of the list as the client reads it; rows of one group are the periods of one offer.
struct SaleRow {
    std::int32_t cid = 0;
    std::int32_t discount = 0;
    std::int32_t price = 0;
    std::int32_t group = 0;
    std::int32_t state = 0;

    static auto Layout(auto& r) { return Fields(r.cid, r.discount, r.price, r.group, r.state); }
};

constexpr SaleRow kSale[] = {
    {.cid = 1363, .discount = 25, .price = 360, .group = 1},
    {.cid = 5022, .discount = 30, .price = 250, .group = 2},
    {.cid = 5021, .discount = 30, .price = 4200, .group = 3},
};

void ListSale(Player& player, Packet&) {
    player.Send(QV_PLATFORM_DISCOUNT_ITEM_LIST_ACK,
                Counted<std::uint16_t>(std::vector(std::begin(kSale), std::end(kSale))));
}

void SendPageAddress(Player& player, Packet&) {
    player.Send(QV_PLATFORM_PAGEURL_INFO_ACK, U16(1), player.server.web().url(std::string{kEventPage}), I32(0));
}

/// The sale's price of that period, if the offer is on sale.
std::optional<int> SalePriceOf(std::int32_t itemId) {
    const CsvRow* row = FindRow("CashShopList", "ITEMID", itemId);
    if (!row)
        row = FindRow("ItemShopList", "ITEMID", itemId);
    if (!row)
        return std::nullopt;
    const int cid = row->Int("CID", 0);
    for (const SaleRow& offer : kSale) {
        if (offer.cid == cid)
            return offer.price;
    }
    return std::nullopt;
}

void BuyOnSale(Player& player, Packet& packet) {
    const auto id = packet.Read<std::int32_t>();
    const std::optional<int> price = SalePriceOf(id);
    // Only what is on sale is sold at a sale's price.
    SellItemOrPackage(player, price ? id : 0, price);
}

const Feature kSaleFeature("event sale", [](Routes& routes) {
    routes.started.Add([](Server& server) {
        server.web().Publish(std::string{kEventPage}, std::string{kEventPageText}, "text/html");
        // Where the lobby's survey banner leads by default.
        server.web().Publish(std::string{kSurveyPage}, std::string{kSurveyPageText}, "text/html");
    });
    routes.player.On(QV_PLATFORM_DISCOUNT_ITEM_LIST_REQ, ListSale);
    routes.player.On(QV_PLATFORM_PAGEURL_INFO_REQ, SendPageAddress);
    routes.player.On(QV_PLATFORM_DISCOUNT_ITEM_BUY_REQ, BuyOnSale);
});

} // namespace
} // namespace corvane::server
