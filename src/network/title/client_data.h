#pragma once

#include <map>
#include <string>
#include <string_view>

namespace corvane {

/// One line of the client manager file: whether a platform's client may play.
struct ClientData {
    std::string Platform;
    /// The one client version that the service accepts.
    std::string Version;
    std::string URL;
    /// False during maintenance, which the last two describe.
    bool Access = false;
    std::string NoticeText;
    std::string InspectionTime;
};

/// A field of the file that is true: one that contains "True".
bool Parsebool(std::string_view text);

/// The lines by platform. Short lines are skipped, and a platform's first line counts.
std::map<std::string, ClientData> ParseClientManagerFile(std::string_view text);

} // namespace corvane
