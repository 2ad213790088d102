/*
 * Wraps the device plugin's queries, with an empty text for a missing answer, and adds a choice of
 * device identifier and a version parser.
 */
#include "network/bridges/java_plugin.h"

#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"

namespace corvane {
namespace {

constexpr float kUnknownVersion = -1;

#ifdef _WIN32
constexpr bool kDesktopHasIdentifier = true;
#else
constexpr bool kDesktopHasIdentifier = false;
#endif

} // namespace

void JavaPlugin::CheckPermission() {
    DevicePlugin::current().RequestPermissions();
}

bool JavaPlugin::GetCheckPermission() {
    return DevicePlugin::current().hasPermissions();
}

std::string JavaPlugin::GetUniqueIdntifier() {
    // Android prefers the SSAID and falls back to the engine's identifier when that is empty.
    if (Application::platform() == Platform::Android) {
        if (std::string id = GetSSAID(); !id.empty())
            return id;
    }
    return Application::isPhone() || kDesktopHasIdentifier ? DeviceIdentifier() : "";
}

float JavaPlugin::OsNumberBack(std::string_view version) {
    // Only the first two pieces count, since a second dot is no part of a number: "10.12.3" is
    // read as 10.12, and "9" as 9.
    const std::vector<std::string> pieces = Split(version, '.');
    return ParseFloat(pieces.size() == 1 ? pieces[0] : pieces[0] + "." + pieces[1]).value_or(kUnknownVersion);
}

std::string JavaPlugin::Ask(std::string_view method) {
    return DevicePlugin::current().Ask(method).value_or("");
}

} // namespace corvane
