/*
 * Builds a whole CSV text in memory, quoting fields where needed, and brings the file in line with
 * it when Dispose is called.
 */
#include "foundation/options/csv_file_writer.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"

#include <fmt/format.h>

namespace corvane {
namespace {

constexpr std::string_view OneQuote = "\"";
constexpr std::string_view TwoQuotes = "\"\"";
constexpr std::string_view QuotedFormat = "\"{}\"";

// The field a"b becomes "a""b": inner quotes are doubled so that a reader can tell them from the
// closing one.
std::string QuoteIfNeeded(const std::string& value) {
    if (value.find_first_of(CsvFileCommon::SpecialChars) == std::string::npos)
        return value;
    return fmt::format(QuotedFormat, Replace(value, OneQuote, TwoQuotes));
}

} // namespace

void CsvFileWriter::WriteRow(std::span<const std::string> columns, bool isLast) {
    std::vector<std::string> fields;
    for (const std::string& value : columns)
        fields.push_back(QuoteIfNeeded(value));
    Writer += Join(fields, std::string_view{&Delimiter, 1});
    if (!isLast)
        Writer += '\n';
}

// A missing file compares unequal to the text, so it is written.
bool CsvFileWriter::Dispose() const {
    // The option window stores every option when it closes, and each write waits for the disk.
    return Files::Read(path_) == Writer || Files::Write(path_, Writer);
}

} // namespace corvane
