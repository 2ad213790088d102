#include "engine/ui/model_view.h"

namespace corvane {

REGISTER_COMPONENT(ModelView);

} // namespace corvane
