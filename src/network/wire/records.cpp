/*
 * Recognises nicknames that are empty, contain a dollar sign or equal the placeholder.
 */
#include "network/wire/records.h"

namespace corvane {

bool IsPlaceholderNickname(std::string_view nickname) {
    return nickname.empty() || nickname == kPlaceholderNickname || nickname.find('$') != std::string_view::npos;
}

} // namespace corvane
