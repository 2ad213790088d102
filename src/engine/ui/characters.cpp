/*
 * Leaves the question of what separates words to Qt's Unicode tables.
 */
#include "engine/ui/characters.h"

#include <QChar>

namespace corvane {

bool IsWhiteSpace(char32_t character) {
    return QChar::isSpace(character);
}

} // namespace corvane
