#pragma once

#include "engine/ui/button.h"

namespace corvane {

/// The base of screens and cells: a component that binds the widgets below it. A name that finds nothing, or the wrong
/// kind of widget, fails loudly with the template's name and its own.
class WidgetOwner : public Widget {
protected:
    /// Calls a method, with the given arguments, on a click of the button of that name.
    template <class Owner, class... Parameters, class... Args>
    void BindClick(std::string_view name, void (Owner::*method)(Parameters...), Args... args) {
        BindClick(name, [owner = static_cast<Owner*>(this), method, args...] { (owner->*method)(args...); });
    }
    void BindClick(std::string_view name, std::function<void()> handler);

    /// Binds a list of buttons; the method is given the index of the one that was clicked.
    template <class Owner>
    void BindClicks(std::string_view name, void (Owner::*method)(int)) {
        BindClicks(name, [owner = static_cast<Owner*>(this), method](int index) { (owner->*method)(index); });
    }
    void BindClicks(std::string_view name, const std::function<void(int)>& handler);
};

} // namespace corvane
