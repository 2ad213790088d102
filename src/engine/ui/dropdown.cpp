/*
 * Keeps a list of options and the index of the chosen one, and shows that option as a caption. A
 * change of the value goes through SetValue, which clamps it, writes the caption and then raises
 * `changed`. Opening builds a fresh list object out of a template, with one row for each option; a
 * click on a row comes back through Choose, and a click beside the rows closes the list. Closing
 * destroys the list, so nothing of it is kept between two openings.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/detail/view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/translator.h"

#include <fmt/core.h>

namespace corvane {

REGISTER_COMPONENT(Dropdown);

void Dropdown::SetValue(int value, Notify notify) {
    // With three options 7 becomes 2 and -1 becomes 0; with none the upper bound is held at 0, so
    // the value is 0.
    value = std::clamp(value, 0, std::max(0, optionCount() - 1));
    if (std::exchange(value_, value) == value)
        return;
    ShowCaption();
    if (notify == Notify::Yes)
        changed.Raise(value);
}

std::string Dropdown::optionText(int index) const {
    if (index < 0 || index >= optionCount())
        return {};
    const Data& option = options_[index];
    return option.isNumber() ? Translator::Translate(option.AsInt()) : option.AsString();
}

std::vector<std::string> Dropdown::options() const {
    std::vector<std::string> texts;
    texts.reserve(options_.size());
    for (int i = 0; i < optionCount(); ++i)
        texts.push_back(optionText(i));
    return texts;
}

void Dropdown::SetOptions(const std::vector<std::string>& texts) {
    Close();
    options_.assign(texts.begin(), texts.end());
    // The index survives a change of the texts unless the list is now too short. SetValue returns
    // early for an unchanged index, so the caption is written again below.
    SetValue(value_, Notify::No);
    ShowCaption();
}

void Dropdown::SetOptionText(int index, std::string text) {
    if (index >= 0 && index < optionCount())
        options_[index] = std::move(text);
    ShowCaption();
}

void Dropdown::AddOption(std::string text) {
    options_.emplace_back(std::move(text));
    // At value 0, the first option added to an empty list is the chosen one, so the caption must
    // follow.
    ShowCaption();
}

void Dropdown::ClearOptions() {
    SetOptions({});
}

void Dropdown::Open() {
    if (isOpen() || options_.empty() || !isLive())
        return;
    list_ = Instantiate("Kit/DropdownList", &object());
    list_->SetName("Dropdown List");
    PlaceList();
    PointerEvents& beside = PointerEvents::Of(*list_);
    beside.clicked.Add(this, [this](const Pointer&) { Close(); });
    // The list is this object's child, so what it did not take would scroll the view that holds the dropdown.
    beside.dragged.Add([](const Pointer&) {});
    beside.wheeled.Add([](const Pointer&) {});
    FillList();
    view().Set("open", true);
}

void Dropdown::Close() {
    // The reference is emptied before the list is deactivated, so a nested Close finds nothing
    // left to do.
    if (Object* list = std::exchange(list_, nullptr)) {
        list->SetActive(false);
        list->Destroy();
        view().Set("open", false);
    }
}

void Dropdown::Attached() {
    Control::Attached();
    const Data designed = view().Get("options");
    options_.assign(designed.items().begin(), designed.items().end());
    // Taken as designed, without clamping or raising `changed`; an index out of range gives an
    // empty caption.
    value_ = view().Get("value").AsInt();
    ShowCaption();
    Translator::refreshed().Add(this, &Dropdown::ShowCaption);
}

void Dropdown::ShowCaption() {
    // Through the label's own component, which code may also write to.
    if (Text* label = object().GetComponentInChildren<Text>(Hidden::Include))
        label->SetText(optionText(value_));
}

void Dropdown::PlaceList() {
    // Read first, since this settles the layouts and the plain view().size() below does not.
    const Area origin = rect().screenArea();
    View& list = list_->GetComponent<Rect>()->view();
    list.PlaceOverEverything();
    list.SetArea("origin", origin);
    // A dropdown 150 units wide that covers 300 on the screen gives 2. The lower bound of 1
    // prevents a division by zero.
    list.Set("zoom", origin.size().x / std::max(1.0f, view().size().x));
    list.Set("count", optionCount());
}

void Dropdown::FillList() {
    ScrollView& rows = *list_->GetComponentInChildren<ScrollView>();
    for (int i = 0; i < optionCount(); ++i) {
        auto& row = CloneCell<Button>(*list_->Find("Item"), rows.content().object());
        row.object().SetName(fmt::format("Item {}: {}", i, optionText(i)));
        row.caption()->SetText(optionText(i));
        row.SetSelected(i == value_);
        row.clicked.Add(this, [this, i] { Choose(i); });
    }
    if (const Object* chosen = rows.content().object().child(value_))
        rows.Reveal(*chosen->GetComponent<Rect>());
}

void Dropdown::Choose(int index) {
    // Closed before the events, so handlers find isOpen() false and may open the list again.
    Close();
    SetValue(index);
    itemChosen.Raise(index);
}

} // namespace corvane
