#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// The glow around the screen's edge when the player is hit. The HUD fades and closes it.
class AttackedUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void Tint(Color color);

private:
    Ref<Image> bg1;
    Ref<Image> bg2;
};

} // namespace corvane
