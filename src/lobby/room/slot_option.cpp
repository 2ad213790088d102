/*
 * Looks up its button and cover on the first SlotSetting, then switches the two oppositely.
 */
#include "lobby/room/slot_option.h"

#include "engine/ui/button.h"

namespace corvane {

REGISTER_COMPONENT(SlotOption);

void SlotOption::SlotSetting(bool isUsable) {
    if (!button) {
        button = GetComponent<Button>();
        Bind(OffImage, "SlotOff");
    }
    button->SetEnabled(isUsable);
    OffImage->SetActive(!isUsable);
}

} // namespace corvane
