/*
 * Answers each setting from two layers: overrides, and below them the defaults that the resource
 * declares. OverrideOrExit gathers the environment's values and the command line's into one list
 * and passes them to Override, which checks the key, reads a secret's file if one is named, parses
 * the text by the type of the default and stores the result. Getters see only what has been stored
 * by then, so overrides belong before the first read.
 */
#include "engine/core/settings.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace corvane::Settings {
namespace {

constexpr int kBadUsageStatus = 2;

/// Per key: "default", and for a text perhaps "pattern" with "expects", which says the pattern in words.
const Data& declarations() {
    static const Data read = Resources::ReadData("settings", ".json").value_or(Data{});
    return read;
}

Data& overrides() {
    static Data values;
    return values;
}

const Data& Value(std::string_view key) {
    if (!declarations().Has(key))
        Log::Fatal(fmt::format("there is no setting \"{}\"", key));
    return overrides().Has(key) ? overrides()[key] : declarations()[key]["default"];
}

std::optional<Data> ParseValue(const Data& declaration, const std::string& text) {
    switch (declaration["default"].kind()) {
    // The default's kind decides what is accepted. For a bool only the exact words "true" and
    // "false" pass, and for a number "1.5" fails because ParseInt wants the whole text to be an
    // integer.
    case Data::Kind::Bool:
        return text == "true" || text == "false" ? std::optional<Data>{text == "true"} : std::nullopt;
    case Data::Kind::Number: return ParseInt(text);
    default: break;
    }
    // The pattern must match the whole text, not just a part of it.
    if (declaration.Has("pattern") && !std::regex_match(text, std::regex{declaration["pattern"].AsString()}))
        return std::nullopt;
    return text;
}

/// A secret is best not given on the command line, where every local user sees it: "@PATH" names a file that holds
/// it, and the declaration's "environment" a variable that may hold the value or the "@PATH".
std::optional<std::string> SecretFromFile(std::string_view key, const Data& declaration, std::string& text) {
    // No value returned means no error. For a setting without "environment" a leading '@' is
    // ordinary text.
    if (!declaration.Has("environment") || !text.starts_with('@'))
        return std::nullopt;
    const std::string path = text.substr(1);
    const std::optional<std::string> held = Files::Read(path);
    if (!held)
        return fmt::format("the setting \"{}\" names the file {}, which cannot be read", key, path);
    // Trimming drops the line break that often ends a file. What the file holds is taken as the
    // value itself, even if it starts with '@' again.
    text = std::string{Trim(*held)};
    return std::nullopt;
}

std::string Expectation(const Data& declaration) {
    return declaration["expects"].AsString(declaration["default"].isNumber() ? "a whole number" : "true or false");
}

} // namespace

std::optional<std::string> Override(std::string_view assignment) {
    // Only the first '=' separates, so "a=b=c" gives the key "a" the text "b=c".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        return "--set takes key=value";
    const std::string_view key = assignment.substr(0, equals);
    const Data& declaration = declarations()[key];
    if (declaration.isNull())
        return fmt::format("there is no setting \"{}\" (assets/settings.json lists them)", key);
    std::string text{assignment.substr(equals + 1)};
    // This comes before parsing, so that the pattern is checked against the file's content and not
    // against "@PATH".
    if (std::optional<std::string> error = SecretFromFile(key, declaration, text))
        return error;
    std::optional<Data> value = ParseValue(declaration, text);
    if (!value)
        return fmt::format("the setting \"{}\" must be {}", key, Expectation(declaration));
    overrides().Set(key, std::move(*value));
    return std::nullopt;
}

void OverrideOrExit(std::span<const std::string> assignments) {
    // The environment first, so that the command line wins.
    std::vector<std::string> all;
    for (const Data::Member& setting : declarations().members()) {
        const std::string variable = setting.value["environment"].AsString();
        // A variable that is set but empty counts as not set, and the default stays.
        if (const char* value = variable.empty() ? nullptr : std::getenv(variable.c_str()); value && *value)
            all.push_back(setting.name + "=" + value);
    }
    all.insert(all.end(), assignments.begin(), assignments.end());
    for (const std::string& assignment : all) {
        if (const std::optional<std::string> error = Override(assignment)) {
            std::fprintf(stderr, "corvane: %s\n", error->c_str());
            std::exit(kBadUsageStatus);
        }
    }
    // Read after the loop, so that an override of "verbose" takes effect.
    Log::SetVerbose(Bool("verbose"));
}

std::string String(std::string_view key) {
    return Value(key).AsString();
}

int Int(std::string_view key) {
    return Value(key).AsInt();
}

bool Bool(std::string_view key) {
    return Value(key).AsBool();
}

} // namespace corvane::Settings
