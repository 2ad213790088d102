#include "battle_scene/hud/attacked_ui.h"

#include "engine/ui/image.h"

namespace corvane {

REGISTER_COMPONENT(AttackedUI);

void AttackedUI::OnCreate() {
    UIBase::OnCreate();
    Bind(bg1, "bg1");
    Bind(bg2, "bg2");
}

// Behind the HUD, or the hit points could not be read just when they matter.
void AttackedUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    object().SetAsFirstSibling();
}

void AttackedUI::Tint(Color color) {
    bg1->SetColor(color);
    bg2->SetColor(color);
}

} // namespace corvane
