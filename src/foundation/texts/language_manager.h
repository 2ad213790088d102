#pragma once

#include "foundation/singletons/singleton.h"
#include "foundation/texts/text_id.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace corvane {

enum class Capitals { No, Yes };

/// A component that shows a text and is told of a change of language, even while hidden, if it stands in a screen.
class LanguageListener {
public:
    virtual void LanguageChanged() = 0;

protected:
    ~LanguageListener() = default;
};

inline namespace Tavo {

/// Every text that the player sees, by id, in four languages.
class TLanguageManager : public SingleTon<TLanguageManager> {
public:
    /// A language's number is its column in the table.
    enum class Language { None, Korean, English, Thai, Filipino };

    /// English where the current language has no text. A negative id gives the empty text; an id without a line gives
    /// "ErrorCode 10", or "ErrorCode 9" beyond the end of the table.
    static std::string GetText(TextId id, Capitals capitals = Capitals::No);
    static Language language() { return Instance().language_; }
    /// Every line of the current language as GetText gives it, in both cases, one after another.
    static std::string AllTexts();
    /// How much larger than designed the current language's texts are drawn.
    static int extraFontSize();

    /// Selects the language of the stored options.
    static void Init();
    /// Refreshes every created screen. It does not store the option.
    static void ChangeLanguage(Language language);
    /// Replaces the table, which is read from "CSV/Language" on first use.
    void Read(std::string_view table);

private:
    friend class SingleTon<TLanguageManager>;
    static constexpr std::size_t kLanguageCount = 4;

    TLanguageManager();
    static void Select(Language language);

    std::unordered_map<int, std::array<std::string, kLanguageCount>> lines_;
    int largestId_ = 0;
    Language language_ = Language::None;
};

} // namespace Tavo
} // namespace corvane
