/*
 * Reads tables in two ways: small texts written for one test, which pin down quotes, line breaks,
 * short rows and failed lookups, and the shipped tables, whose contents must fit the code that
 * reads them. Ship puts a text where CSVManager and CSVReader look for it, so it has to run before
 * the table is loaded. Failed lookups are expected to give fixed values and not to throw.
 */
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/tables/csv_reader.h"
#include "foundation/texts/language_manager.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace corvane {
namespace {

using testing::ElementsAre;

// Writes the table into the scratch folder and adds that folder as a resource root, so a name like
// Capsule is read from there. A failed ASSERT_TRUE leaves this helper but not the test that called
// it.
void Ship(const std::string& table, std::string_view text) {
    ASSERT_TRUE(Files::Write(ScratchFolder() + "/CSV/" + table + ".csv", text));
    Resources::AddRoot(ScratchFolder());
}

TEST(CsvTable, QuotesNeverShiftAColumn) {
    // A comma inside quotes becomes a space, so a later split at commas still finds the right
    // number of columns. A doubled quote stands for one quote, and an unclosed one runs to the end
    // of the line.
    const std::pair<const char*, const char*> cases[] = {
        {R"("a,b",c)", "a b,c"}, {R"(x,"y")", "x,y"},   {R"("a""b",c)", R"(a"b,c)"},
        {R"(a,"",b)", "a,,b"},   {R"(",x",y)", " x,y"}, {R"(a,"b,c)", "a,b c"},
    };
    for (const auto& [line, plain] : cases)
        EXPECT_EQ(RemoveQuotes(line), plain) << line;
}

TEST(CsvTable, KnowsEveryKindOfLineBreak) {
    // Both two-character orders count as one break. In the second text the first \r stands alone
    // and \r\n follows, which leaves an empty line between a and b.
    EXPECT_THAT(SplitLines("a\r\nb\n\rc\nd\re"), ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_THAT(SplitLines("a\r\r\nb"), ElementsAre("a", "", "b"));
}

TEST(CsvTable, KeepsShortLinesAndTheRowAfterAClosingBreak) {
    // The header names B twice and the later column wins, so B reads 3; the 4 has no column. The
    // closing break makes a third, empty row, which is found by an empty A. The row "5" has no
    // cell for B, hence null and not an empty text.
    const CsvTable table = CsvTable::Parse("A,B,B\n1,2,3,4\n5\n");
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].Text("B"), "3");
    EXPECT_EQ(table.rows[1].Find("B"), nullptr);
    EXPECT_EQ(table.FindRow("A", ""), &table.rows[2]);
    // A header without any row below it counts as no table.
    EXPECT_THAT(CsvTable::Parse("A,B").header, ElementsAre());
}

TEST(CSVReader, TypedRowsKeepQuotedCommas) {
    // The cell holds a backslash followed by b; the reader drops the backslash and keeps the
    // quoted comma, and picks int, float or text by the look of the value.
    Ship("Typed", "n,f,t\n7,1.5,\"a,\\b\"");
    const CSVReader::TypedRow expected{{"n", 7}, {"f", 1.5f}, {"t", "a,b"}};
    EXPECT_THAT(CSVReader::Read("CSV/Typed"), ElementsAre(expected));
}

