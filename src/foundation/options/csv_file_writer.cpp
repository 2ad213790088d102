#include "foundation/options/csv_file_writer.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace corvane {
namespace {

std::string QuoteIfNeeded(const std::string& value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    return '"' + Replace(value, "\"", "\"\"") + '"';
}

} // namespace

void CsvFileWriter::WriteRow(std::span<const std::string> columns, bool isLast) {
    std::vector<std::string> fields;
    for (const std::string& value : columns)
        fields.push_back(QuoteIfNeeded(value));
    text_ += Join(fields, ",");
    if (!isLast)
        text_ += '\n';
}

bool CsvFileWriter::Commit() const {
    // The option window stores every option when it closes, and each write waits for the disk.
    return Files::Read(path_) == text_ || Files::Write(path_, text_);
}

} // namespace corvane
