/*
 * Drives the movement stick, from touches on a mobile platform and otherwise as a picture of the
 * player's movement input. On touch, MoveStick claims a finger through Take, follows it with Drag
 * and lets it go with End, while `beginPos` and `dragPos` carry the stroke from one frame to the
 * next and yield Direction. The claim itself is held in InputManager's finger table, which also
 * tells the stick to leave the camera's finger alone.
 */
#include "battle_scene/controls/joy_stick_ui.h"

#include "battle/character/character.h"
#include "battle/input/button_input.h"
#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "engine/core/random.h"
#include "engine/ui/window.h"
#include "foundation/helpers/util.h"
#include "foundation/windows/option_ui.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

constexpr int kFixedMode = 1;
constexpr float kMirrorScatter = 200;
constexpr float kMirrorTravel = 100;

bool IsFixed() {
    return OptionUI::JoystickMode() == kFixedMode;
}

bool IsOwn(const Touch& touch) {
    // Despite its name, the call returns what the finger is used for, not a yes or no.
    return InputManager::IsFingerUsed(touch.fingerId) == TouchUseFlag::JOYSTICK;
}

bool LiesOn(JoyStickUI::TouchPart part, Vec2 position) {
    using enum JoyStickUI::TouchPart;
    return part == (JoyStickUI::IsLeft(position) ? Left : Right);
}

} // namespace

REGISTER_COMPONENT(JoyStickUI);

bool JoyStickUI::IsLeft(Vec2 pos) {
    return pos.x < Window::size().x / 2;
}

void JoyStickUI::Created() {
    Bind(background, "background");
    Bind(pointer, "pointer");
    Bind(m_button, "pointer");
    Bind(backButtonInput, "background");
    r = background->width() / 2;
}

void JoyStickUI::Update() {
    // Checked every frame, so a change of the joystick option takes effect while the stick is in
    // use.
    if (backButtonInput->enabled() != IsFixed())
        backButtonInput->SetEnabled(IsFixed());
    if (Util::IsMobile())
        MoveStick(isLeft, true);
    else if (Character::Player)
        MirrorKeys();
}

// The finger table outlives the battle, and would keep this finger from the next one's camera.
void JoyStickUI::Disabled() {
    backButtonInput->SetEnabled(false);
    Forget();
}

void JoyStickUI::MirrorKeys() {
    const Vec3 input = Character::Player->Move->inputDirection();
    const Vec2 way{input.x, input.z};
    const bool isMoving = way != Vec2{0};
    // A new place is drawn only when movement starts; without the check on `active` the stick
    // would jump about on every frame of it.
    if (isMoving && !background->object().active()) {
        background->SetPosition(
            {Random::Range(-kMirrorScatter, kMirrorScatter), Random::Range(-kMirrorScatter, kMirrorScatter)});
    }
    background->object().SetActive(isMoving);
    if (std::exchange(mirrored_, way) != way)
        pointer->SetPosition(way * kMirrorTravel);
}

void JoyStickUI::MoveStick(TouchPart part, bool AlwaysOn) {
    const bool isFixed = IsFixed();
    const bool isHeld = std::ranges::any_of(Input::touches(), IsOwn);
    // Uses the positions left by the previous call, so a drag handled below reaches Direction one
    // call later. Offsets within MinPixel count as no direction.
    Direction = glm::distance(beginPos, dragPos) > MinPixel ? Normalized(dragPos - beginPos) : Vec2{0};

    for (const Touch& touch : Input::touches()) {
        if (InputManager::IsFingerUsed(touch.fingerId) == TouchUseFlag::CAMERA)
            continue;
        const bool hasBegun = touch.phase == TouchPhase::Began;
        if (isFixed && InputManager::GetKeyDown(KeyEvent::Joystick)) {
            // A fixed stick measures from its own position and not from the finger, so a press off
            // that point already steers. That is why a touch that has just begun is dragged below
            // in this mode.
            Take(touch, background->screenPosition());
        } else if (!isFixed && hasBegun && !isHeld && LiesOn(part, touch.position)) {
            background->SetScreenPosition(touch.position);
            Take(touch, touch.position);
        }
        if (!IsOwn(touch))
            continue;
        // A finger that the platform cancels is let go too: kept, it would walk the character on for good.
        if (touch.phase == TouchPhase::Moved || (isFixed && hasBegun))
            Drag(touch.position);
        else if (touch.isOver())
            End(AlwaysOn);
    }
}

// The stroke starts with no offset, so that the idle (0, 0) of `dragPos` reads as no direction rather than one.
void JoyStickUI::Take(const Touch& touch, Vec2 origin) {
    InputManager::SetFingerUse(TouchUseFlag::JOYSTICK, touch.fingerId);
    beginPos = dragPos = origin;
    background->object().SetActive(true);
}

void JoyStickUI::Drag(Vec2 position) {
    dragPos = position;
    const Vec2 offset = dragPos - beginPos;
    // The knob stops at the radius: with r = 100, an offset of (300, 400) has length 500 and is
    // drawn at (60, 80). `dragPos` keeps the finger's true position.
    pointer->SetScreenPosition(beginPos + (glm::length(offset) > r ? Normalized(offset) * r : offset));
}

void JoyStickUI::End(bool AlwaysOn) {
    ReleaseJoystick();
    // A stick that is always on goes back to its resting place; another one is hidden until the
    // next touch.
    if (AlwaysOn)
        background->SetPosition(Vec2{0});
    else
        background->object().SetActive(false);
}

void JoyStickUI::ReleaseJoystick() {
    Forget();
    pointer->SetPosition(Vec2{0});
    // All four directions are released, whichever were pressed, so that none stays down after the
    // finger has gone.
    for (const KeyEvent key : {KeyEvent::Left, KeyEvent::Forward, KeyEvent::Back, KeyEvent::Right})
        m_button->Up(key);
}

void JoyStickUI::Forget() {
    // Setting kNoFinger gives up the stick's claim, so IsOwn no longer matches the finger and its
    // later moves are ignored.
    InputManager::SetFingerUse(TouchUseFlag::JOYSTICK, InputManager::kNoFinger);
    beginPos = dragPos = Direction = Vec2{0};
}

} // namespace corvane::inline Tavo
