#pragma once

#include "foundation/tables/csv_table.h"

#include <variant>

namespace corvane {

/// Reads tables from where they are kept. A text that cannot be had gives nothing, and nothing is logged.
class CSVReader {
public:
    using TypedField = std::variant<int, float, std::string>;
    using TypedRow = std::map<std::string, TypedField, std::less<>>;

    /// `file` is a file path when `ReadPath` is true, else a resource path.
    static std::optional<CsvTable> ReadString(const std::string& file, bool ReadPath);
    static std::optional<CsvTable> ReadResource(std::string_view path);
    static std::optional<CsvTable> ReadFile(const std::string& path);

    /// A resource with its numbers parsed. Unlike the other readers it keeps a comma that stands between quotes.
    static std::vector<TypedRow> Read(std::string_view path);
};

} // namespace corvane
