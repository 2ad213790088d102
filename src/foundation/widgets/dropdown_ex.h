#pragma once

#include "engine/ui/dropdown.h"
#include "foundation/texts/language_manager.h"
#include "foundation/texts/ui_util.h"

namespace corvane {

/// A dropdown whose options stand for values. The template writes each option as JSON:
/// '{"index": 1940, "args": [5], "extraValue": 2}' shows "5 " and text 1940, and stands for 2.
class DropdownEx final : public Dropdown, public LanguageListener {
public:
    /// One option as the template writes it.
    struct DropdownExJson : TextCsvJson {
        static DropdownExJson From(const Data& json);

        Data extraValue;
    };

    struct OptionDataEx {
        explicit OptionDataEx(const DropdownExJson& json);

        /// In the current language.
        std::string text() const;

        TextCsvJson wording;
        Data ExtraValue;
    };

    /// Rebuilds the options from their texts. One that is not JSON drops itself and all after it.
    void ParseOptionDataList();

    /// Nothing, or a null value, for an index out of range.
    const OptionDataEx* GetOptionEx(int index) const;
    const OptionDataEx* GetSelectedOptionEx() const { return GetOptionEx(value()); }
    Data GetExtraValue(int index) const;
    Data GetSelectedExtraValue() const { return GetExtraValue(value()); }

    void Select(int index, Notify notify) { SetValue(index, notify); }
    /// Selects the first option that stands for the value, if there is one.
    void Select_byExtraValue(const Data& extraValue, Notify notify);

    void LanguageChanged() override;

private:
    void Attached() override;

    std::vector<OptionDataEx> parsed_;
};

} // namespace corvane
