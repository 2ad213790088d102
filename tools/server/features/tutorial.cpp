// Where each account stands in the tutorial.

#include "server/feature.h"

namespace corvane::server {
namespace {

constexpr std::int32_t kLowestStage = -1;

void StoreStage(Player& player, Packet& packet) {
    // A body too short would read as stage 0 and start the tutorial over.
    if (packet.body().size() < sizeof(std::int32_t))
        return;
    // The client reports some stages twice; the last report counts.
    const auto stage = packet.Read<std::int32_t>();
    if (stage >= kLowestStage && stage <= kTutorialFinished)
        player.account.tutorialStage = stage;
}

const Feature kTutorial("tutorial",
                        [](Routes& routes) { routes.player.On(QV_PLATFORM_TUTORIAL_UPDATE_REQ, StoreStage); });

} // namespace
} // namespace corvane::server
