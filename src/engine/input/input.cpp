/*
 * Collects device events in one shared state that the game reads during the frame. InputFeed
 * writes and Input reads; key edges, mouse axes and touch movement add up until the end of the
 * frame, when ForgetFrame clears them, while held keys and positions stay. Touches and contacts
 * are parallel lists in which an index means the same finger, so they must grow and shrink
 * together.
 */
#include "engine/input/input.h"

#include "engine/core/world.h"
#include "engine/input/input_feed.h"

#include <algorithm>
#include <bitset>

namespace corvane {
namespace {

/// At the default sensitivity the view then turns by about a tenth of a degree a pixel, fine enough to aim with.
constexpr float kAxisPerPixel = 0.025f;

/// What the system knows of the touch at the same index.
struct Contact {
    int id = 0;
    /// Set once the finger is gone. A tap shorter than a frame shows its ending in the next.
    std::optional<TouchPhase> ending;
};

struct Devices {
    std::bitset<kKeyCount> held;
    std::bitset<kKeyCount> wentDown;
    std::bitset<kKeyCount> cameUp;
    Vec2 mousePosition{0};
    Vec2 mouseAxes{0};
    bool isCursorLocked = false;
    std::vector<Touch> touches;
    std::vector<Contact> contacts;
    bool isGyroscopeEnabled = false;
    Vec3 rotationRate{0};
} devices;

// With fingers 0 and 2 in the list it gives 1. A touch that is over keeps its number until it is
// erased.
int LowestFreeFinger() {
    int finger = 0;
    while (std::ranges::count(devices.touches, finger, &Touch::fingerId) > 0)
        ++finger;
    return finger;
}

void EndTouch(std::size_t index, TouchPhase ending) {
    devices.contacts[index].ending = ending;
    // A touch that began in this frame keeps showing Began. ForgetFrame then turns the stored
    // ending into its phase, and the touch is erased one frame later.
    if (devices.touches[index].phase != TouchPhase::Began)
        devices.touches[index].phase = ending;
}

void ForgetFrame() {
    devices.wentDown.reset();
    devices.cameUp.reset();
    devices.mouseAxes = Vec2{0};
    // Backwards, so that erasing does not shift the entries still to be visited. The signed index
    // lets the loop end below 0.
    for (auto i = std::ssize(devices.touches) - 1; i >= 0; --i) {
        Touch& touch = devices.touches[i];
        if (touch.isOver()) {
            devices.touches.erase(devices.touches.begin() + i);
            devices.contacts.erase(devices.contacts.begin() + i);
        } else {
            touch.phase = devices.contacts[i].ending.value_or(TouchPhase::Stationary);
            touch.delta = Vec2{0};
        }
    }
}

[[maybe_unused]] const HandlerId kForgetting = World::On(Phase::FrameEnd).Add(ForgetFrame);

} // namespace

namespace Input {

bool IsHeld(Key key) {
    return devices.held[static_cast<int>(key)];
}

bool WentDown(Key key) {
    return devices.wentDown[static_cast<int>(key)];
}

bool CameUp(Key key) {
    return devices.cameUp[static_cast<int>(key)];
}

Vec2 mousePosition() {
    return devices.mousePosition;
}

Vec2 mouseAxes() {
    return devices.mouseAxes;
}

void SetCursorLocked(bool locked) {
    devices.isCursorLocked = locked;
}

bool isCursorLocked() {
    return devices.isCursorLocked;
}

std::span<const Touch> touches() {
    return devices.touches;
}

void SetGyroscopeEnabled(bool enabled) {
    devices.isGyroscopeEnabled = enabled;
}

bool isGyroscopeEnabled() {
    return devices.isGyroscopeEnabled;
}

Vec3 rotationRate() {
    return devices.isGyroscopeEnabled ? devices.rotationRate : Vec3{0};
}

} // namespace Input

namespace InputFeed {

void SetKey(Key key, bool isDown) {
    const int index = static_cast<int>(key);
    // A repeated report of the same state makes no new edge. A key pressed and released within one
    // frame shows both edges, though it is no longer held.
    if (key == Key::None || devices.held[index] == isDown)
        return;
    devices.held[index] = isDown;
    (isDown ? devices.wentDown : devices.cameUp).set(index);
}

void SetMousePosition(Vec2 position) {
    devices.mousePosition = position;
}

void AddMouseMovement(Vec2 pixels) {
    // Several reports in a frame add up: four of 10 pixels give 40 * 0.025 = 1.
    devices.mouseAxes += pixels * kAxisPerPixel;
}

void SetTouch(int id, TouchPhase phase, Vec2 position) {
    // A contact that is ending no longer matches, so an id that is used again at once starts a
    // touch of its own.
    const auto contact =
        std::ranges::find_if(devices.contacts, [id](const Contact& known) { return known.id == id && !known.ending; });
    if (contact == devices.contacts.end()) {
        // Other phases of an unknown id are ignored, such as moves of a finger that ReleaseAll has
        // already ended.
        if (phase == TouchPhase::Began) {
            devices.touches.push_back({.fingerId = LowestFreeFinger(), .position = position});
            devices.contacts.push_back({id});
        }
        return;
    }
    const std::size_t index = contact - devices.contacts.begin();
    Touch& touch = devices.touches[index];
    // Only Stationary gives way to Moved, so Began stays visible for its whole frame even if the
    // finger moves.
    if (position != touch.position && touch.phase == TouchPhase::Stationary)
        touch.phase = TouchPhase::Moved;
    // Sums the frame's steps: moving from x 10 to 12 and then to 15 gives 5.
    touch.delta += position - touch.position;
    touch.position = position;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        EndTouch(index, phase);
}

void SetRotationRate(Vec3 radiansPerSecond) {
    devices.rotationRate = radiansPerSecond;
}

void ReleaseAll() {
    // Keys that were held count as released in this frame, added to those that came up before.
    devices.cameUp |= std::exchange(devices.held, {});
    // A touch that was already ending keeps its own ending, and the others are cancelled.
    for (std::size_t i = 0; i < devices.contacts.size(); ++i)
        EndTouch(i, devices.contacts[i].ending.value_or(TouchPhase::Cancelled));
}

} // namespace InputFeed
} // namespace corvane
