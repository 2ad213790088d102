#pragma once

#include "engine/core/strings.h"
#include "foundation/texts/language_manager.h"

namespace corvane {

class Data;

/// A text carried as JSON: {"index": 1980, "args": ["word", 3]}.
struct TextCsvJson {
    TextId index;
    std::vector<FormatArgument> args;

    static TextCsvJson From(const Data& json);
    std::string Text() const { return FormatWith(TLanguageManager::GetText(index), args); }
};

/// Texts with arguments, and texts picked at random.
namespace UIUtil {

/// Fills "{0}", "{1}", ... with the arguments; a placeholder without one stays as it is written.
template <class... Args>
std::string GetLanguageText(TextId id, const Args&... args) {
    return Format(TLanguageManager::GetText(id), args...);
}

/// Expands a reference to a text, given as JSON or as "$$id$$argument$$argument". Anything else comes back unchanged.
std::string GetLanguageText(std::string_view source);

std::string GetRandomMessage(std::span<const TextId> ids);
std::string GetRandomRoomNameMessage();
std::string GetRandomInviteMessage();

} // namespace UIUtil
} // namespace corvane
