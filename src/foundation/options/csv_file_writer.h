#pragma once

#include <span>
#include <string>

namespace corvane {

/// Collects the lines of a table and then replaces its file in one step, so that a crash cannot leave half of it.
class CsvFileWriter {
public:
    explicit CsvFileWriter(std::string path) : path_(std::move(path)) {}

    /// The last row gets no line break, which the reader would take for one more row.
    void WriteRow(std::span<const std::string> columns, bool isLast);
    /// False when the file could not be replaced; it then holds what it held.
    bool Commit() const;

private:
    std::string path_;
    std::string text_;
};

} // namespace corvane
