/*
 * Keeps a writable copy of a shipped table as a CSV file and answers lookups from it. Reads by row
 * fall back to the shipped table, and may write the file on the way to add a column or to reset
 * blank values; reads by key only report what is stored. Writes rebuild the text from the shipped
 * header through WriteCSVByCode, so a column unknown to the shipped table disappears from the
 * file.
 */
#include "foundation/options/stored_table.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "foundation/options/csv_file_writer.h"
#include "foundation/tables/csv_reader.h"

namespace corvane {

std::string StoredTable::path() const {
    return fmt::format("{}/Option/{}.csv", Application::persistentFolder(), NameOf(table_));
}

void StoredTable::MakeIfMissing() const {
    if (Read())
        return;
    // A file whose header names none of the options is no options file, and is kept for whoever wants to know what
    // happened to it; one that has only its header has merely lost its values.
    const std::optional<std::string> text = Files::Read(path());
    const CsvTable* shipped = CSVManager::GetCSV(table_);
    const auto isOption = [&](const std::string& column) { return std::ranges::count(shipped->header, column) > 0; };
    // Called only once text is known to be present, since it dereferences it. A text without a
    // line break counts wholly as the header.
    const auto header = [&] { return Split(Trim(std::string_view(*text).substr(0, text->find('\n'))), ','); };
    if (text && !Trim(*text).empty() && shipped && std::ranges::none_of(header(), isOption)) {
        const std::string aside = path() + ".damaged";
        Files::Rename(path(), aside);
        Log::Warning("the options were damaged and have been set aside as {}", aside);
    }
    MadeCSVinMobile();
}

void StoredTable::MadeCSVinMobile() const {
    // first(1) needs at least one row, so a table shipped without rows writes nothing.
    if (const std::span<const CsvRow> shipped = CSVManager::Rows(table_); !shipped.empty())
        WriteCSV(shipped.first(1));
}

std::string StoredTable::GetStringItemByPath(int row, std::string_view column) const {
    const CsvTable* shipped = CSVManager::GetCSV(table_);
    std::string fallback = CSVManager::GetStringItem(table_, row, column);
    const std::optional<CsvTable> stored = Read();
    if (!stored)
        return fallback;
    // This fills the new column in the file from the shipped table, but stored still lacks it, so
    // this call ends in the fallback below.
    if (!stored->HasColumn(column))
        WriteCSV(stored->rows);

    const std::string* value = stored->Row(row) ? stored->Row(row)->Find(column) : nullptr;
    if (!value)
        return fallback;
    if (Trim(*value).empty() && shipped) {
        MadeCSVinMobile();
        return fallback;
    }
    return *value;
}

std::string StoredTable::GetStringItemByPath(std::string_view keyColumn, const CsvKey& key,
                                             std::string_view column) const {
    const std::optional<CsvTable> stored = Read();
    const CsvRow* row = stored ? stored->FindRow(keyColumn, key.text) : nullptr;
    return row ? row->Text(column) : std::string{};
}

int StoredTable::GetIntItemByPath(int row, std::string_view column) const {
    return ParseInt(GetStringItemByPath(row, column)).value_or(kNoInt);
}

int StoredTable::GetIntItemByPath(std::string_view keyColumn, const CsvKey& key, std::string_view column) const {
    return ParseInt(GetStringItemByPath(keyColumn, key, column)).value_or(kNoInt);
}

float StoredTable::GeFloatItemByPath(int row, std::string_view column) const {
    return ParseFloat(GetStringItemByPath(row, column)).value_or(kNoFloat);
}

float StoredTable::GetFloatItemByPath(std::string_view keyColumn, const CsvKey& key, std::string_view column) const {
    return ParseFloat(GetStringItemByPath(keyColumn, key, column)).value_or(kNoFloat);
}

void StoredTable::changeValue(int row, std::string_view column, std::string value) const {
    std::optional<CsvTable> stored = Read();
    // Row answers for the range, so the index below needs no check of its own.
    if (!stored || !stored->Row(row))
        return;
    stored->rows[static_cast<std::size_t>(row)].Set(column, std::move(value));
    WriteCSV(stored->rows);
}

void StoredTable::changeValue(std::string_view keyColumn, const CsvKey& key, std::string_view column,
                              std::string value) const {
    const CsvTable* shipped = CSVManager::GetCSV(table_);
    const CsvRow* row = shipped ? shipped->FindRow(keyColumn, key.text) : nullptr;
    if (!row)
        return;
    std::vector<CsvRow> rows = shipped->rows;
    // FindRow points into the shipped rows, so the distance from their start is the same row's
    // index in the copy.
    rows[static_cast<std::size_t>(row - shipped->rows.data())].Set(column, std::move(value));
    WriteCSV(rows);
}

std::optional<CsvTable> StoredTable::Read() const {
    std::optional<CsvTable> stored = CSVReader::ReadString(path(), true);
    if (!stored)
        return std::nullopt;
    // The header is published even when the table then counts as empty.
    CSVManager::instance().TempEntry = stored->header;
    if (stored->rows.empty() || stored->header.front().empty())
        return std::nullopt;
    // What follows the header's line break is a row to the reader, even when it is nothing.
    return stored->rows.front().isEmptyLine() ? std::nullopt : stored;
}

void StoredTable::WriteCSV(std::span<const CsvRow> rows) const {
    if (const CsvTable* shipped = CSVManager::GetCSV(table_))
        WriteCSVByCode(shipped->header, rows);
}

void StoredTable::WriteCSVByCode(std::span<const std::string> header, std::span<const CsvRow> rows) const {
    CsvFileWriter writer{path()};
    // The header is not marked as last: without rows the text ends in its line break, which Read
    // treats as having no values.
    writer.WriteRow(header, false);
    for (int number = 0; const CsvRow& row : rows) {
        std::vector<std::string> fields;
        // Find tells an absent column from a blank one: a blank text is written as it is, and only
        // an absent column takes the shipped text.
        for (const std::string& column : header)
            fields.push_back(row.Find(column) ? row.Text(column) : CSVManager::GetStringItem(table_, number, column));
        // Up to here number is the row's index, and after the increment it is the count of rows
        // done. With two rows, the second turns 1 into 2 and is the last.
        writer.WriteRow(fields, ++number == std::ssize(rows));
    }
    if (!writer.Dispose())
        Log::Info("could not write {}", path());
}

} // namespace corvane
