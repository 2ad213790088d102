// Customer inquiries. There is no support team to read them, so a complete one is only acknowledged.

#include "server/feature.h"

namespace corvane::server {
namespace {

constexpr std::int32_t kProblemReport = 1;
constexpr std::int32_t kRefundRequest = 2;
constexpr std::int32_t kAccepted = 1;
constexpr std::int32_t kRefused = 0;

void TakeInquiry(Player& player, Packet& packet) {
    std::int32_t type = 0;
    std::string reason, device, date, amount, orderNumber;
    packet.Read(type, reason, device, Unused<std::int32_t>{});
    if (type == kRefundRequest)
        packet.Read(date, amount, orderNumber);
    const bool isComplete = (type == kProblemReport || type == kRefundRequest) && !packet.truncated();
    player.Send(QV_PLATFORM_INQUIRY_ACK, isComplete ? kAccepted : kRefused);
}

const Feature kInquiry("inquiry", [](Routes& routes) { routes.player.On(QV_PLATFORM_INQUIRY_REQ, TakeInquiry); });

} // namespace
} // namespace corvane::server
