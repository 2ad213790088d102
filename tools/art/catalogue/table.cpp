/*
 * Turns a table declaration and its rows into a CSV file. MakeTable fetches the rows by the
 * table's name and writes what TableText returns; TableText checks uniqueness over all rows first,
 * then checks and formats them one at a time.
 */
#include "art/catalogue/table.h"

#include "art/core/maker.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane::art {
namespace {

void CheckCells(const Statement& row, std::span<const std::string> columns) {
    for (const auto& [column, value] : row.options) {
        if (std::ranges::count(columns, column) == 0) {
            row.Fail(fmt::format("the table {} has no column {}", row.name(), column));
        }
        // The game's reader turns a quoted comma into a space, so there is no way to write one.
        if (value.find(',') != std::string::npos) {
            row.Fail(fmt::format("'{}' may not hold a comma", value));
        }
    }
}

// Compares the text of the cells, so 1 and 01 count as different values.
void CheckUnique(std::span<const Statement* const> rows, const std::string& column) {
    std::set<std::string> seen;
    for (const Statement* row : rows) {
        if (const std::string value = row->text(column); !seen.insert(value).second) {
            row->Fail(fmt::format("the table {} already has {} {}", row->name(), column, value));
        }
    }
}

void MakeTable(const Statement& table, Job& job) {
    job.Write(fmt::format("CSV/{}.csv", table.name()), TableText(table, job.Rows(table.name())));
}

} // namespace

REGISTER_MAKER("table", MakeTable);
// A declaration that only holds rows.
REGISTER_KIND(goods);

std::string TableText(const Statement& table, std::span<const Statement* const> rows) {
    table.Allow({"unique"});
    if (table.has("unique")) {
        // Each column is checked by itself, not as a combined key: with unique=id,name two rows
        // with id 1 fail even if their names differ.
        for (const std::string& column : Split(table.text("unique"), ',')) {
            CheckUnique(rows, column);
        }
    }
    // The first word is the table's own name; the columns follow it.
    const std::span<const std::string> columns = std::span(table.words).subspan(1);
    std::string text = fmt::format("{}\n", fmt::join(columns, ","));
    for (const Statement* row : rows) {
        CheckCells(*row, columns);
        std::vector<std::string> cells;
        for (const std::string& column : columns) {
            // A cell that the row leaves out is written empty, which keeps later cells under their
            // headings.
            cells.push_back(row->text(column, ""));
        }
        text += fmt::format("{}\n", fmt::join(cells, ","));
    }
    return text;
}

} // namespace corvane::art
