#pragma once

#include "engine/ui/control.h"

namespace corvane {

class Text;

/// A box to type in, with the system's input methods.
class InputField final : public Control {
public:
    Event<const std::string&> changed;
    /// The player pressed the enter key. Raised before `editingEnded`.
    Event<const std::string&> submitted;
    /// The field lost the focus, for whatever reason but being hidden.
    Event<const std::string&> editingEnded;

    /// The field that takes the keys, if any.
    static InputField* focused();

    const std::string& text() const { return text_; }
    /// Cuts the text to the limit.
    void SetText(std::string_view text, Notify notify = Notify::Yes);
    /// In UTF-16 units; 0 is no limit.
    int characterLimit() const;
    void SetCharacterLimit(int limit);
    bool masked() const;
    void SetMasked(bool masked);
    Text& placeholder() const;

    bool isFocused() const { return focused() == this; }
    void Focus();
    void Unfocus();

private:
    friend class InputRouter;

    void Attached() override;
    void Disabled() override { ReleaseFocus(); }
    void Clicked(const Pointer& pointer) override;
    bool ReleaseFocus();
    void TakeEdits(Notify notify);
    void Submit();

    std::string text_;
};

} // namespace corvane
