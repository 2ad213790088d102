/*
 * Finds the outcome of a local provider by looking for its name in two comma-separated settings,
 * which are looked up again at each call.
 */
#include "engine/platform/service.h"

#include "engine/core/settings.h"
#include "engine/core/strings.h"

#include <algorithm>

namespace corvane {

ServiceOutcome LocalOutcome(std::string_view service) {
    const auto isNamedIn = [service](std::string_view setting) {
        return std::ranges::count(Split(Settings::String(setting), ','), service) > 0;
    };
    // Asked first, so a service that both settings name fails.
    if (isNamedIn("failing_services"))
        return ServiceOutcome::Failed;
    return isNamedIn("cancelled_services") ? ServiceOutcome::Cancelled : ServiceOutcome::Success;
}

} // namespace corvane
