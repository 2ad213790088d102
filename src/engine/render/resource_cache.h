#pragma once

#include "engine/assets/resources.h"

#include <map>
#include <memory>

namespace corvane {

/// Reads each resource of one kind once. A failure is remembered too, so it is reported once.
template <class T>
class ResourceCache {
public:
    template <class Reader>
    std::shared_ptr<T> Get(std::string_view path, std::string_view extension, Reader&& read) {
        if (const auto known = loaded_.find(path); known != loaded_.end())
            return known->second;
        const std::optional<Resources::File> file = Resources::Find(path, extension);
        return loaded_.emplace(path, file ? read(*file) : nullptr).first->second;
    }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> loaded_;
};

} // namespace corvane
