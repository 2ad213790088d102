#pragma once

#include <functional>
#include <string_view>

/// Reports what players do to an outside service. Without a provider the events go to the log and leave no device.
namespace corvane::Analytics {

/// A named event with at most one parameter.
struct Report {
    std::string_view name;
    std::string_view parameter;
    std::string_view value;
};

void SetProvider(std::function<void(const Report&)> provider);
void LogEvent(const Report& report);

} // namespace corvane::Analytics
