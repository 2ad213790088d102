// The pages that the web view shows, and the reward for watching an advertisement.

#include "server/feature.h"
#include "server/features/account_notices.h"

namespace corvane::server {
namespace {

constexpr std::int32_t kCashPerAdvertisement = 5;

constexpr const char* kSocialPage = R"(<h1>The Corvane community</h1>
<p>News from the front, clan recruitment and the best plays of the week.</p>
<p><a href="event.html">This week's event</a></p>)";

constexpr const char* kEventPage = R"(<h1>Operation Daybreak</h1>
<p>Report for duty every day this week. Supplies wait for every soldier who signs in, and more for those who fight.</p>
<p><a href="event-rewards.html">See the rewards</a></p>)";

constexpr const char* kRewardsPage = R"(<h1>Rewards</h1>
<ul><li>Sign in: the day's attendance reward</li><li>Finish the daily mission: its reward</li>
<li>Play a battle to its end: a chance of supply-box keys</li></ul>)";

// Runs once the started event is raised, not at registration. The pages link to each other by bare
// file name, such as event.html, so their three paths have to stay in the same folder.
void PublishPages(Server& server) {
    server.web().Publish("/social.html", kSocialPage, "text/html");
    server.web().Publish("/event.html", kEventPage, "text/html");
    server.web().Publish("/event-rewards.html", kRewardsPage, "text/html");
}

void RewardAdvertisement(Player& player, Packet&) {
    std::int32_t& cash = player.account.cash;
    // The balance is first lowered to the largest value that still has room for the reward, so the
    // sum cannot overflow. A balance 2 below the maximum is cut to 5 below it and then ends at the
    // maximum exactly.
    cash = std::min(cash, std::numeric_limits<std::int32_t>::max() - kCashPerAdvertisement) + kCashPerAdvertisement;
    SendCash(player);
}

const Feature kPromotions("promotions", [](Routes& routes) {
    routes.started.Add(PublishPages);
    routes.player.On(QV_PLATFORM_ADMOB_REWARD_REQ, RewardAdvertisement);
});

} // namespace
} // namespace corvane::server
