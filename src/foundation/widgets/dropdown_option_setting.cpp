/*
 * Rewords the existing options of the dropdown beside it from a list of text ids, each time it is
 * enabled or the language changes, and never adds or removes one.
 */
#include "foundation/widgets/dropdown_option_setting.h"

#include "engine/ui/dropdown.h"

namespace corvane {

REGISTER_COMPONENT(DropdownOptionSetting);

void DropdownOptionSetting::Created() {
    if (auto* dropdown = GetComponent<Dropdown>(); dropdown && fields()["offCheck"].AsBool())
        dropdown->SetEnabled(false);
}

void DropdownOptionSetting::StartSetting() {
    auto* dropdown = GetComponent<Dropdown>();
    for (int n = 0; dropdown && n < dropdown->optionCount(); ++n)
        dropdown->SetOptionText(n, GetValueText(n));
}

std::string DropdownOptionSetting::GetValueText(int n) const {
    const Data& id = fields()["languageNum"][n];
    const Data& prefixes = fields()["addText"];
    // An empty `addText` means no prefixes at all, but once it has entries, an option without a
    // string there gets an empty text.
    if (!id.isNumber() || (!prefixes.items().empty() && !prefixes[n].isString()))
        return {};
    const std::string text = TLanguageManager::GetText(TextId{id.AsInt()});
    return prefixes.items().empty() ? text : prefixes[n].AsString() + " " + text;
}

} // namespace corvane
