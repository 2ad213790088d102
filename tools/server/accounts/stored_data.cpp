/*
 * Gives each section's JSON text: written afresh from the live value if Get has made one,
 * otherwise the text as loaded.
 */
#include "server/accounts/stored_data.h"

namespace corvane::server {

std::map<std::string, std::string> StoredData::ToJson() const {
    std::map<std::string, std::string> texts;
    for (const auto& [key, section] : sections_)
        texts[key] = section.value ? section.write(section.value.get()) : section.json;
    return texts;
}

} // namespace corvane::server
