/*
 * Mirrors the view's `text` property in text_ and lets one field at a time hold the focus through
 * a shared reference. Edits are taken over by TakeEdits, which raises `changed` only if the text
 * differs from the mirror. Every loss of focus runs through ReleaseFocus; Unfocus and Submit add
 * the closing events, while disabling raises no `editingEnded`.
 */
#include "engine/ui/input_field.h"

#include "engine/core/strings.h"
#include "engine/ui/detail/view.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

Ref<InputField> focusedField;

} // namespace

REGISTER_COMPONENT(InputField);

InputField* InputField::focused() {
    return focusedField;
}

void InputField::SetText(std::string_view text, Notify notify) {
    const std::string shown = WithoutDirectionControls(text);
    view().Set("text", characterLimit() > 0 ? Utf16Prefix(shown, characterLimit()) : shown);
    TakeEdits(notify);
}

int InputField::characterLimit() const {
    return view().Get("limit").AsInt();
}

void InputField::SetCharacterLimit(int limit) {
    view().Set("limit", limit);
    // Setting the text again applies the new limit: at 3, "hello" becomes "hel" and `changed` is
    // raised.
    SetText(text_);
}

bool InputField::masked() const {
    return view().Get("masked").AsBool();
}

void InputField::SetMasked(bool masked) {
    view().Set("masked", masked);
}

Text& InputField::placeholder() const {
    return *object().Find("Placeholder")->GetComponent<Text>();
}

void InputField::Focus() {
    if (isFocused() || !isLive() || !interactable())
        return;
    // The old field must end its edit while it is still the focused one, or ReleaseFocus would
    // return without doing anything.
    if (focusedField)
        focusedField->Unfocus();
    focusedField = this;
    view().SetEditorFocus(true);
}

void InputField::Unfocus() {
    if (ReleaseFocus())
        editingEnded.Raise(std::string{text_});
}

void InputField::Attached() {
    Control::Attached();
    TakeEdits(Notify::No);
}

void InputField::Clicked(const Pointer& pointer) {
    Focus();
    view().PlaceCaret(pointer.position);
}

bool InputField::ReleaseFocus() {
    if (!isFocused())
        return false;
    // Cleared before TakeEdits, so handlers of `changed` already find the field unfocused.
    focusedField = nullptr;
    view().SetEditorFocus(false);
    TakeEdits(Notify::Yes);
    return true;
}

void InputField::TakeEdits(Notify notify) {
    // Handlers get a copy, since they may set the text again.
    const std::string edited = view().Get("text").AsString();
    if (std::exchange(text_, edited) != edited && notify == Notify::Yes)
        changed.Raise(edited);
}

void InputField::Submit() {
    // Not Unfocus, which would raise `editingEnded` ahead of `submitted`.
    ReleaseFocus();
    const std::string entered = text_;
    submitted.Raise(entered);
    editingEnded.Raise(entered);
}

} // namespace corvane
