#pragma once

#include "foundation/singletons/singleton.h"
#include "foundation/tables/csv_list.h"
#include "foundation/tables/csv_table.h"

#include <concepts>
#include <functional>
#include <memory>
#include <span>

namespace corvane {

class Object;
class Sprite;

/// The value that a row is looked up by: a text, or a number as it is written in the table.
struct CsvKey {
    CsvKey(std::string_view value) : text(value) {}
    CsvKey(const char* value) : text(value) {}
    CsvKey(std::string value) : text(std::move(value)) {}
    CsvKey(std::integral auto value) : text(std::to_string(value)) {}

    std::string text;
};

/// Keeps the shipped data tables for the whole run and answers lookups in them. A lookup never fails: where the table
/// is not loaded, or row or column is missing, it gives the empty text, kNoInt or kNoFloat.
class CSVManager : public Singleton<CSVManager> {
public:
    using CSVList = corvane::CSVList;
    /// Names the table that supplies the columns which another lacks.
    using SetReferneceCSV = std::function<CSVList(CSVList)>;
    /// Turns a supplied value into the lookup's result.
    using NullReferenceToDo = std::function<std::string(CSVList, std::string_view column, const std::string& value)>;

    static void ReadAllCsv();
    /// The same over the next frames, as routines of `owner`.
    static void ReadAllCsv(Object& owner);
    /// Loads the table on first use. Nothing when it cannot be loaded; the next call tries again.
    static const CsvTable* GetCSV(CSVList table);
    /// The table if it is loaded.
    static const CsvTable* GetCsVList(CSVList table);
    /// The column names of a loaded table, in file order.
    static const std::vector<std::string>* GetEntry(CSVList table);
    /// The first header registered for a table stays.
    static void SetEntry(CSVList table, std::vector<std::string> header);
    /// Every row, for walking a table; see CsvTable::rows for the last one.
    static std::span<const CsvRow> Rows(CSVList table);

    /// The first row whose `keyColumn` holds the key, for reading several columns or telling a missing row.
    static const CsvRow* FindRow(CSVList table, std::string_view keyColumn, const CsvKey& key);
    static std::string GetStringItem(CSVList table, std::string_view keyColumn, const CsvKey& key,
                                     std::string_view column);
    static int GetIntItem(CSVList table, std::string_view keyColumn, const CsvKey& key, std::string_view column);
    static float GetFloatItem(CSVList table, std::string_view keyColumn, const CsvKey& key, std::string_view column);

    /// By row number, from 0.
    static std::string GetStringItem(CSVList table, int row, std::string_view column);
    static int GetIntItem(CSVList table, int row, std::string_view column);
    static float GetFoatItem(CSVList table, int row, std::string_view column);
    /// Takes a column that the table lacks from the table that `SetingCSV` names, by way of `convert`.
    static std::string GetStringItem(CSVList table, int row, std::string_view column, const NullReferenceToDo& convert,
                                     const SetReferneceCSV& SetingCSV);

    /// Pictures by the file names that tables give, whatever their extension.
    static std::shared_ptr<const Sprite> returnImage(std::string_view fileName);
    static std::shared_ptr<const Sprite> returnEmblemImage(std::string_view fileName);
    static std::shared_ptr<const Sprite> returnTitleImage(std::string_view fileName);

    /// The header of the stored copy that was read last.
    std::vector<std::string> TempEntry;

private:
    struct LoadedTable {
        CsvTable table;
        /// By key column and key.
        std::map<std::pair<std::string, std::string>, const CsvRow*> OpenItems;
    };

    static LoadedTable* Loaded(CSVList table);

    /// The registered headers.
    std::map<CSVList, std::vector<std::string>> List;

    static constexpr std::string_view ImagePath1 = "weaponImage/qv_a_";
    static constexpr std::string_view ImagePath2 = "/menu/inf/weapon/";
    static constexpr std::string_view emblemImageFath = "UI/Lobby/Image/EmblemImage/";
    static constexpr std::string_view TitleImageFath = "UI/Lobby/Image/TitleImage/";

    std::map<CSVList, LoadedTable> CsVList;
};

} // namespace corvane
