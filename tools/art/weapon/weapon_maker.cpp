#include "art/core/maker.h"

namespace corvane::art {

REGISTER_KIND(weapon);
REGISTER_KIND(paints);
REGISTER_KIND(hand);

} // namespace corvane::art
