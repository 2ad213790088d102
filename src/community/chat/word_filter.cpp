/*
 * Turns a word list into case-folded code points once, then masks each line by searching a folded
 * copy and starring the same positions in the original.
 */
#include "community/chat/word_filter.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "engine/platform/text_case.h"

#include <tuple>

namespace corvane {

WordFilter::WordFilter(std::string_view list) {
    for (const std::string& word : Split(Replace(list, " ", ""), '/')) {
        // An empty word, as from "a//b", would match without moving the search on, so Mask would
        // never end.
        if (!word.empty())
            words_.push_back(FoldCase(DecodeUtf8(word)));
    }
}

WordFilter WordFilter::Load() {
    const std::string list = Resources::ReadText("InvalidText/InvalidText", ".txt", Need::Optional).value_or("");
    // The filter does not depend on the copy.
    std::ignore = Files::Write(Application::persistentFolder() + "/db", list);
    return WordFilter{list};
}

std::string WordFilter::Mask(std::string_view line) const {
    std::u32string masked = DecodeUtf8(line);
    std::u32string folded = FoldCase(masked);
    for (const std::u32string& word : words_) {
        for (auto at = folded.find(word); at != folded.npos; at = folded.find(word, at + word.size())) {
            // Equal lengths keep both strings aligned: with "bad" listed, "So Bad" is hit at 3 and
            // becomes "So ***".
            masked.replace(at, word.size(), word.size(), U'*');
            folded.replace(at, word.size(), word.size(), U'*');
        }
    }
    return EncodeUtf8(masked);
}

} // namespace corvane
