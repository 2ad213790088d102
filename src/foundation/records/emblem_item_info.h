#pragma once

#include "engine/core/component.h"

#include <string>

namespace corvane {

class Image;

/// An emblem as an item screen's cell describes it. No screen of the client fills one.
class EmblemItemInfo final : public Component {
public:
    int _id = 0;
    Ref<Image> Sprite;
    int itemCode = 0;
    std::string itemName;
    std::string spritePath;
    std::string itemCategory;
    std::string subCategory;
    std::string have;
};

} // namespace corvane
