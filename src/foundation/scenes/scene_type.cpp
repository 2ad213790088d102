/*
 * Gives a scene's name by handing its value to EnumName.
 */
#include "foundation/scenes/scene_type.h"

#include "foundation/helpers/enum_names.h"

namespace corvane {

std::string_view NameOf(eSceneType scene) {
    return EnumName(scene);
}

} // namespace corvane
