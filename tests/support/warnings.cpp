/*
 * Joins the log's collected warnings into one text, without a trailing line break.
 */
#include "support/warnings.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace corvane {

std::string TakeWarnings() {
    return Join(Log::TakeWarnings(), "\n");
}

} // namespace corvane
