/*
 * Reads and writes single options in row 0 of the stored GameOption table. Each access goes
 * through OptionsFile, which first makes sure the file has values, so an option can be asked for
 * before anything has created it. Integer options also keep their latest value in memory, while
 * shares are read afresh each time.
 */
#include "foundation/options/game_optione.h"

#include "engine/core/maths.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "foundation/options/stored_table.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace corvane {
namespace {

constexpr int kValueRow = 0;
constexpr std::string_view kFloatColumns[] = {"gameSound",         "lobbySound",        "RadioSound",
                                              "CameraSensitivify", "SniperSensitivify", "GyroscopeScopeSensitivity"};
constexpr std::string_view kColumnsNeverBorrowed[] = {"Language", "rejectInvitation", "HitSound", "fogEffect"};

StoredTable OptionsFile() {
    const StoredTable file{CSVList::GameOption};
    file.MakeIfMissing();
    return file;
}

bool IsAmong(std::string_view column, std::span<const std::string_view> columns) {
    return std::ranges::find(columns, column) != columns.end();
}

} // namespace

int IntOption::operator()() const {
    const int value = OptionsFile().GetIntItemByPath(kValueRow, column_);
    Remember(value);
    return value;
}

// Const because a read also refreshes the memory. The mirror must outlive the option, which writes
// through the pointer.
void IntOption::Remember(int value) const {
    remembered_ = value;
    if (mirror_)
        *mirror_ = value;
}

void IntOption::Set(int value) {
    // Remembered before the write, so the new value holds for this run even when the file cannot
    // be replaced.
    Remember(value);
    OptionsFile().changeValue(kValueRow, column_, std::to_string(value));
}

float FloatOption::operator()() const {
    const float stored = OptionsFile().GeFloatItemByPath(kValueRow, column_);
    return std::isfinite(stored) ? stored : CSVManager::GetFoatItem(CSVList::GameOption, kValueRow, column_);
}

void FloatOption::Set(float value) {
    // Nothing that is not a number is stored, where the next start would read it.
    if (!std::isfinite(value))
        return;
    // 1.7 is stored as 1 and -0.3 as 0; the test for <= 0 also turns a negative zero into a plain
    // one.
    OptionsFile().changeValue(kValueRow, column_, FloatText(value <= 0 ? 0 : Clamp01(value)));
}

void Game_Optione::MadeGameOptionCSV() {
    OptionsFile();
}

std::string Game_Optione::GameOptionFolder() {
    return fmt::format("{}/Option", Application::persistentFolder());
}

std::string Game_Optione::GameOptionPath() {
    return StoredTable{CSVList::GameOption}.path();
}

CSVList Game_Optione::SeterCSV(CSVList table) {
    return table == CSVList::GameOption_editer ? CSVList::GameOption : table;
}

// Stores the borrowed value as the option too and hands it back unchanged. Optimization goes
// through the instance's own option, because a temporary IntOption would leave
// GameOptionValue_IsOptimize stale.
std::string Game_Optione::NullReferenceTodo(CSVList, std::string_view column, const std::string& value) {
    if (IsAmong(column, kColumnsNeverBorrowed))
        return value;
    // Float columns are tried first: "1" parses as both kinds, and gameSound must go through the
    // clamping setter while AutoFire falls through to the integer branch.
    if (const auto share = ParseFloat(value); share && IsAmong(column, kFloatColumns))
        FloatOption{column}.Set(*share);
    else if (const auto choice = ParseInt(value); choice && column == "Optimization")
        instance().OptimizationValue.Set(*choice);
    else if (choice)
        IntOption{column}.Set(*choice);
    return value;
}

} // namespace corvane
