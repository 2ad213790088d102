#pragma once

#include "art/core/statement.h"

#include <map>

namespace corvane::art {

/// The fields of a JSON object, such as a component or a node's extras, kept as text so that few files need a JSON
/// library.
class Fields {
public:
    /// A line's options as fields: numbers, true and false keep their type, "a,b" or "a," is a list, the rest is text.
    /// A line below it becomes a nested object named by its keyword.
    static Fields Of(const Statement& line);

    Fields& SetText(const std::string& key, std::string_view value);
    Fields& SetNumber(const std::string& key, double value);
    Fields& SetFlag(const std::string& key, bool value);
    Fields& SetVector(const std::string& key, Vec3 value);
    Fields& SetJson(const std::string& key, std::string json);
    Fields& SetList(const std::string& key, const std::vector<Fields>& objects);
    Fields& Remove(const std::string& key);

    bool empty() const { return values_.empty(); }
    std::string json() const;
    bool operator==(const Fields&) const = default;

private:
    std::map<std::string, std::string> values_;
};

/// `component TYPE field=value...` as the engine reads it.
Fields ComponentFields(const Statement& line);

} // namespace corvane::art
