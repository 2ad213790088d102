// The emblem and the title that the tutorial awards, and the veteran's badges that every new account starts with, so
// that the owned ones stand out from late in the lists.

#include "server/feature.h"

namespace corvane::server {
namespace {

constexpr std::int32_t kTutorialEmblem = 332;
constexpr std::int32_t kTutorialTitle = 390;
constexpr std::int32_t kStartingEmblems[] = {9003, 9004};
constexpr std::int32_t kStartingTitles[] = {2084, 9904};

template <class Badge>
void Award(Player& player, std::vector<Badge>& owned, std::int32_t id, CommandId notice) {
    if (std::ranges::count(owned, id, &Badge::define_id) == 0)
        owned.push_back({.define_id = id, .timeleft = kPermanentDays});
    player.Notify(notice, Unused<std::uint8_t>(), id, I32(kPermanentDays));
}

void HandOutVeteranBadges(Server&, Account& account) {
    for (const std::int32_t id : kStartingEmblems)
        account.emblems.push_back({.define_id = id, .timeleft = kPermanentDays});
    for (const std::int32_t id : kStartingTitles)
        account.titles.push_back({.define_id = id, .timeleft = kPermanentDays});
}

const Feature kEmblems("emblems", [](Routes& routes) {
    routes.accountCreated.Add(HandOutVeteranBadges);
    routes.player.On(QV_PLATFORM_TUTORIAL_EMBLEM_COMPLETE_REQ, [](Player& player, Packet&) {
        Award(player, player.account.emblems, kTutorialEmblem, QV_EMBLEM_ACQUIRE_NOTICE);
    });
    routes.player.On(QV_PLATFORM_TUTORIAL_TITLE_COMPLETE_REQ, [](Player& player, Packet&) {
        Award(player, player.account.titles, kTutorialTitle, QV_TITLE_ACQUIRE_NOTICE);
    });
    // No badge here counts towards anything, so the lists of progress are empty.
    routes.player.On(QV_EMBLEM_STATE_REQ, [](Player& player, Packet&) {
        player.Send(QV_EMBLEM_STATELIST_NOTICE, I32(0));
        player.Send(QV_TITLE_STATELIST_NOTICE, I32(0));
    });
});

} // namespace
} // namespace corvane::server
