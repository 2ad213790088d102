#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Tells the player of having been kicked.
class Popup_ForcedExitMessageUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClick_OK();
};

} // namespace corvane
