/*
 * Fetches the text of a table from a resource or a file and parses it in one of two ways.
 * ReadString, ReadResource and ReadFile hand the text to CsvTable::Parse, while Read splits and
 * types the fields itself.
 */
#include "foundation/tables/csv_reader.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

#include <algorithm>

namespace corvane {
namespace {

std::optional<std::string> ResourceText(std::string_view path) {
    return Resources::ReadText(path, ".csv", Need::Optional);
}

// A text that exists but has fewer than two lines still gives a table, only an empty one; nullopt
// means there was no text.
std::optional<CsvTable> ParseIfPresent(const std::optional<std::string>& text) {
    return text ? std::optional{CsvTable::Parse(*text)} : std::nullopt;
}

/// What the typed reader trims from both ends of a field.
constexpr const char* TRIM_CHARS = "\"";

/// The typed reader's field split: at each comma that an even number of quotes follows.
std::vector<std::string> SPLIT_RE(std::string_view line) {
    std::vector<std::string> fields(1);
    // Counts the quotes still ahead. In 1,"a,b",2 the commas have 2, 1 and 0 quotes after them, so
    // only the middle one stays in its field.
    auto quotesLeft = std::ranges::count(line, '"');
    for (const char character : line) {
        quotesLeft -= character == '"';
        if (character == ',' && quotesLeft % 2 == 0)
            fields.emplace_back();
        else
            fields.back() += character;
    }
    return fields;
}

CSVReader::TypedField ParseField(std::string field) {
    // For a field of nothing but quotes, npos + 1 wraps to 0 and the whole field is erased.
    field.erase(field.find_last_not_of(TRIM_CHARS) + 1);
    field.erase(0, field.find_first_not_of(TRIM_CHARS));
    std::erase(field, '\\');
    // Whole numbers are tried first, so a field that both parsers accept is held as an int.
    if (const std::optional<int> whole = ParseInt(field))
        return *whole;
    if (const std::optional<float> fraction = ParseFloat(field))
        return *fraction;
    return field;
}

} // namespace

std::optional<CsvTable> CSVReader::ReadString(const std::string& file, bool ReadPath) {
    return ReadPath ? ReadFile(file) : ReadResource(file);
}

std::optional<CsvTable> CSVReader::ReadResource(std::string_view path) {
    return ParseIfPresent(ResourceText(path));
}

std::optional<CsvTable> CSVReader::ReadFile(const std::string& path) {
    return ParseIfPresent(Files::Read(path));
}

std::vector<CSVReader::TypedRow> CSVReader::Read(std::string_view path) {
    // `lines` holds views into this string, so it must outlive them. A missing resource becomes
    // one empty line, hence no rows.
    const std::string text = ResourceText(path).value_or("");
    const std::vector<std::string_view> lines = SplitLines(text);
    const std::vector<std::string> header = SPLIT_RE(lines.front());
    std::vector<TypedRow> rows;
    for (const std::string_view line : std::span{lines}.subspan(1)) {
        const std::vector<std::string> fields = SPLIT_RE(line);
        TypedRow& row = rows.emplace_back();
        for (std::size_t i = 0; i < std::min(fields.size(), header.size()); ++i)
            row[header[i]] = ParseField(fields[i]);
    }
    return rows;
}

} // namespace corvane
