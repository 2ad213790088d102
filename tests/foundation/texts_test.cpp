/*
 * Checks the language table as shipped and the way texts are looked up, filled in and redrawn.
 * Tests that need odd data feed it to TLanguageManager with Read, then choose a language, because
 * the result depends on both. Lookups fall back to English, and references that cannot be resolved
 * come back unchanged. The last test follows a language change into open and hidden screens.
 */
#include "engine/assets/resources.h"
#include "foundation/foundation_test.h"
#include "foundation/options/game_optione.h"
#include "foundation/tables/csv_table.h"
#include "foundation/texts/ui_util.h"

#include <set>

namespace corvane {
namespace {

using Language = TLanguageManager::Language;

// Keeps the one character after each opening brace, so "{0} beat {1}" gives 0 and 1. The order and
// the number of uses do not count, since a translation may move or repeat them.
std::set<char> PlaceholdersOf(std::string_view text) {
    std::set<char> numbers;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '{')
            numbers.insert(text[i + 1]);
    }
    return numbers;
}

TEST(ShippedTexts, AreSortedUniqueAndInAllFourLanguages) {
    // Has to outlive the lines, which are views into it.
    const std::string table = *Resources::ReadText("CSV/Language", ".csv");
    const std::vector<std::string_view> lines = SplitLines(Trim(table));
    int lastId = 0;
    for (const std::string_view line : std::span{lines}.subspan(1)) {
        SCOPED_TRACE(line);
        const std::vector<std::string> columns = Split(line, ',');
        // The id and four languages make five columns. The split knows no quotes, so a comma in a
        // text would give a sixth.
        ASSERT_EQ(columns.size(), 5u) << "a text may hold no comma";
        const int id = ParseInt(columns[0]).value_or(0);
        // exchange returns the previous id and stores this one, so ids must rise strictly, which
        // also rules out duplicates. An unreadable id becomes 0 and fails.
        EXPECT_GT(id, std::exchange(lastId, id));
        for (const std::string& text : std::span{columns}.subspan(1)) {
            // Column 2 is English, the text that others fall back to, so its placeholders are the
            // measure.
            EXPECT_NE(Trim(text), "");
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(columns[2]));
        }
    }
}

TEST(Texts, FallBackAndSurviveADamagedTable) {
    // Id 1 occurs twice and the later line wins; its Filipino column is empty, so English is
    // shown, with the written \n turned into a line break. Id 3 ends after English.
    TLanguageManager::Instance().Read("ID,KR,EN,TH,PH\n1,k,old,t,p\n\n-4,a,b,c,d\n1,k,one\\ntwo,t,\n3,k3,short\r\n");
    EXPECT_EQ(TLanguageManager::GetText(TextId{3}), "short") << "English before any language is chosen";

    TLanguageManager::ChangeLanguage(Language::Filipino);
    // A negative id gives an empty text. 0 and 2 lie below the highest id, 3, but have no line and
    // give code 10, while 4 lies beyond it and gives 9.
    const std::pair<int, const char*> cases[] = {{1, "one\ntwo"},     {3, "short"},        {-4, ""},
                                                 {0, "ErrorCode 10"}, {2, "ErrorCode 10"}, {4, "ErrorCode 9"}};
    for (const auto& [id, text] : cases)
        EXPECT_EQ(TLanguageManager::GetText(TextId{id}), text) << id;
    EXPECT_EQ(TLanguageManager::GetText(TextId{1}, Capitals::Yes), "ONE\nTWO");
}

TEST(Texts, AllTextsAreEveryLineAsShownInBothCases) {
    TLanguageManager::Instance().Read("ID,KR,EN,TH,PH\n1,k,one,t,uno\n3,k3,short,t3,\n");
    TLanguageManager::ChangeLanguage(Language::Filipino);
    const std::string texts = TLanguageManager::AllTexts();
    for (const char* shown : {"uno", "UNO", "short", "SHORT"})
        EXPECT_TRUE(Contains(texts, shown)) << shown;
    EXPECT_FALSE(Contains(texts, "one"));
    // Two cases of uno and short make 2 * 3 + 2 * 5 = 16 characters, so nothing is put between the
    // texts.
    EXPECT_EQ(texts.size(), 16u);
}

TEST(Texts, StartInTheStoredLanguageUnlessItIsUnknown) {
    // Option 4 lies past the four languages, 0 to 3, and ends in Korean just as 0 does.
    for (const int option : {0, 4}) {
        Game_Optione::instance().LanguageValue.Set(option);
        TLanguageManager::Init();
        EXPECT_EQ(TLanguageManager::GetText(texts::kNotice), "알림");
    }
}

TEST(Texts, ReferencesExpandAndAnythingElseStays) {
    TLanguageManager::Instance().Read("ID\n7,,{0} beat {1}");
    EXPECT_EQ(UIUtil::GetLanguageText(TextId{7}, "Ana"), "Ana beat {1}");
    // Empty pieces between the separators are dropped, so Bo becomes argument 1 despite the
    // doubled separator.
    EXPECT_EQ(UIUtil::GetLanguageText("$$7$$Ana$$$$Bo"), "Ana beat Bo");
    EXPECT_EQ(UIUtil::GetLanguageText(R"({"index": 7, "args": ["Ana", 3]})"), "Ana beat 3");
    // None of these names a usable text, so each is returned exactly as it came.
    for (const char* source : {"", "$$", "$$x$$Ana", "$$0$$Ana", "{broken", "{}", "plain"})
        EXPECT_EQ(UIUtil::GetLanguageText(source), source);
}

using LanguageChange = FoundationTest;

TEST_F(LanguageChange, ReachesHiddenScreensAndDrawsThaiLarger) {
    UIManager::OpenUI(eUItype::InventoryUI);
    // Created but not shown when the language changes. It gets no call in the log, yet its
    // captions have to be in Thai once it opens.
    UIManager::GetUI(eUItype::RankingUI);
    TLanguageManager::ChangeLanguage(Language::Thai);
    EXPECT_EQ(TakeCalls(), "language(InventoryUI)");

    UIManager::OpenUI(eUItype::RankingUI);
    EXPECT_EQ(TextOf("caption"), "แจ้งเตือน");
    EXPECT_EQ(TextOf("styled"), "แจ้งเตือน");
    EXPECT_EQ(Shown<Rect>("caption").property("drawnSize").AsInt(), 32);
    EXPECT_EQ(Shown<Text>("styled").fontSize(), 32);

    TLanguageManager::ChangeLanguage(Language::English);
    EXPECT_EQ(TextOf("styled"), "NOTICE");
    // Returning to 30 shows that the larger Thai size is worked out from the design size and does
    // not build up with each change.
    EXPECT_EQ(Shown<Rect>("caption").property("drawnSize").AsInt(), 30);
    EXPECT_EQ(Shown<Text>("styled").fontSize(), 30);
}

} // namespace
} // namespace corvane
