/*
 * Translates Qt's window events into calls on InputFeed, the InputRouter and the text editor.
 * event() copies what it needs out of each input event and defers the work, and HandleWaitingInput
 * carries it out during the world's Input phase. While the cursor is locked, FollowCursorLock
 * keeps it near the middle of the window and NoteMouseMove turns its positions into movements. On
 * a phone platform the left mouse button acts as a finger. The Window functions at the end feed
 * made-up input into the same path.
 */
#include "engine/ui/detail/game_window.h"

#include "engine/core/world.h"
#include "engine/input/input_feed.h"
#include "engine/platform/application.h"
#include "engine/ui/detail/qt_values.h"
#include "engine/ui/detail/stage.h"
#include "engine/ui/detail/world_layer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/window.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>

namespace corvane {
namespace {

/// The finger that the mouse is on a phone platform; no touch screen uses this number.
constexpr int kMouseFinger = 1'000'000;
// Two notches arrive as an angle of 240 and reach the router as 2.
constexpr int kWheelUnitsPerNotch = 120;
constexpr std::chrono::seconds kLongestWaitToShow{3};
constexpr int kEventWaitMilliseconds = 10;

/// Keys that follow one another in both sets.
struct KeyRun {
    Key first;
    Key last;
    int qtFirst;
};

// The first matching run wins. Return and Enter both become Key::Enter, but ToQt(Key::Enter) gives
// Qt::Key_Return because that run stands first.
constexpr KeyRun kKeyRuns[] = {
    {Key::A, Key::Z, Qt::Key_A},
    {Key::Digit0, Key::Digit9, Qt::Key_0},
    {Key::F1, Key::F12, Qt::Key_F1},
    {Key::Space, Key::Space, Qt::Key_Space},
    {Key::Enter, Key::Enter, Qt::Key_Return},
    {Key::Enter, Key::Enter, Qt::Key_Enter},
    {Key::Escape, Key::Escape, Qt::Key_Escape},
    {Key::Escape, Key::Escape, Qt::Key_Back},
    {Key::Tab, Key::Tab, Qt::Key_Tab},
    {Key::Tab, Key::Tab, Qt::Key_Backtab},
    {Key::Backspace, Key::Backspace, Qt::Key_Backspace},
    {Key::Delete, Key::Delete, Qt::Key_Delete},
    {Key::Shift, Key::Control, Qt::Key_Shift},
    {Key::Alt, Key::Alt, Qt::Key_Alt},
    {Key::Left, Key::Left, Qt::Key_Left},
    {Key::Right, Key::Right, Qt::Key_Right},
    {Key::Up, Key::Up, Qt::Key_Up},
    {Key::Down, Key::Down, Qt::Key_Down},
};

constexpr std::pair<Key, Qt::MouseButton> kMouseButtons[] = {
    {Key::MouseLeft, Qt::LeftButton}, {Key::MouseRight, Qt::RightButton}, {Key::MouseMiddle, Qt::MiddleButton}};

// Cancelled has no entry here, so both users of the table treat it separately.
constexpr std::pair<TouchPhase, QEventPoint::State> kTouchPhases[] = {{TouchPhase::Began, QEventPoint::Pressed},
                                                                      {TouchPhase::Moved, QEventPoint::Updated},
                                                                      {TouchPhase::Ended, QEventPoint::Released}};

/// X11 numbers the keys by where they lie, row by row.
constexpr std::pair<quint32, std::string_view> kKeyRows[] = {
    {10, "1234567890"}, {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

int QtKeyOf(const QKeyEvent& event) {
    // By place where that is known, so that the game plays the same under a Thai layout or with shift held.
    if (QGuiApplication::platformName() == "xcb") {
        for (const auto& [first, row] : kKeyRows) {
            // Scan code 25 is index 1 of the row that starts at 24, which gives 'W', and Qt's
            // codes for letters and digits are their ASCII values. The first comparison must come
            // first, as the unsigned subtraction would wrap around below the row's start.
            if (event.nativeScanCode() >= first && event.nativeScanCode() - first < row.size())
                return row[event.nativeScanCode() - first];
        }
    }
    return event.key();
}

Key FromQt(int qtKey) {
    for (const KeyRun& run : kKeyRuns) {
        // Qt::Key_C lies 2 past the start of its run and so becomes Key::A + 2. The checks on both
        // ends reject keys outside the run.
        if (const int key = static_cast<int>(run.first) + qtKey - run.qtFirst;
            qtKey >= run.qtFirst && Key{key} <= run.last)
            return Key{key};
    }
    return Key::None;
}

int ToQt(Key key) {
    for (const KeyRun& run : kKeyRuns) {
        if (key >= run.first && key <= run.last)
            return run.qtFirst + static_cast<int>(key) - static_cast<int>(run.first);
    }
    return Qt::Key_unknown;
}

Key FromQt(Qt::MouseButton button) {
    const auto found = std::ranges::find(kMouseButtons, button, &std::pair<Key, Qt::MouseButton>::second);
    return found == std::end(kMouseButtons) ? Key::None : found->first;
}

// Qt counts y downwards, the game upwards.
Vec2 Upwards(QPointF way) {
    return {way.x(), -way.y()};
}

// Delivery is immediate: GameWindow::event() has run by the time this returns.
void Send(QEvent&& event) {
    QCoreApplication::sendEvent(&Stage::instance().window(), &event);
}

void SendMouse(QEvent::Type type, QPointF point, Qt::MouseButton button = Qt::NoButton) {
    Send(QMouseEvent{type, point, point, point, button, button, Qt::NoModifier});
}

} // namespace

// The handler captures this window, so the destructor has to remove it.
GameWindow::GameWindow() : inputHandler_{World::On(Phase::Input).Add([this] { HandleWaitingInput(); })} {}

GameWindow::~GameWindow() {
    World::On(Phase::Input).Remove(inputHandler_);
}

void GameWindow::Show() {
    world_ = std::make_unique<WorldLayer>(*this);
    show();
    requestActivate();
    // Draw does nothing until the window is exposed, so this handles events until it is, but gives
    // up after three seconds rather than hang.
    for (const QDeadlineTimer limit{kLongestWaitToShow}; !isExposed() && !limit.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEventWaitMilliseconds);
}

void GameWindow::Draw() {
    if (!isExposed())
        return;
    isDrawing_ = true;
    update();
    // Sending the request, instead of waiting for Qt's own, has it handled before Draw returns.
    // isDrawing_ marks it for event() as the one to let through.
    Send(QEvent{QEvent::UpdateRequest});
    isDrawing_ = false;
}

// The Qt event is gone by the time deferred work runs, so the closures hold plain values or a
// clone, never the event itself.
bool GameWindow::event(QEvent* event) {
    // The cast holds only for events with a single point, so this may be called for mouse and
    // wheel events but not for touches.
    const auto screenPosition = [event] {
        return Stage::instance().ToScreen(static_cast<QSinglePointEvent*>(event)->position());
    };
    switch (const QEvent::Type type = event->type()) {
    case QEvent::MouseMove: NoteMouseMove(*static_cast<QMouseEvent*>(event)); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        Defer([this, type, button = FromQt(static_cast<QMouseEvent*>(event)->button()), position = screenPosition()] {
            HandleMouseButton(button, type == QEvent::MouseButtonPress, position);
        });
        break;
    // Qt also sends an ordinary press for the second click, so acting on this one would press
    // twice.
    case QEvent::MouseButtonDblClick: break;
    case QEvent::Wheel:
        Defer([this, way = static_cast<QWheelEvent*>(event)->angleDelta(), position = screenPosition()] {
            if (!Input::isCursorLocked())
                router_.Wheel(position, Vec2{way.x(), way.y()} / float{kWheelUnitsPerNotch});
        });
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: NoteTouches(*static_cast<QTouchEvent*>(event)); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        Defer([this, copy = std::shared_ptr<QKeyEvent>{static_cast<QKeyEvent*>(event)->clone()}] { HandleKey(*copy); });
        break;
    case QEvent::InputMethod:
        Defer([this, copy = std::shared_ptr<QEvent>{event->clone()}] { SendToEditor(*copy); });
        break;
    case QEvent::Leave: Defer([this] { router_.Hover(std::nullopt); }); break;
    case QEvent::FocusOut: Defer([this] { ReleaseEverything(); }); return QQuickWindow::event(event);
    // The close itself is refused; ending is left to Application::Quit.
    case QEvent::Close:
        Application::Quit();
        event->ignore();
        return true;
    // Requests that do not come from Draw are swallowed, so that Qt does not render frames of its
    // own in between.
    case QEvent::UpdateRequest: return !isDrawing_ || QQuickWindow::event(event);
    default: return QQuickWindow::event(event);
    }
    event->accept();
    return true;
}

void GameWindow::HandleWaitingInput() {
    FollowCursorLock();
    // The list is emptied before it is walked, so anything that a handler adds waits for the next
    // call and cannot disturb the loop.
    for (const auto& handle : std::exchange(waiting_, {}))
        handle();
    // Checked after the handlers, since one of them may have hovered something or locked the
    // cursor.
    if (Input::isCursorLocked())
        router_.Hover(std::nullopt);
    router_.EndFrame();
}

void GameWindow::FollowCursorLock() {
    const bool shouldHold = Input::isCursorLocked() && !Application::isPhone() && isExposed() && isActive();
    // Acts only on a change. Any jump still awaited is forgotten then, as it belongs to the
    // previous state.
    if (std::exchange(isCursorHeld_, shouldHold) != shouldHold) {
        setCursor(shouldHold ? Qt::BlankCursor : Qt::ArrowCursor);
        setMouseGrabEnabled(shouldHold);
        awaitsRecentring_ = false;
    }
    const QPoint middle{width() / 2, height() / 2};
    // In a window 800 high the cursor is put back once it is more than 200 from the middle, across
    // and down added together: 150 and 60 are enough. No second jump is made until NoteMouseMove
    // has seen the first arrive.
    if (isCursorHeld_ && !awaitsRecentring_ && (latestMouse_ - middle).manhattanLength() > height() / 4.0) {
        QCursor::setPos(screen(), mapToGlobal(middle));
        awaitsRecentring_ = true;
    }
}

// Works out the movement at once, not in the deferred part, because the next event needs
// latestMouse_ up to date. Say the middle is (400, 300) and the latest point (600, 300). A late
// event at (610, 300) is nearer to the latest point and counts as a movement of 10. One at (405,
// 300) is nearer to the middle, so the jump has happened and the movement is 5, not -195.
void GameWindow::NoteMouseMove(const QMouseEvent& event) {
    const QPointF point = event.position();
    const QPoint middle{width() / 2, height() / 2};
    // Movements from before the cursor was put back may still be on their way; the jump itself is no movement.
    if (awaitsRecentring_ && (point - middle).manhattanLength() < (point - latestMouse_).manhattanLength()) {
        latestMouse_ = middle;
        awaitsRecentring_ = false;
    }
    const Vec2 pixels = Upwards(point - std::exchange(latestMouse_, point));
    Defer([this, pixels, position = Stage::instance().ToScreen(point)] { HandleMouseMove(position, pixels); });
}

// Leaves latestMouse_ alone, so movement sent this way neither needs nor upsets the recentring.
void GameWindow::MoveLockedMouse(QPointF way) {
    Defer([way] { InputFeed::AddMouseMovement(Upwards(way)); });
}

void GameWindow::NoteTouches(const QTouchEvent& event) {
    const bool isCancelled = event.type() == QEvent::TouchCancel;
    // A cancellation without points does not say which fingers it means, so everything is let go.
    if (isCancelled && event.points().isEmpty())
        Defer([this] { ReleaseEverything(); });
    for (const QEventPoint& point : event.points()) {
        const auto known =
            std::ranges::find(kTouchPhases, point.state(), &std::pair<TouchPhase, QEventPoint::State>::second);
        // Skips points that did not change, such as a resting finger. In a cancellation every
        // point counts, whatever its state.
        if (!isCancelled && known == std::end(kTouchPhases))
            continue;
        // `known` may be the table's end when cancelled, so it is read only otherwise.
        Defer([this, id = point.id(), phase = isCancelled ? TouchPhase::Cancelled : known->first,
               position = Stage::instance().ToScreen(point.scenePosition())] { HandleTouch(id, phase, position); });
    }
}

void GameWindow::HandleMouseMove(Vec2 position, Vec2 pixels) {
    // A finger that is not down has no position, so moves without the button are dropped.
    if (Application::isPhone()) {
        if (isMouseFingerDown_)
            HandleTouch(kMouseFinger, TouchPhase::Moved, position);
        return;
    }
    InputFeed::AddMouseMovement(pixels);
    if (Input::isCursorLocked())
        return;
    InputFeed::SetMousePosition(position);
    router_.Hover(position);
    router_.Move(Pointer::kMouse, position);
}

void GameWindow::HandleMouseButton(Key button, bool isDown, Vec2 position) {
    if (Application::isPhone()) {
        // Only a change of state passes. After ReleaseEverything has cleared the flag, the
        // button's own release ends no touch a second time.
        if (button == Key::MouseLeft && std::exchange(isMouseFingerDown_, isDown) != isDown)
            HandleTouch(kMouseFinger, isDown ? TouchPhase::Began : TouchPhase::Ended, position);
        return;
    }
    if (button != Key::None)
        InputFeed::SetKey(button, isDown);
    if (button != Key::MouseLeft)
        return;
    // Under a locked cursor the position means nothing, so a press from before the lock is
    // cancelled instead of released.
    if (Input::isCursorLocked())
        router_.Cancel(Pointer::kMouse);
    else if (isDown)
        router_.Press(Pointer::kMouse, position);
    else
        router_.Release(Pointer::kMouse, position);
}

void GameWindow::HandleTouch(int id, TouchPhase phase, Vec2 position) {
    InputFeed::SetTouch(id, phase, position);
    switch (phase) {
    case TouchPhase::Began: router_.Press(id, position); break;
    case TouchPhase::Ended: router_.Release(id, position); break;
    case TouchPhase::Cancelled: router_.Cancel(id); break;
    default: router_.Move(id, position);
    }
}

// Comparing with IsHeld drops events that change nothing, such as the release of a key whose press
// went into a field.
void GameWindow::HandleKey(QKeyEvent& event) {
    const Key key = FromQt(QtKeyOf(event));
    const bool isDown = event.type() == QEvent::KeyPress;
    // What is typed into a field is not also played; a key that was held before still comes up.
    if (isDown && InputField::focused())
        HandleKeyInField(event, key);
    else if (key != Key::None && !event.isAutoRepeat() && Input::IsHeld(key) != isDown)
        InputFeed::SetKey(key, isDown);
}

// Needs a focused field, which HandleKey has checked, and gets presses only. Repeats of Enter and
// Escape are ignored, so holding Enter submits once.
void GameWindow::HandleKeyInField(QKeyEvent& event, Key key) {
    if (key != Key::Enter && key != Key::Escape)
        SendToEditor(event);
    else if (event.isAutoRepeat())
        return;
    else if (key == Key::Enter)
        InputRouter::SubmitField();
    else
        InputField::focused()->Unfocus();
}

void GameWindow::SendToEditor(QEvent& event) {
    if (editor_)
        QCoreApplication::sendEvent(editor_, &event);
    // Edits are collected straight after each event that may have changed the text.
    InputRouter::TakeEdits();
}

void GameWindow::ReleaseEverything() {
    isMouseFingerDown_ = false;
    InputFeed::ReleaseAll();
    router_.CancelAll();
}

void Window::SendMouseMove(Vec2 position) {
    SendMouse(QEvent::MouseMove, Stage::instance().ToScene(position));
}

void Window::SendMouseMovement(Vec2 pixels) {
    GameWindow& window = Stage::instance().window();
    const QPointF way{pixels.x, -pixels.y};
    // A locked mouse takes the direct way, since a made-up position would mix with the real
    // cursor's and its recentring.
    if (Input::isCursorLocked())
        window.MoveLockedMouse(way);
    else
        SendMouse(QEvent::MouseMove, window.latestMouse() + way);
}

void Window::SendWheel(float notchesUp) {
    const QPointF point = Stage::instance().window().latestMouse();
    Send(QWheelEvent{point, point, {}, {0, qRound(notchesUp * kWheelUnitsPerNotch)}, {}, {}, Qt::NoScrollPhase, false});
}

// Mouse buttons act at the latest mouse position. Other keys carry no native scan code, so QtKeyOf
// falls back to the Qt key given here.
void Window::SendKey(Key key, bool isDown) {
    for (const auto& [name, button] : kMouseButtons) {
        if (name == key) {
            const QEvent::Type type = isDown ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
            return SendMouse(type, Stage::instance().window().latestMouse(), button);
        }
    }
    const int qtKey = ToQt(key);
    // Character keys have codes up to Qt::Key_Z and bring their text, "a" for Key::A. Keys such as
    // F1 or Enter lie far above and bring none.
    const QString text = qtKey <= Qt::Key_Z ? QString{QChar{qtKey}.toLower()} : QString{};
    Send(QKeyEvent{isDown ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier, text});
}

void Window::SendTouch(int id, TouchPhase phase, Vec2 position) {
    const auto known = std::ranges::find(kTouchPhases, phase, &std::pair<TouchPhase, QEventPoint::State>::first);
    const QPointF point = Stage::instance().ToScene(position);
    const QEventPoint finger{id, known == std::end(kTouchPhases) ? QEventPoint::Stationary : known->second, point,
                             point};
    // TouchUpdate serves for beginnings and ends too, because NoteTouches goes by the state of the
    // point. For a cancellation it goes by the type of the event, so the stationary state does no
    // harm there.
    Send(QTouchEvent{phase == TouchPhase::Cancelled ? QEvent::TouchCancel : QEvent::TouchUpdate,
                     QPointingDevice::primaryPointingDevice(),
                     Qt::NoModifier,
                     {finger}});
}

// The text arrives as committed input, so it goes to the editor without passing through HandleKey.
void Window::SendText(std::string_view text) {
    QInputMethodEvent event;
    event.setCommitString(corvane::ToQt(text));
    Send(std::move(event));
}

} // namespace corvane
