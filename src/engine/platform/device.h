#pragma once

#include "engine/platform/service.h"

#include <optional>

namespace corvane {

/// The host's plugin, which knows the phone. Its local provider is "device", and refuses "permissions" when told to.
class DevicePlugin : public Service<DevicePlugin> {
public:
    static std::unique_ptr<DevicePlugin> MakeLocal();

    /// What the plugin's method of that name answers; nothing when it, or the plugin, is not there.
    virtual std::optional<std::string> Ask(std::string_view method) = 0;
    virtual void RequestPermissions() = 0;
    /// True also without the plugin.
    virtual bool hasPermissions() const = 0;
};

/// Stays the same on this device, and tells nothing about it.
std::string DeviceIdentifier();

} // namespace corvane
