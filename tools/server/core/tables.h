#pragma once

#include "foundation/tables/csv_table.h"

#include <cstdint>

namespace corvane::server {

/// The client's own table "CSV/<name>", without its empty lines, so that prices and ids cannot differ between the two.
/// It is read once; a missing one is a warning and has no rows.
const CsvTable& ClientTable(const std::string& name);

/// The first row of that table with the number in that column.
const CsvRow* FindRow(const std::string& table, std::string_view column, std::int64_t value);

} // namespace corvane::server
