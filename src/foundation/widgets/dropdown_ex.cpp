/*
 * Reads each option as JSON, keeps its wording and value in parsed_, and shows the finished words
 * in its place. Option n of the dropdown and parsed_[n] belong together, and both the lookups by
 * index and the search by value rely on that. A change of language builds the words anew from
 * parsed_, because the options themselves no longer hold the JSON.
 */
#include "foundation/widgets/dropdown_ex.h"

#include "foundation/screens/ui_base.h"

namespace corvane {

REGISTER_COMPONENT(DropdownEx);

DropdownEx::DropdownExJson DropdownEx::DropdownExJson::From(const Data& json) {
    return {TextCsvJson::From(json), json["extraValue"]};
}

DropdownEx::OptionDataEx::OptionDataEx(const DropdownExJson& json) : wording(json), ExtraValue(json.extraValue) {}

std::string DropdownEx::OptionDataEx::text() const {
    return wording.args.empty() ? wording.Text()
                                : UIBase::StringBuilderCompose({wording.args.front().text, " ", wording.Text()});
}

// Not Created: the room screen selects options of dropdowns that it has not shown yet.
void DropdownEx::Attached() {
    Dropdown::Attached();
    ParseOptionDataList();
}

// Expects JSON in the options and replaces it with words, so fresh JSON must be set before another
// call.
void DropdownEx::ParseOptionDataList() {
    parsed_.clear();
    std::vector<std::string> texts;
    for (const std::string& source : options()) {
        const std::optional<Data> json = Data::Parse(source);
        if (!json || !json->isRecord())
            break;
        texts.push_back(parsed_.emplace_back(DropdownExJson::From(*json)).text());
    }
    SetOptions(texts);
}

void DropdownEx::LanguageChanged() {
    // The loop ends at the first index for which GetOptionEx returns null.
    for (int index = 0; const OptionDataEx* option = GetOptionEx(index); ++index)
        SetOptionText(index, option->text());
}

const DropdownEx::OptionDataEx* DropdownEx::GetOptionEx(int index) const {
    // The index must lie within both lists, as either may be the shorter one.
    const bool exists = index >= 0 && index < optionCount() && index < std::ssize(parsed_);
    return exists ? &parsed_[static_cast<std::size_t>(index)] : nullptr;
}

Data DropdownEx::GetExtraValue(int index) const {
    const OptionDataEx* option = GetOptionEx(index);
    return option ? option->ExtraValue : Data{};
}

void DropdownEx::Select_byExtraValue(const Data& extraValue, Notify notify) {
    // Values are compared by their JSON, so the number 2 does not match the string "2".
    const auto found = std::ranges::find(parsed_, extraValue.ToJson(),
                                         [](const OptionDataEx& option) { return option.ExtraValue.ToJson(); });
    if (found != parsed_.end())
        Select(static_cast<int>(found - parsed_.begin()), notify);
}

} // namespace corvane
