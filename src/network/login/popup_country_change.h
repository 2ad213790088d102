#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

class OptionButtons;

/// Lets the player choose the flag beside the nickname.
class Popup_Country_Change final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;

    void OnChangeButton();
    void OnCloseButton();

    /// The country that was sent last; the account takes it once the server agrees.
    static inline std::int32_t saveNcode = 0;

private:
    Ref<OptionButtons> Country_set;
};

} // namespace corvane
