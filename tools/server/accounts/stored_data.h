#pragma once

#include <map>
#include <memory>
#include <string>

namespace corvane::server {

/// What features add to an account, or to the file as a whole: one JSON value for each type, under its `kKey`.
/// Values that no feature asks for are written back untouched.
class StoredData {
public:
    /// The one T, as it was saved or newly made. Include "server/accounts/stored.h" to call it.
    template <class T>
    T& Get();

    void SetJson(const std::string& key, std::string json) { sections_[key] = {.json = std::move(json)}; }

    /// Each value's JSON text by its key.
    std::map<std::string, std::string> ToJson() const;

private:
    struct Section {
        std::string json;
        std::shared_ptr<void> value;
        std::string (*write)(const void* value) = nullptr;
    };

    std::map<std::string, Section> sections_;
};

} // namespace corvane::server
