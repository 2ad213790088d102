/*
 * Parses comma-separated text into rows keyed by column name and finds cells and rows in them.
 * Parse cuts the text into lines, takes the header from the first, and has ParseRow strip the
 * quotes of each later line before splitting it. Since lines are cut first, a quoted field cannot
 * span two lines.
 */
#include "foundation/tables/csv_table.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

constexpr char kQuote = '"';
constexpr char kDelimiter = ',';
/// The line breaks, tried in this order, so that CR LF and LF CR make one break and CR CR two.
constexpr std::array<std::string_view, 4> LINE_SPLIT_RE{"\r\n", "\n\r", "\n", "\r"};

CsvRow ParseRow(std::string_view line, const std::vector<std::string>& header) {
    // Quotes go first: by then a comma between them is a space, and each comma left separates two
    // fields.
    std::vector<std::string> fields = Split(RemoveQuotes(line), kDelimiter);
    CsvRow row;
    // Fields beyond the header are dropped. If the header repeats a name, the later field wins,
    // because Set overwrites.
    for (std::size_t i = 0; i < std::min(fields.size(), header.size()); ++i)
        row.Set(header[i], std::move(fields[i]));
    return row;
}

} // namespace

const std::string* CsvRow::Find(std::string_view column) const {
    const auto found = fields_.find(column);
    return found == fields_.end() ? nullptr : &found->second;
}

std::string CsvRow::Text(std::string_view column) const {
    const std::string* text = Find(column);
    return text ? *text : std::string{};
}

int CsvRow::Int(std::string_view column, int fallback) const {
    return ParseInt(Text(column)).value_or(fallback);
}

float CsvRow::Float(std::string_view column, float fallback) const {
    return ParseFloat(Text(column)).value_or(fallback);
}

void CsvRow::Set(std::string_view column, std::string text) {
    fields_.insert_or_assign(std::string{column}, std::move(text));
}

// "id,name\n1,x\n" gives two rows: one with id "1" and name "x", and one with only an empty id.
CsvTable CsvTable::Parse(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() < 2)
        return {};
    CsvTable table{.header = Split(lines.front(), kDelimiter)};
    for (const std::string_view line : std::span{lines}.subspan(1))
        table.rows.push_back(ParseRow(line, table.header));
    return table;
}

bool CsvTable::HasColumn(std::string_view column) const {
    return std::ranges::find(header, column) != header.end();
}

const CsvRow* CsvTable::Row(int number) const {
    return number >= 0 && number < std::ssize(rows) ? &rows[static_cast<std::size_t>(number)] : nullptr;
}

// A row that lacks the column does not match, even when `value` is empty. The pointer leads into
// `rows` and lasts only until that vector changes.
const CsvRow* CsvTable::FindRow(std::string_view column, std::string_view value) const {
    const auto found = std::ranges::find_if(rows, [&](const CsvRow& row) {
        const std::string* text = row.Find(column);
        return text && *text == value;
    });
    return found == rows.end() ? nullptr : &*found;
}

// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // The search needs no check for the end: the text now starts with CR or LF, and the
        // single-character entries match either.
        text.remove_prefix(
            std::ranges::find_if(LINE_SPLIT_RE, [&](std::string_view at) { return text.starts_with(at); })->size());
    }
    // The rest is added even when empty, so there is at least one line and callers may use front()
    // unchecked.
    lines.push_back(text);
    return lines;
}

// For example, 1,"a,b ""c""" becomes 1,a b "c".
std::string RemoveQuotes(std::string_view line) {
    std::string plain;
    bool isQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != kQuote)
            plain += isQuoted && line[i] == kDelimiter ? ' ' : line[i];
        else if (isQuoted && i + 1 < line.size() && line[i + 1] == kQuote)
            plain += line[++i];
        else
            isQuoted = !isQuoted;
    }
    return plain;
}

} // namespace corvane
