/*
 * Passes each event to the installed provider, or writes it to the log while there is none.
 */
#include "engine/platform/analytics.h"

#include "engine/core/log.h"

namespace corvane::Analytics {
namespace {

std::function<void(const Report&)>& Provider() {
    static std::function<void(const Report&)> provider;
    return provider;
}

} // namespace

void SetProvider(std::function<void(const Report&)> provider) {
    // Replaces any earlier provider; an empty function brings the log back.
    Provider() = std::move(provider);
}

void LogEvent(const Report& report) {
    if (Provider())
        Provider()(report);
    else
        Log::Info("Analytics: {} {} {}", report.name, report.parameter, report.value);
}

} // namespace corvane::Analytics
