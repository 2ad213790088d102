/*
 * Publishes the first four names at most from a field in a static that outlives the component;
 * each later start replaces the whole list.
 */
#include "foundation/helpers/test_weapons.h"

namespace corvane {

REGISTER_COMPONENT(Test);

std::optional<std::vector<std::string>> Test::W;

void Test::Started() {
    std::vector<std::string> names;
    for (const Data& name : fields()["Weapons"].items()) {
        if (names.size() == kMostWeapons)
            break;
        names.push_back(name.AsString());
    }
    W = std::move(names);
}

} // namespace corvane
