#pragma once

#include "engine/core/data.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"

#include <initializer_list>

namespace corvane {

/// The value that a field's word stands for. An absent field gives the fallback, and so does an unknown word, with a
/// warning.
template <class T>
T ReadChoice(const Data& field, std::initializer_list<std::pair<std::string_view, T>> choices, T fallback) {
    if (field.isNull())
        return fallback;
    const std::string word = field.AsString();
    for (const auto& [name, value] : choices) {
        if (name == word)
            return value;
    }
    Log::Warning("Unknown choice {} where one such as \"{}\" belongs", field.ToJson(), choices.begin()->first);
    return fallback;
}

/// A list of layer names.
inline LayerMask ReadLayers(const Data& field, LayerMask fallback) {
    if (!field.isList())
        return fallback;
    LayerMask mask = 0;
    for (const Data& name : field.items())
        mask |= LayerBit(Layers::Number(name.AsString()));
    return mask;
}

} // namespace corvane
