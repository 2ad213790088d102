#pragma once

#include "engine/core/component.h"

namespace corvane {

/// A component that drawing finds without walking the tree: the live ones of class T are kept in a list.
template <class T>
class Listed : public Component {
public:
    /// In the order in which they were enabled.
    static const std::vector<T*>& live() { return list(); }

protected:
    void Enabled() override { list().push_back(static_cast<T*>(this)); }
    void Disabled() override { std::erase(list(), static_cast<T*>(this)); }

private:
    static std::vector<T*>& list() {
        // Never freed, since components may still leave it while the program's statics are torn down.
        static auto& components = *new std::vector<T*>;
        return components;
    }
};

} // namespace corvane
