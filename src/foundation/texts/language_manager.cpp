/*
 * Holds the translated texts by id and the current language, and tells the screens when that
 * language changes. The constructor fills the table, Init takes the language from the options, and
 * GetText looks up a line, falling back to English where the translation is empty. Init and
 * ChangeLanguage both switch through Select, but only ChangeLanguage notifies the screens.
 */
#include "foundation/texts/language_manager.h"

#include "engine/assets/resources.h"
#include "engine/core/strings.h"
#include "engine/ui/translator.h"
#include "foundation/options/game_optione.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_table.h"

namespace corvane::inline Tavo {
namespace {

using Language = TLanguageManager::Language;

/// Thai stacks marks above and below its letters, which makes the letters themselves small.
constexpr int kThaiExtraFontSize = 2;
// Indexed by the option's value, so the order matters: 0 is Korean and 3 is Filipino.
constexpr Language kLanguageByOption[] = {Language::Korean, Language::English, Language::Thai, Language::Filipino};

// Column 0 of the table is the id and is not stored, so a language's index is one less than its
// value. None reads the English texts.
std::size_t IndexOf(Language language) {
    return static_cast<std::size_t>(language == Language::None ? Language::English : language) - 1;
}

} // namespace

TLanguageManager::TLanguageManager() {
    Read(Resources::ReadText("CSV/Language", ".csv").value_or(""));
}

void TLanguageManager::Read(std::string_view table) {
    lines_.clear();
    largestId_ = 0;
    const std::vector<std::string_view> lines = SplitLines(table);
    for (const std::string_view line : std::span{lines}.subspan(1)) {
        std::vector<std::string> columns = Split(line, ',');
        const int id = ParseInt(columns.front()).value_or(0);
        // A blank line has no id and would count as 0, so it is skipped before it can overwrite
        // that entry.
        if (Trim(line).empty() || id < 0)
            continue;
        // Pads a short line with empty columns, for which GetText then shows English, and cuts off
        // surplus ones.
        columns.resize(kLanguageCount + 1);
        // A real line break would end the table line, so texts spell it as a backslash and an n.
        for (std::size_t i = 0; i < kLanguageCount; ++i)
            lines_[id][i] = Replace(columns[i + 1], "\\n", "\n");
        largestId_ = std::max(largestId_, id);
    }
}

std::string TLanguageManager::GetText(TextId id, Capitals capitals) {
    const TLanguageManager& table = Instance();
    if (id.value < 0)
        return {};
    const auto line = table.lines_.find(id.value);
    // With ids 1, 2 and 5, asking for 6 gives "ErrorCode 9" and asking for the gap at 4 gives
    // "ErrorCode 10".
    if (line == table.lines_.end())
        return id.value > table.largestId_ ? "ErrorCode 9" : "ErrorCode 10";

    const std::string& translated = line->second[IndexOf(table.language_)];
    const std::string& text = translated.empty() ? line->second[IndexOf(Language::English)] : translated;
    return capitals == Capitals::Yes ? ToUpper(text) : text;
}

std::string TLanguageManager::AllTexts() {
    std::string texts;
    for (const auto& [id, line] : Instance().lines_) {
        texts += GetText(TextId{id});
        texts += GetText(TextId{id}, Capitals::Yes);
    }
    return texts;
}

int TLanguageManager::extraFontSize() {
    return language() == Language::Thai ? kThaiExtraFontSize : 0;
}

void TLanguageManager::Init() {
    const int option = Game_Optione::instance().LanguageValue();
    // An option out of range leaves the language as it was.
    if (option >= 0 && option < std::ssize(kLanguageByOption))
        Select(kLanguageByOption[option]);
}

void TLanguageManager::ChangeLanguage(Language language) {
    // Comes before the notifications, so that listeners asking for texts already get the new
    // language.
    Select(language);
    const std::vector<UIBase*> screens = UIManager::GetUIGroupList(eUIGroup::All);
    for (UIBase* screen : screens) {
        for (LanguageListener* listener : screen->object().GetComponentsInChildren<LanguageListener>(Hidden::Include))
            listener->LanguageChanged();
    }
    // A second pass, so that the listeners of all listed screens, closed ones included, are done
    // before an open screen reacts.
    for (UIBase* screen : screens) {
        if (screen->isOpen())
            screen->OnLanguageChanged();
    }
}

void TLanguageManager::Select(Language language) {
    // Set before extraFontSize() is called below, since that depends on the current language.
    Instance().language_ = language;
    Translator::Refresh(extraFontSize());
}

} // namespace corvane::inline Tavo
