/*
 * Features register from static objects in other files; a function-local table exists before the
 * first of them, and its sorted keys give the order by name.
 */
#include "server/core/routes.h"

#include <map>

namespace corvane::server {
namespace {

auto& Features() {
    static std::multimap<std::string_view, void (*)(Routes&)> features;
    return features;
}

} // namespace

Feature::Feature(std::string_view name, void (*addRoutes)(Routes&)) {
    Features().emplace(name, addRoutes);
}

Routes Feature::AllRoutes() {
    Routes routes;
    for (const auto& [name, addRoutes] : Features())
        addRoutes(routes);
    return routes;
}

} // namespace corvane::server
