/*
 * Builds JSON objects as text. Every setter turns its value into JSON and stores it through
 * SetJson, and json() joins the stored pairs in key order, so equal fields give equal text
 * whatever order they were set in.
 */
#include "art/core/fields.h"

#include "art/core/expression.h"

#include <fmt/format.h>

namespace corvane::art {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        const bool special = letter == '"' || letter == '\\' || static_cast<unsigned char>(letter) < ' ';
        quoted += special ? fmt::format("\\u{:04x}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return quoted + '"';
}

std::string Number(double value) {
    // Adding 0.0 turns -0 into 0. Whole numbers keep all their digits, others get six: 0.1234567
    // becomes 0.123457.
    return value == std::round(value) ? fmt::format("{:.0f}", value + 0.0) : fmt::format("{:.6g}", value);
}

std::string ToJson(const Statement& line, const std::string& value) {
    // Comes first, so that each item gets its own type: "1,a" becomes [1, "a"]. Empty items are
    // dropped, which makes "a," a list of one.
    if (value.find(',') != std::string::npos) {
        std::vector<std::string> items;
        for (const std::string& item : Split(value, ',')) {
            if (!item.empty()) {
                items.push_back(ToJson(line, item));
            }
        }
        return fmt::format("[{}]", fmt::join(items, ", "));
    }
    // Only a colour with a star becomes numbers; one without it stays text.
    if (value.starts_with('#') && value.find('*') != std::string::npos) {
        const Color color = line.toColor(value);
        return fmt::format("[{}, {}, {}, {}]", color.r, color.g, color.b, color.a);
    }
    // Text that happens to be arithmetic becomes a number as well: 2*3 is stored as 6.
    if (const std::optional<double> number = Evaluate(value)) {
        return Number(*number);
    }
    return value == "true" || value == "false" ? value : Quoted(value);
}

} // namespace

Fields Fields::Of(const Statement& line) {
    Fields fields;
    for (const auto& [key, value] : line.options) {
        fields.SetJson(key, ToJson(line, value));
    }
    // Set after the options, so a child replaces an option of the same name, and the last of
    // several children with one keyword wins.
    for (const Statement& child : line.children) {
        fields.SetJson(child.keyword, Of(child).json());
    }
    return fields;
}

Fields& Fields::SetText(const std::string& key, std::string_view value) {
    return SetJson(key, Quoted(value));
}

Fields& Fields::SetNumber(const std::string& key, double value) {
    return SetJson(key, Number(value));
}

Fields& Fields::SetFlag(const std::string& key, bool value) {
    return SetJson(key, value ? "true" : "false");
}

Fields& Fields::SetVector(const std::string& key, Vec3 value) {
    return SetJson(key, fmt::format("[{}, {}, {}]", Number(value.x), Number(value.y), Number(value.z)));
}

// The text goes into json() as it stands, so it must already be valid JSON.
Fields& Fields::SetJson(const std::string& key, std::string json) {
    values_[key] = std::move(json);
    return *this;
}

Fields& Fields::SetList(const std::string& key, const std::vector<Fields>& objects) {
    std::vector<std::string> items;
    for (const Fields& object : objects) {
        items.push_back(object.json());
    }
    return SetJson(key, fmt::format("[{}]", fmt::join(items, ", ")));
}

Fields& Fields::Remove(const std::string& key) {
    values_.erase(key);
    return *this;
}

std::string Fields::json() const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : values_) {
        entries.push_back(fmt::format("{}: {}", Quoted(key), value));
    }
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

Fields ComponentFields(const Statement& line) {
    // Set last, so it replaces any option called type.
    return Fields::Of(line).SetText("type", line.name());
}

} // namespace corvane::art
