/*
 * Stands in for the phone's plugin with what Qt knows of the host system, and derives a stable
 * identifier from the machine's own.
 */
#include "engine/platform/device.h"

#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

namespace corvane {
namespace {

/// The game lowers its detail on old phones, and a desktop should not be taken for one.
constexpr const char* kRecentSystemVersion = "14";
constexpr int kIdentifierBytes = 16;

class LocalDevice final : public DevicePlugin {
public:
    std::optional<std::string> Ask(std::string_view method) override {
        // Any outcome but success leaves every question unanswered, just as an unknown method name
        // is.
        if (LocalOutcome("device") != ServiceOutcome::Success)
            return std::nullopt;
        if (method == "GetCountry")
            return QLocale::territoryToCode(QLocale::system().territory()).toStdString();
        if (method == "GetCountryLanguage")
            return QLocale::languageToCode(QLocale::system().language()).toStdString();
        if (method == "GetModel")
            return QSysInfo::prettyProductName().toStdString();
        if (method == "getDevicesOs")
            return kRecentSystemVersion;
        return std::nullopt;
    }

    // There is nothing to request, since `hasPermissions` looks up the local outcome at each call.
    void RequestPermissions() override {}
    bool hasPermissions() const override { return LocalOutcome("permissions") == ServiceOutcome::Success; }
};

} // namespace

std::unique_ptr<DevicePlugin> DevicePlugin::MakeLocal() {
    return std::make_unique<LocalDevice>();
}

std::string DeviceIdentifier() {
    // The machine's identifier is the key, not the message. The 32-byte hash is cut to 16 bytes,
    // which makes 32 hexadecimal digits.
    return QMessageAuthenticationCode::hash("corvane", QSysInfo::machineUniqueId(), QCryptographicHash::Sha256)
        .left(kIdentifierBytes)
        .toHex()
        .toStdString();
}

} // namespace corvane
