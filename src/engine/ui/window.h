#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/ui/area.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

class Object;
class Stage;

/// One shown widget, as a player would find it.
struct WidgetInfo {
    Ref<Object> object;
    std::string path;
    /// "Text", "Image", "Button", "Toggle", "Slider", "Dropdown", "InputField", "ScrollView", "Layout", "ModelView",
    /// ... or "Rect" for an object that only holds others.
    std::string kind;
    /// A text's or input's contents (stars for a masked one), or a control's caption.
    std::string text;
    Area area;
    /// False for a control that would not react.
    bool enabled = true;
};

/// The game's one window, made after the Application and ended before it. Where the application has no display it
/// still lays out, takes input and gives screenshots of the widgets, but draws only for those.
///
/// Screen positions are in reference pixels from the lower left corner: the screen is always 1080 high.
class Window {
public:
    static constexpr float kReferenceHeight = 1080;

    explicit Window(int pixelWidth = 1920, int pixelHeight = 1080);
    /// Destroys every object first.
    ~Window();

    /// The screen's size for game code; 1920 by 1080 while there is no window.
    static Vec2 size();
    static Vec2 pixelSize();
    static void Resize(int pixelWidth, int pixelHeight);

    /// Takes the system's events, steps the world by the time that has passed, draws, and waits for the next frame.
    static void RunFrame();
    /// Runs such frames until the application quits or `isDone` says so.
    static void Run(const std::function<bool()>& isDone = {});
    /// The most frames a second that RunFrame allows, 60 at first; 0 for no limit.
    static void SetFrameRate(int framesPerSecond);
    /// Draws what the world now holds; nothing without a display.
    static void Draw();
    /// A screen opened in this frame, which then has no time to spare for the scripts' garbage or for drawing ahead.
    static void NoteOpening();
    /// Brings every layout up to date. Reading a rectangle, drawing and the pointer do so by themselves.
    static void Settle();
    static bool SaveScreenshot(const std::string& pngFile);
    /// In tree order.
    static std::vector<WidgetInfo> ShownWidgets();
    /// Every shown text, named or not, that does not fit its box: elided, taller than its box, or off the screen. Each
    /// is told as the path of the named item it lies in and the text itself.
    static std::vector<std::string> CutTexts();
    /// Every shown text, named or not, that another text or a picture of the same screen is drawn on, or that is drawn
    /// on a picture with words in it; each told as the two that meet.
    static std::vector<std::string> CoveredTexts();

    // Input that takes the same way as the system's. It arrives in the next frame. On a phone platform the mouse's left
    // button is a finger.
    static void SendMouseMove(Vec2 position);
    /// In the desktop's pixels, y up; it also works while the cursor is locked.
    static void SendMouseMovement(Vec2 pixels);
    static void SendWheel(float notchesUp);
    /// A mouse button acts where the mouse is.
    static void SendKey(Key key, bool isDown);
    static void SendTouch(int id, TouchPhase phase, Vec2 position);
    /// As an input method would enter it.
    static void SendText(std::string_view text);

private:
    std::unique_ptr<Stage> stage_;
    HandlerId aspectHandler_;
};

} // namespace corvane
