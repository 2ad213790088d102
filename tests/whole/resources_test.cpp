/*
 * Checks that what code, templates and tables name is really there. The first test gathers text
 * ids from the C++ sources, the templates and some table columns, then looks each one up in the
 * language table. The second looks up the pictures, weapons, sounds and clothes that templates and
 * tables name. Sources are searched as plain text with regular expressions, so a name is only
 * found when it is written in one of the expected forms.
 */
#include "battle/costume/equip_manager.h"
#include "engine/assets/resources.h"
#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/ui/sprite.h"
#include "events/battle_pass/battle_pass_item.h"
#include "foundation/screens/ui_base.h"
#include "foundation/tables/csv_table.h"
#include "foundation/texts/language_manager.h"
#include "lobby/rank_name.h"
#include "network/wire/ranks.h"
#include "whole/source_tree.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace corvane {
namespace {

/// Every match of the pattern's first group in the text.
std::vector<std::string> Captures(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    // A default-made iterator marks the end. Matches point into the text, so each group is copied
    // out as a string of its own.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

CsvTable Table(std::string_view name) {
    return CsvTable::Parse(Resources::ReadText(fmt::format("CSV/{}", name), ".csv").value_or(""));
}

/// The values of a column, without the empty ones and the zeros that mean "none".
std::vector<std::string> Column(const CsvTable& table, std::string_view column) {
    std::vector<std::string> values;
    for (const CsvRow& row : table.rows) {
        const std::string text = row.Text(column);
        // Trimmed before the comparison, so a zero with blanks around it counts as none too. Cells
        // of " 12 ", "" and "0" give just "12".
        const std::string value{Trim(text)};
        if (!value.empty() && value != "0")
            values.push_back(value);
    }
    return values;
}

TEST(Texts, NamedByCodeTemplatesAndTablesExist) {
    // The ids in the first field of each line of the language table. A field that is not a number
    // goes in as 0 instead of stopping the test.
    std::set<int> shipped;
    const std::string texts = Resources::ReadText("CSV/Language", ".csv").value_or("");
    for (const std::string_view line : SplitLines(texts))
        shipped.insert(ParseInt(Split(line, ',').front()).value_or(0));

    std::map<int, std::string> named; // id, and one place that names it
    // Finds TextId{120} as well as TextId title{120}, and takes 120 from both. An id that is
    // computed, or held in a variable, does not match.
    const std::regex inCode(R"(TextId\s*(?:\w+\s*)?\{\s*(\d+)\s*\})");
    for (const auto& [path, code] : SourceFiles("src")) {
        // emplace keeps the first place found for an id, so a missing text is reported once,
        // however often it is used.
        for (const std::string& id : Captures(code, inCode))
            named.emplace(std::stoi(id), path);
    }
    // Takes 120 from "titleId: 120". The name must start at a word boundary, so subtitleId would
    // not count.
    const std::regex inTemplate(R"(\b(?:text|title|caption|placeholder|name|unit)Id\s*:\s*(\d+))");
    for (const auto& [path, qml] : SourceFiles("assets", ".qml")) {
        for (const std::string& id : Captures(qml, inTemplate))
            named.emplace(std::stoi(id), path);
    }
    const std::pair<const char*, const char*> textColumns[] = {
        {"EmblemList", "NAME_TEXT"},   {"EmblemList", "INFORMATION"}, {"TitleList", "NAME_TEXT"},
        {"TitleList", "INFORMATION"},  {"CashShopList", "INFO"},      {"ItemShopList", "INFO"},
        {"CharacterShopList", "INFO"}, {"CapsuleShopList", "INFO"},   {"Webitems", "INFORMATION"},
    };
    for (const auto& [table, column] : textColumns) {
        const CsvTable rows = Table(table);
        // A column that is gone would simply yield no ids and hide the loss, hence a check of its
        // own.
        EXPECT_TRUE(rows.HasColumn(column)) << table << " " << column;
        // A cell that is not a number becomes -1, and the failure then names its table and column.
        for (const std::string& id : Column(rows, column))
            named.emplace(ParseInt(id).value_or(-1), fmt::format("table {} column {}", table, column));
    }

    EXPECT_GT(named.size(), 400u) << "the ids are no longer found";
    // Rank names are counted from their first text.
    TLanguageManager::Init();
    // A missing text comes back with ErrorCode in it. The highest rank is included in the count.
    for (int rank = 0; rank <= kHighestRank; ++rank)
        EXPECT_FALSE(Contains(RankName(rank), "ErrorCode")) << "rank " << rank;
    for (const auto& [id, where] : named)
        EXPECT_TRUE(shipped.contains(id)) << "text " << id << " of " << where;
}

TEST(Resources, NamedByTablesAndTemplatesExist) {
    // Pictures of templates, and the icons of the kit; a path that the template completes is left out.
    const std::regex picture(R"re(\b\w*(?:sprite|Image)\s*:\s*"([^"]+)"(?!\s*\+))re");
    // Also accepts longer property names, such as leftIcon. For "Gear" the sprite Icons/Gear is
    // looked up, while "Rank" + number is passed over, as its full name is known only when the
    // template runs.
    const std::regex icon(R"re(\b\w*(?:icon|Icon)\s*:\s*"([^"]+)"(?!\s*\+))re");
    for (const auto& [path, qml] : SourceFiles("assets", ".qml")) {
        // Asked for as optional, so that a missing picture comes back as null and is reported here
        // with the template that names it.
        for (const std::string& sprite : Captures(qml, picture))
            EXPECT_NE(Sprite::Load(sprite, Need::Optional), nullptr) << path << ": " << sprite;
        for (const std::string& name : Captures(qml, icon))
            EXPECT_NE(Sprite::Load("Icons/" + name, Need::Optional), nullptr) << path << ": icon " << name;
    }

    // Pictures of tables, found as the screens that show them find them.
    for (const char* table : {"AttendanceItem", "DailyMission", "SupplyBox"}) {
        for (const CsvRow& row : Table(table).rows) {
            if (row.isEmptyLine())
                continue;
            const std::string type = row.Text("IMAGE_TYPE"), name = row.Text("IMAGE_LOAD_NAME");
            // The table name is a plain character pointer, so it is wrapped in a string_view to
            // compare the letters and not the addresses. Supply boxes have their own picture
            // lookup; the other two tables share that of the shop.
            const bool found = std::string_view{table} == "SupplyBox"
                                   ? UIBase::GetImage_Event("SupplyBox", type, name) != nullptr
                                   : UIBase::GetShopImage(type, name, true) != nullptr;
            EXPECT_TRUE(found) << table << ": " << type << "/" << name;
        }
    }
    for (const char* table : {"BattlePassReward", "BattlePassReward2"}) {
        for (const int reward : {0, 1, 2, 3}) {
            // Gives REWARD0_IMAGENAME to REWARD3_IMAGENAME in both tables. Cells that are empty or
            // 0 have no picture and are left out by Column.
            const std::string column = fmt::format("REWARD{}_IMAGENAME", reward);
            for (const std::string& name : Column(Table(table), column))
                EXPECT_NE(BattlePassPicture(name), nullptr) << table << " " << column << ": " << name;
        }
    }
    for (const std::string& file : Column(Table("Webitems"), "FILENAME"))
        EXPECT_NE(UIBase::GetShopImage("Item", file, true), nullptr) << "Webitems: " << file;

    // Weapons, their sounds, and the clothes.
    const CsvTable weapons = Table("Weapon");
    for (const std::string& name : Column(weapons, "NAME"))
        EXPECT_NE(Template::Load("Weapon/" + name, Need::Optional), nullptr) << "weapon " << name;
    // The table writes the names with .mp3 but the sounds ship as .wav, so "shot.mp3" is looked up
    // as Sound/shot with .wav.
    for (const char* column : {"ATTACK_SOUND_NAME", "RELOAD_SOUND_NAME", "APEAR_SOUND_NAME"}) {
        for (const std::string& sound : Column(weapons, column))
            EXPECT_TRUE(Resources::Find("Sound/" + Replace(sound, ".mp3", ""), ".wav", Need::Optional)) << sound;
    }
    for (const CsvRow& row : Table("Equipitems").rows) {
        const std::string object = row.Text("OBJECT");
        if (object.empty())
            continue;
        // A piece may be made for one gender only, so a single mesh from either one is enough.
        bool found = false;
        for (const Character::Gender gender : {Character::Gender::Man, Character::Gender::Woman}) {
            for (const EquipManager::Info& info : EquipManager::GetInfos(gender, object, row.Int("CHR_ITEM", 0), ""))
                found = found || info.mesh;
        }
        EXPECT_TRUE(found) << "clothing " << row.Text("ITEMCODE") << ": " << object;
    }
}

} // namespace
} // namespace corvane
