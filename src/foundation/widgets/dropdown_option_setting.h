#pragma once

#include "engine/core/component.h"
#include "foundation/texts/language_manager.h"

namespace corvane {

/// Words the options of the dropdown on its object in the current language. Fields: `languageNum`, a text id for each
/// option; `addText`, what stands before each; `offCheck`, which leaves the dropdown disabled.
class DropdownOptionSetting final : public Component, public LanguageListener {
public:
    void StartSetting();
    /// Empty for an option that the fields lack.
    std::string GetValueText(int n) const;
    void LanguageChanged() override { StartSetting(); }

private:
    void Created() override;
    void Enabled() override { StartSetting(); }
};

} // namespace corvane
