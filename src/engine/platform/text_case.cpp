/*
 * Folds each code point on its own with Qt's one-to-one folding, so the length never changes.
 */
#include "engine/platform/text_case.h"

#include <QChar>

namespace corvane {

std::u32string FoldCase(std::u32string_view text) {
    std::u32string folded(text);
    for (char32_t& character : folded)
        character = QChar::toCaseFolded(character);
    return folded;
}

} // namespace corvane
