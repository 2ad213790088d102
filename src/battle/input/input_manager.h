#pragma once

#include "battle/input/key_event.h"
#include "engine/input/key.h"
#include "foundation/singletons/mono_singleton.h"

#include <array>
#include <utility>

namespace corvane::inline Tavo {

/// Who follows a finger.
enum class TouchUseFlag { NONE, JOYSTICK, CAMERA };

/// The gates with which the battle scene and the weapons hold the player's input back.
struct InputBlock {
    static inline bool All = false;
    static inline bool Fire = false;
    static inline bool Reload = false;
    static inline bool Change = false;
};

/// Answers for the virtual keys from the on-screen buttons and, on a desktop, from keyboard and mouse. The bindings
/// are the fields of the resource "InputManager", which `InputManager::Load("InputManager")` brings in.
class InputManager final : public MonoSingleTon<InputManager> {
public:
    static constexpr int kNoFinger = -1;

    static bool GetKeyDown(KeyEvent key);
    static bool GetKey(KeyEvent key);
    static bool GetKeyUp(KeyEvent key);
    /// The first virtual key that is bound to the code; None when there is none.
    static KeyEvent GetEvent(Key code);
    /// Whether a key or mouse button that went down or came up in this frame stands for the virtual key.
    static bool KeyDown(KeyEvent key);

    static TouchUseFlag IsFingerUsed(int fingerIndex);
    /// kNoFinger releases the consumer's finger.
    static void SetFingerUse(TouchUseFlag currentUse, int fingerID);

private:
    friend class ButtonInput;

    /// A virtual key's binding, and the state of its on-screen button.
    struct VirtualKey {
        Key code = Key::None;
        bool Get = false;
        bool GetDown = false;
        bool GetUp = false;
    };

    void Attached() override;
    void LateUpdate() override;
    /// Nothing once the game quits.
    static VirtualKey* Find(KeyEvent key);
    static bool Ask(KeyEvent key, bool VirtualKey::*button, bool (*keyboard)(Key));

    std::array<VirtualKey, kKeyEventCount> m_keyList;
    /// The finger of each consumer, in the order that settles a tie.
    std::array<std::pair<TouchUseFlag, int>, 2> TouchInUseInfo{
        {{TouchUseFlag::JOYSTICK, kNoFinger}, {TouchUseFlag::CAMERA, kNoFinger}}};
};

} // namespace corvane::inline Tavo
