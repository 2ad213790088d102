/*
 * Registers the component, which holds only data and no methods.
 */
#include "foundation/records/emblem_item_info.h"

#include "engine/ui/image.h"

namespace corvane {

REGISTER_COMPONENT(EmblemItemInfo);

} // namespace corvane
