#pragma once

#include "engine/ui/control.h"

namespace corvane {

class Text;

/// Anything to press: a Button, PrimaryButton, IconButton, TabButton, ListRow, Card or Touchable of the kit.
class Button : public Control {
public:
    Event<> clicked;

    /// The first text inside the button, if there is one.
    Text* caption() const;
    bool selected() const;
    /// Lights the button as the current tab, row or card.
    void SetSelected(bool selected);

protected:
    void Clicked(const Pointer&) override { clicked.Raise(); }
};

} // namespace corvane
