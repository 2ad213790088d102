/*
 * Turns presses on a widget into the state of a virtual key, which InputManager keeps and answers
 * from. Attached reads the key from the component's fields, Created then listens to the pointer
 * unless the owner reports presses itself, and Down and Up write the flags. GetDown and GetUp,
 * once set here, last until InputManager's LateUpdate clears them.
 */
#include "battle/input/button_input.h"

#include "battle/input/input_manager.h"
#include "engine/core/log.h"
#include "engine/ui/pointer_events.h"
#include "foundation/helpers/extensions.h"

namespace corvane::inline Tavo {

REGISTER_COMPONENT(ButtonInput);

void ButtonInput::Attached() {
    const std::string name = fields()["Key"].AsString("None");
    const std::optional<KeyEvent> key = Extensions::ToEnum<KeyEvent>(name);
    if (!key)
        Log::Warning("{} drives the unknown virtual key \"{}\"", object().name(), name);
    Key = key.value_or(KeyEvent::None);
    DirectEvent = fields()["DirectEvent"].AsBool();
}

void ButtonInput::Created() {
    if (DirectEvent)
        return;
    PointerEvents& pointer = PointerEvents::Of(object());
    // A press also ends when its widget is hidden, which must not count as letting go.
    pointer.up.Add(this, [this](const Pointer&) { object().activeInTree() ? Up() : Release(); });
    pointer.down.Add(this, [this](const Pointer&) { Down(); });
}

void ButtonInput::Down(KeyEvent key) {
    auto* target = InputManager::Find(key == KeyEvent::None ? Key : key);
    if (target && !isHeld())
        target->Get = target->GetDown = true;
}

void ButtonInput::Up(KeyEvent key) {
    auto* target = InputManager::Find(key == KeyEvent::None ? Key : key);
    if (target && isHeld()) {
        target->Get = false;
        target->GetUp = true;
    }
}

void ButtonInput::Release() {
    // Resets the whole entry except its binding, so a GetDown or GetUp still pending in this frame
    // is dropped as well.
    if (auto* own = InputManager::Find(Key); own && own->Get)
        *own = {.code = own->code};
}

bool ButtonInput::isHeld() const {
    const auto* own = InputManager::Find(Key);
    return own && own->Get;
}

} // namespace corvane::inline Tavo
