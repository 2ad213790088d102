/*
 * Loads data tables from resources, keeps them in one shared instance and answers lookups by key
 * or by row number. GetCSV and Rows load a table that is missing; the other lookups see only what
 * is loaded already, so the load has to come first. Key lookups go through FindRow, which
 * remembers the rows it found, and the number lookups parse what the text lookups return. A loaded
 * table is not replaced, which keeps the pointers handed out and the remembered rows valid.
 */
#include "foundation/tables/csv_manager.h"

#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/enum_names.h"
#include "foundation/tables/csv_reader.h"

#include <fmt/format.h>

namespace corvane {
namespace {

// Leaves out the first and the last enumerator, None and End, which have no text to read.
constexpr auto kTables = std::span{kEnumerators<CSVList>}.subspan(1, kEnumerators<CSVList>.size() - 2);

// Takes the table by value, since the routine runs on after the call that started it. A table
// loaded in the meantime is not read again, because GetCSV checks first.
Routine GetReadAsyncCSV(CSVList table) {
    co_await NextFrame();
    CSVManager::GetCSV(table);
}

// Cuts at the first dot, so "a.b.png" gives "a". Without a dot, find returns npos and the whole
// name stays.
std::string_view Stem(std::string_view fileName) {
    return fileName.substr(0, fileName.find('.'));
}

} // namespace

std::string_view NameOf(CSVList table) {
    return EnumName(table);
}

void CSVManager::ReadAllCsv() {
    for (const auto& table : kTables)
        GetCSV(table.value);
}

void CSVManager::ReadAllCsv(Object& owner) {
    for (const auto& table : kTables)
        owner.StartRoutine(GetReadAsyncCSV(table.value));
}

const CsvTable* CSVManager::GetCSV(CSVList table) {
    if (!Loaded(table)) {
        if (std::optional<CsvTable> read = CSVReader::ReadString(fmt::format("CSV/{}", NameOf(table)), false)) {
            // The header is copied before the next line moves the table out of `read`; in the
            // other order it would be gone.
            SetEntry(table, read->header);
            instance().CsVList[table].table = std::move(*read);
        }
    }
    return GetCsVList(table);
}

const CsvTable* CSVManager::GetCsVList(CSVList table) {
    const LoadedTable* loaded = Loaded(table);
    return loaded ? &loaded->table : nullptr;
}

const std::vector<std::string>* CSVManager::GetEntry(CSVList table) {
    const auto registered = instance().List.find(table);
    return registered == instance().List.end() ? nullptr : &registered->second;
}

void CSVManager::SetEntry(CSVList table, std::vector<std::string> header) {
    instance().List.try_emplace(table, std::move(header));
}

std::span<const CsvRow> CSVManager::Rows(CSVList table) {
    const CsvTable* loaded = GetCSV(table);
    return loaded ? loaded->rows : std::span<const CsvRow>{};
}

// Does not load the table. Keys are compared as text, so the number 7 finds a cell "7" but not
// "07".
const CsvRow* CSVManager::FindRow(CSVList table, std::string_view keyColumn, const CsvKey& key) {
    LoadedTable* loaded = Loaded(table);
    if (!loaded)
        return nullptr;
    std::pair<std::string, std::string> lookup{keyColumn, key.text};
    if (const auto known = loaded->OpenItems.find(lookup); known != loaded->OpenItems.end())
        return known->second;
    const CsvRow* row = loaded->table.FindRow(keyColumn, key.text);
    // Only rows that were found are remembered; a key without a row scans the table again on each
    // call.
    if (row)
        loaded->OpenItems.emplace(std::move(lookup), row);
    return row;
}

std::string CSVManager::GetStringItem(CSVList table, std::string_view keyColumn, const CsvKey& key,
                                      std::string_view column) {
    const CsvRow* row = FindRow(table, keyColumn, key);
    return row ? row->Text(column) : std::string{};
}

int CSVManager::GetIntItem(CSVList table, std::string_view keyColumn, const CsvKey& key, std::string_view column) {
    return ParseInt(GetStringItem(table, keyColumn, key, column)).value_or(kNoInt);
}

// The fallback is NaN, which is unequal even to itself, so callers have to test for it with
// std::isnan and not with ==.
float CSVManager::GetFloatItem(CSVList table, std::string_view keyColumn, const CsvKey& key, std::string_view column) {
    return ParseFloat(GetStringItem(table, keyColumn, key, column)).value_or(kNoFloat);
}

std::string CSVManager::GetStringItem(CSVList table, int row, std::string_view column) {
    const CsvTable* loaded = GetCsVList(table);
    const CsvRow* found = loaded ? loaded->Row(row) : nullptr;
    return found ? found->Text(column) : std::string{};
}

int CSVManager::GetIntItem(CSVList table, int row, std::string_view column) {
    return ParseInt(GetStringItem(table, row, column)).value_or(kNoInt);
}

float CSVManager::GetFoatItem(CSVList table, int row, std::string_view column) {
    return ParseFloat(GetStringItem(table, row, column)).value_or(kNoFloat);
}

// `convert` comes into play when the table is not loaded or lacks the column. If the column exists
// but the row does not, the result is empty and `convert` is not asked.
std::string CSVManager::GetStringItem(CSVList table, int row, std::string_view column, const NullReferenceToDo& convert,
                                      const SetReferneceCSV& SetingCSV) {
    if (const CsvTable* loaded = GetCsVList(table); loaded && loaded->HasColumn(column))
        return GetStringItem(table, row, column);
    if (!convert)
        return {};
    // The same row number is used in the supplying table, so both tables must list their rows in
    // the same order. `convert` is still told the table first asked for.
    return convert(table, column, GetStringItem(SetingCSV ? SetingCSV(table) : table, row, column));
}

SpritePtr CSVManager::returnImage(std::string_view fileName) {
    // The stem goes in twice, as part of the folder and as the file: "x.png" gives
    // "weaponImage/qv_a_x/menu/inf/weapon/x".
    return Sprite::Load(fmt::format("{1}{0}{2}{0}", Stem(fileName), ImagePath1, ImagePath2), Need::Optional);
}

SpritePtr CSVManager::returnEmblemImage(std::string_view fileName) {
    return Sprite::Load(fmt::format("{}{}", emblemImageFath, Stem(fileName)), Need::Optional);
}

SpritePtr CSVManager::returnTitleImage(std::string_view fileName) {
    return Sprite::Load(fmt::format("{}{}", TitleImageFath, Stem(fileName)), Need::Optional);
}

CSVManager::LoadedTable* CSVManager::Loaded(CSVList table) {
    const auto found = instance().CsVList.find(table);
    return found == instance().CsVList.end() ? nullptr : &found->second;
}

} // namespace corvane
