/*
 * Keeps one entry for each virtual key, with its bound code and the flags that ButtonInput writes.
 * GetKeyDown, GetKey and GetKeyUp share Ask, which tries the on-screen flag first and the keyboard
 * or mouse second. LateUpdate ends the flags that stand for a single frame. The same object
 * records which finger the joystick and the camera follow.
 */
#include "battle/input/input_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"
#include "foundation/helpers/util.h"

namespace corvane::inline Tavo {
namespace {

/// A click into the option panel must not fire the gun.
bool IsClickOnWidget(Key code) {
    // While the cursor is locked, a click counts as aimed at the battle, wherever its position
    // lies.
    return code >= Key::MouseLeft && !Input::isCursorLocked() && IsPointerOverWidget(Input::mousePosition());
}

} // namespace

REGISTER_COMPONENT(InputManager);

void InputManager::Attached() {
    for (const auto& [key, name] : kEnumerators<KeyEvent>) {
        const std::string bound = fields()[key == KeyEvent::Joystick ? "JoyStick" : name].AsString("None");
        const std::optional<Key> code = ParseKey(bound);
        if (!code)
            Log::Warning("{} is bound to the unknown key \"{}\"", name, bound);
        m_keyList[static_cast<std::size_t>(key)].code = code.value_or(Key::None);
    }
}

void InputManager::LateUpdate() {
    for (VirtualKey& key : m_keyList)
        key.GetDown = key.GetUp = false;
}

bool InputManager::GetKeyDown(KeyEvent key) {
    return Ask(key, &VirtualKey::GetDown, Input::WentDown);
}

bool InputManager::GetKey(KeyEvent key) {
    return Ask(key, &VirtualKey::Get, Input::IsHeld);
}

bool InputManager::GetKeyUp(KeyEvent key) {
    return Ask(key, &VirtualKey::GetUp, Input::CameUp);
}

KeyEvent InputManager::GetEvent(Key code) {
    for (const auto& enumerator : kEnumerators<KeyEvent>) {
        if (const VirtualKey* entry = Find(enumerator.value); entry && entry->code == code)
            return enumerator.value;
    }
    return KeyEvent::None;
}

bool InputManager::KeyDown(KeyEvent key) {
    for (int number = 1; number < kKeyCount; ++number) {
        const auto code = static_cast<Key>(number);
        // GetEvent stops at its first match, so of two virtual keys bound to one code, the later
        // in KeyEvent is not recognised here.
        if ((Input::WentDown(code) || Input::CameUp(code)) && GetEvent(code) == key)
            return true;
    }
    return false;
}

TouchUseFlag InputManager::IsFingerUsed(int fingerIndex) {
    TouchUseFlag used = TouchUseFlag::NONE;
    if (const InputManager* self = Instance()) {
        for (const auto& [use, finger] : self->TouchInUseInfo) {
            // The loop runs on after a match: a finger held by both consumers is reported as
            // CAMERA, the later entry.
            if (finger == fingerIndex)
                used = use;
        }
    }
    return used;
}

void InputManager::SetFingerUse(TouchUseFlag currentUse, int fingerID) {
    if (InputManager* self = Instance()) {
        for (auto& [use, finger] : self->TouchInUseInfo) {
            if (use == currentUse)
                finger = fingerID;
        }
    }
}

InputManager::VirtualKey* InputManager::Find(KeyEvent key) {
    InputManager* self = Instance();
    const auto index = static_cast<std::size_t>(key);
    // The cast turns a negative number into a huge index, so one comparison rejects values beyond
    // either end.
    return self && index < self->m_keyList.size() ? &self->m_keyList[index] : nullptr;
}

bool InputManager::Ask(KeyEvent key, bool VirtualKey::*button, bool (*keyboard)(Key)) {
    const VirtualKey* entry = Find(key);
    // A set flag answers true without a look at the keyboard; a missing entry answers false.
    if (!entry || entry->*button)
        return entry != nullptr;
    return Util::IsPC() && entry->code != Key::None && keyboard(entry->code) && !IsClickOnWidget(entry->code);
}

} // namespace corvane::inline Tavo
