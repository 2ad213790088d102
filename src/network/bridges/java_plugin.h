#pragma once

#include "foundation/singletons/singleton.h"
#include "network/wire/codes.h"

#include <string>
#include <string_view>

namespace corvane {

/// Asks the phone what the engine cannot tell. A query that finds no answer, or no plugin, gives the empty text.
class JavaPlugin : public Singleton<JavaPlugin> {
public:
    // Three sources of a two-letter country code, best first. Each may also say "null".
    static std::string GetCountryCode() { return Ask("GetCountry"); }
    static std::string getCountryUsingcontext() { return Ask("getCountryUsingcontext"); }
    static std::string GetNumberCountry() { return Ask("GetNumberCountry"); }

    static std::string GetContryLanguage() { return Ask("GetCountryLanguage"); }
    static std::string GEtISO3Country() { return Ask("GEtISO3Country"); }
    static std::string GetModelName() { return Ask("GetModel"); }
    /// Such as "8.1.0".
    static std::string getDevicesOs() { return Ask("getDevicesOs"); }
    static std::string GetSSAID() { return Ask("GetSSAID"); }

    /// Has the plugin ask the player for the game's permissions.
    static void CheckPermission();
    static bool GetCheckPermission();

    /// Empty on a platform whose devices are not told apart.
    static std::string GetUniqueIdntifier();
    /// "8.1.0" as 8.1; -1 for what is no version.
    static float OsNumberBack(std::string_view version);

    eCountyType CountryType = eCountyType::None;
    std::string DeviceModel;

private:
    static std::string Ask(std::string_view method);
};

} // namespace corvane
