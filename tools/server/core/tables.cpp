/*
 * Reads client tables when first asked for, keeps them until the process ends and looks up rows in
 * them.
 */
#include "server/core/tables.h"

#include "engine/assets/resources.h"

namespace corvane::server {

const CsvTable& ClientTable(const std::string& name) {
    static std::map<std::string, CsvTable> tables;
    // Entries of a std::map do not move, so references returned earlier stay valid as tables are
    // added.
    const auto [entry, isNew] = tables.try_emplace(name);
    CsvTable& table = entry->second;
    if (isNew) {
        table = CsvTable::Parse(Resources::ReadText("CSV/" + name, ".csv").value_or(""));
        std::erase_if(table.rows, [](const CsvRow& row) { return row.isEmptyLine(); });
    }
    return table;
}

const CsvRow* FindRow(const std::string& table, std::string_view column, std::int64_t value) {
    return ClientTable(table).FindRow(column, std::to_string(value));
}

} // namespace corvane::server
