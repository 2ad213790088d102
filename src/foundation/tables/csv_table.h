#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// What a lookup gives in place of a number that is missing or unreadable.
inline constexpr int kNoInt = std::numeric_limits<int>::min();
inline constexpr float kNoFloat = std::numeric_limits<float>::quiet_NaN();

/// One line of a table, by column name. A line shorter than the header lacks the last columns.
class CsvRow {
public:
    /// Nothing when the row lacks the column.
    const std::string* Find(std::string_view column) const;
    /// Empty when the row lacks the column.
    std::string Text(std::string_view column) const;
    int Int(std::string_view column, int fallback = kNoInt) const;
    float Float(std::string_view column, float fallback = kNoFloat) const;
    bool isEmptyLine() const { return fields_.size() == 1 && fields_.begin()->second.empty(); }

    void Set(std::string_view column, std::string text);

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

/// A comma-separated text: the column names of its first line, and every later line as a row.
struct CsvTable {
    std::vector<std::string> header;
    /// Empty lines count, so a closing line break yields a last row with only an empty first column. The shop and the
    /// battle pass rely on that row.
    std::vector<CsvRow> rows;

    /// A text of fewer than two lines has neither header nor rows.
    static CsvTable Parse(std::string_view text);

    bool HasColumn(std::string_view column) const;
    /// Nothing for a number out of range.
    const CsvRow* Row(int number) const;
    /// The first row whose `column` is exactly `value`.
    const CsvRow* FindRow(std::string_view column, std::string_view value) const;
};

/// CR LF and LF CR are one break each, as are LF and CR alone.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Takes the quotes out of a line. Between them a comma becomes a space and a doubled quote one quote.
std::string RemoveQuotes(std::string_view line);

} // namespace corvane
