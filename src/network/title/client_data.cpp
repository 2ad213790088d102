/*
 * Turns the comma-separated client manager file into a map from platform to its line.
 */
#include "network/title/client_data.h"

#include "engine/core/strings.h"

namespace corvane {
namespace {
// The order is that of the columns, and kFieldCount comes to 6.
enum Field : std::size_t { kPlatform, kVersion, kUrl, kAccess, kNotice, kTime, kFieldCount };
} // namespace

bool Parsebool(std::string_view text) {
    return Contains(text, "True");
}

std::map<std::string, ClientData> ParseClientManagerFile(std::string_view text) {
    std::map<std::string, ClientData> lines;
    for (std::string& line : Split(text, '\n')) {
        if (line.ends_with('\r'))
            line.pop_back();
        const std::vector<std::string> fields = Split(line, ',');
        // Only a minimum: a line of five fields is skipped, and fields past the sixth are ignored.
        if (fields.size() < kFieldCount)
            continue;
        lines.try_emplace(fields[kPlatform], ClientData{fields[kPlatform], fields[kVersion], fields[kUrl],
                                                        Parsebool(fields[kAccess]), fields[kNotice], fields[kTime]});
    }
    return lines;
}

} // namespace corvane
