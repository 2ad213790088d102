#pragma once

#include "foundation/tables/csv_manager.h"

namespace corvane {

/// The writable copy of a shipped table, in the persistent folder. The file is the only state: every read parses it
/// and every write replaces it. The shipped table decides which columns exist and supplies whatever the file lacks.
class StoredTable {
public:
    explicit StoredTable(CSVList table) : table_(table) {}

    std::string path() const;
    /// Makes the file from the shipped first row when it is missing or has no line of values.
    void MakeIfMissing() const;
    /// Writes the shipped first row over everything stored.
    void MadeCSVinMobile() const;

    /// A column that an update has added is stored with its default. A blank value resets the whole file.
    std::string GetStringItemByPath(int row, std::string_view column) const;
    std::string GetStringItemByPath(std::string_view keyColumn, const CsvKey& key, std::string_view column) const;
    /// The same read as a number: kNoInt or kNoFloat when it is none.
    int GetIntItemByPath(int row, std::string_view column) const;
    int GetIntItemByPath(std::string_view keyColumn, const CsvKey& key, std::string_view column) const;
    float GeFloatItemByPath(int row, std::string_view column) const;
    float GetFloatItemByPath(std::string_view keyColumn, const CsvKey& key, std::string_view column) const;

    void changeValue(int row, std::string_view column, std::string value) const;
    /// Stores the whole shipped table with this one value changed.
    void changeValue(std::string_view keyColumn, const CsvKey& key, std::string_view column, std::string value) const;

private:
    /// Nothing when the file is missing or has no line of values.
    std::optional<CsvTable> Read() const;
    /// With the shipped header; nothing when the table was not shipped.
    void WriteCSV(std::span<const CsvRow> rows) const;
    /// A column missing from a row takes the shipped text of the same row.
    void WriteCSVByCode(std::span<const std::string> header, std::span<const CsvRow> rows) const;

    CSVList table_;
};

} // namespace corvane