TEST(CSVManager, LookupsGiveFailureValuesInsteadOfFailing) {
    using enum CSVList;
    // ID 1 occurs twice, and a search by key finds the first row, 12, while row number 3 reaches
    // the 99. Spaces around a number are ignored.
    Ship("Capsule", "ID,N\n1, 12 \n2,12.5\n3,1e3\n1,99\n4");
    EXPECT_EQ(CSVManager::GetIntItem(Capsule, "ID", 1, "N"), kNoInt) << "not loaded yet";
    CSVManager::ReadAllCsv();

    EXPECT_EQ(CSVManager::GetIntItem(Capsule, "ID", 1, "N"), 12);
    EXPECT_EQ(CSVManager::GetFloatItem(Capsule, "ID", "3", "N"), 1000);
    // 12.5 is not a whole number, row 4 has no N, and ID 5 does not exist: three causes with one
    // result.
    for (const int id : {2, 4, 5})
        EXPECT_EQ(CSVManager::GetIntItem(Capsule, "ID", id, "N"), kNoInt) << id;
    // Column names are matched by case, so "n" is not found.
    EXPECT_TRUE(std::isnan(CSVManager::GetFloatItem(Capsule, "ID", 1, "n")));
    EXPECT_EQ(CSVManager::GetIntItem(Capsule, 3, "N"), 99);
    for (const int row : {-1, 4, 5})
        EXPECT_EQ(CSVManager::GetStringItem(Capsule, row, "N"), "") << row;
}

TEST(CSVManager, KeysThatReadAlikeKeepTheirOwnRows) {
    // Column and value join to the same text, A_B_C, in both lookups. An index keyed by that
    // joined text would return one row for both.
    Ship("Capsule", "A,A_B,NAME\nx,C,first\nB_C,y,second");
    CSVManager::ReadAllCsv();
    EXPECT_EQ(CSVManager::GetStringItem(CSVList::Capsule, "A_B", "C", "NAME"), "first");
    EXPECT_EQ(CSVManager::GetStringItem(CSVList::Capsule, "A", "B_C", "NAME"), "second");
}

TEST(ShippedTables, AllLoadWithFullRows) {
    for (int number = 1; number <= 24; ++number) {
        const CsvTable* table = CSVManager::GetCSV(CSVList{number});
        SCOPED_TRACE(NameOf(CSVList{number}));
        ASSERT_TRUE(table && table->rows.size() > 0);
        // A byte order mark left in place would become part of the first column's name, and
        // lookups by that name would fail.
        EXPECT_FALSE(table->header.front().starts_with("\xEF\xBB\xBF"));
        // Having the last column means that no row is cut short. An empty line is accepted as the
        // final row alone.
        for (const CsvRow& row : table->rows)
            EXPECT_TRUE(row.Find(table->header.back()) || (row.isEmptyLine() && &row == &table->rows.back()));
    }
}

TEST(ShippedTables, EndAsTheirReadersExpect) {
    using enum CSVList;
    for (const CSVList table :
         {CharacterShopList, WeaponShopList, ItemShopList, CashShopList, BattlePassReward, BattlePassReward2})
        EXPECT_TRUE(CSVManager::Rows(table).back().isEmptyLine()) << NameOf(table) << " would lose its last row";
    // Nineteen rewards and the empty closing row.
    EXPECT_EQ(CSVManager::Rows(BattlePassReward).size(), 19u + 1);
    // Each colour's code has to equal its row number, counted from 0.
    for (int number = 0; const CsvRow& colour : CSVManager::Rows(Colors))
        EXPECT_EQ(colour.Int("Code"), number++);
}

TEST(ShippedTables, NameOnlyTextsThatExist) {
    using enum CSVList;
    const std::pair<CSVList, const char*> columns[] = {
        {Webitems, "INFORMATION"}, {EmblemList, "INFORMATION"}, {TitleList, "INFORMATION"},
        {ItemShopList, "INFO"},    {CashShopList, "INFO"},      {CharacterShopList, "INFO"},
        {CapsuleShopList, "INFO"}, {EmblemList, "NAME_TEXT"},   {TitleList, "NAME_TEXT"}};
    for (const auto& [table, column] : columns) {
        for (const CsvRow& row : CSVManager::Rows(table)) {
            // Cells without a number become 0 and are skipped, as are ids below 1. A text starting
            // with ErrorCode is what GetText gives for an id it does not know.
            const TextId id{row.Int(column, 0)};
            EXPECT_FALSE(id.value > 0 && TLanguageManager::GetText(id).starts_with("ErrorCode"))
                << NameOf(table) << ": " << id.value;
        }
    }
}

} // namespace
} // namespace corvane
