/*
 * Checks the emblem and title tables that ship with the game. One test walks both tables through
 * CSVManager, demands a usable id, a picture and a name for each filled row, and then pins a few
 * known entries, the last of them after a switch to Korean.
 */
#include "foundation/tables/csv_manager.h"
#include "foundation/texts/language_manager.h"
#include "items/emblems/item_emblem.h"
#include "support/bare_game.h"
#include "support/ui_test.h"

#include <set>

namespace corvane {
namespace {

class ShippedBadges : public UiTest {
protected:
    ShippedBadges() { UseBareGame(); }
};

TEST_F(ShippedBadges, EveryEmblemAndTitleHasItsOwnIdAPictureAndANameAndTrainingKeepsItsPair) {
    // Shared by both passes of the loop, so an id that occurs twice fails whether the two rows are
    // in one table or in both.
    std::set<int> ids;
    for (const EmblemType type : {EmblemType::Emblem, EmblemType::Title}) {
        int count = 0;
        for (const CsvRow& row : CSVManager::Rows(Badges::TableOf(type))) {
            if (row.isEmptyLine())
                continue;
            const int id = row.Int("ID", 0);
            EXPECT_TRUE(id >= 1 && id <= 10000) << id;
            EXPECT_TRUE(ids.insert(id).second) << id << " is both an emblem and a title";
            EXPECT_NE(Badges::PictureOf(type, id), nullptr) << id;
            EXPECT_FALSE(Badges::NameOf(type, id).empty()) << id;
            ++count;
        }
        // More than one view of the screen's grid.
        EXPECT_GT(count, type == EmblemType::Emblem ? 30 : 25);
    }
    EXPECT_TRUE(ids.contains(332) && ids.contains(390));
    EXPECT_EQ(Badges::NameOf(EmblemType::Emblem, 332), "Graduate");
    EXPECT_EQ(Badges::NameOf(EmblemType::Title, 390), "Ready for Duty");
    // 390 exists as a title, so asking for it as an emblem must give an empty name and not the
    // title's.
    EXPECT_EQ(Badges::NameOf(EmblemType::Emblem, 390), "");

    TLanguageManager::ChangeLanguage(TLanguageManager::Language::Korean);
    EXPECT_EQ(Badges::NameOf(EmblemType::Emblem, 53), "생명선 III");
}

} // namespace
} // namespace corvane
