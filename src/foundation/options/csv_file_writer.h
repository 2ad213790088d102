#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvane {

/// The characters that the table files give meaning to.
class CsvFileCommon {
public:
    /// The characters that make a field quoted.
    static constexpr std::string_view SpecialChars = ",\"\r\n";
    static constexpr char Delimiter = SpecialChars[0];
    static constexpr char Quote = SpecialChars[1];
};

/// Collects the lines of a table and then replaces its file in one step, so that a crash cannot leave half of it.
class CsvFileWriter : public CsvFileCommon {
public:
    explicit CsvFileWriter(std::string path) : path_(std::move(path)) {}

    /// The last row gets no line break, which the reader would take for one more row.
    void WriteRow(std::span<const std::string> columns, bool isLast);
    /// False when the file could not be replaced; it then holds what it held.
    bool Dispose() const;

private:
    std::string path_;
    /// The file's text so far; the file itself is replaced in one step.
    std::string Writer;
};

} // namespace corvane
